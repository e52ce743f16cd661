/*
 * Turns a folder of XML files into named column styles, in two passes. The first loads every file
 * and notes which element each name or alias stands for; the second builds one style per name,
 * starting from a copy of the style that `like` names and laying the element's own header and
 * columns over it. Words, numbers and attributes are checked against tables on the way, and
 * whatever does not fit ends the whole load with an exception. The finished styles hold no
 * pointers into the documents, which go away with the reader.
 */
#include "platform/grid/list_edit_config.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xml/xml_document.h"

#include <algorithm>
#include <list>

namespace tabrin {

namespace {

using namespace trelvo::access;
using namespace trelvo::commkit;
using Column = CListCtrlEditConfig::EDITCOLUMN;
using Style = CListCtrlEditConfig::CStyleDefine;
using Kind = CListCtrlEditConfig::ColumnKind;
using Alignment = CListCtrlEditConfig::Alignment;

template <class Value>
struct Word {
    const char16_t* text;
    Value value;
};

constexpr Word<bool> kTruths[] = {{u"true", true}, {u"false", false}};
constexpr Word<Alignment> kAlignments[] = {
    {u"left", Alignment::Left}, {u"centre", Alignment::Centre}, {u"right", Alignment::Right}};
constexpr Word<Kind> kKinds[] = {
    {u"plain", Kind::Plain},
    {u"text", Kind::Text},
    {u"number", Kind::Number},
    {u"choice", Kind::DropDown},
    {u"free-choice", Kind::FreeDropDown},
    {u"check", Kind::CheckBox},
    {u"tri-state", Kind::TriStateCheckBox},
};

[[noreturn]] void Reject(const CString& what) { throw trelvo::Exception(CString::Format(u"无法识别“%s”。", what)); }

// Matches the whole text exactly, so case and blanks count. Reject does not return, which is why
// nothing follows it.
template <class Value, size_t N>
Value ReadWord(const CString& text, const Word<Value> (&words)[N])
{
    for (const Word<Value>& word : words) {
        if (text == word.text)
            return word.value;
    }
    Reject(text);
}

// Accepts a text only if the number, written out again, gives the same text. So "12" passes, while
// "12px" fails whatever StrToInt makes of it.
int ReadNumber(const CString& text)
{
    const int number = CStringToolkit::StrToInt(text);
    if (DataConvert::Long2Text(number) != text)
        Reject(text);
    return number;
}

using AttributeReader = void (*)(Column&, const CString&);

// ReadColumn looks every attribute up here, so a new one needs just a row in this table. The
// lambdas capture nothing and can therefore be stored as plain function pointers.
constexpr Word<AttributeReader> kColumnAttributes[] = {
    {u"field", [](Column& column, const CString& text) { column.fieldName = text; }},
    {u"caption", [](Column& column, const CString& text) { column.caption = text; }},
    {u"group", [](Column& column, const CString& text) { column.groupCaption = text; }},
    {u"kind", [](Column& column, const CString& text) { column.kind = ReadWord(text, kKinds); }},
    {u"choices", [](Column& column, const CString& text) { column.comboItems = text; }},
    {u"decimals", [](Column& column, const CString& text) { column.decimals = ReadNumber(text); }},
    {u"width", [](Column& column, const CString& text) { column.width = ReadNumber(text); }},
    {u"shown", [](Column& column, const CString& text) { column.shown = ReadWord(text, kTruths); }},
    {u"editable", [](Column& column, const CString& text) { column.editable = ReadWord(text, kTruths); }},
    {u"align", [](Column& column, const CString& text) { column.alignment = ReadWord(text, kAlignments); }},
    {u"tree", [](Column& column, const CString& text) { column.treeColumn = ReadWord(text, kTruths); }},
    {u"wrap", [](Column& column, const CString& text) { column.autoNewLine = ReadWord(text, kTruths); }},
    {u"frozen", [](Column& column, const CString& text) { column.frozen = ReadWord(text, kTruths); }},
};

// The column of that field, which is added behind the field `after`, or last, when the style has none yet.
Column& PlaceColumn(Style& style, const CString& field, const CString& after)
{
    // A column that came with `like` keeps its place, and `after` is not even looked at.
    if (Column* inherited = style.FindColumn(field))
        return *inherited;
    if (after.IsEmpty())
        return style.columns.emplace_back();
    const auto previous = std::ranges::find(style.columns, after, &Column::fieldName);
    if (previous == style.columns.end())
        Reject(after);
    // With columns a and b, a new field c after a gives a, c, b. The reference returned here and
    // above holds only until the next column is added.
    return *style.columns.emplace(std::next(previous));
}

// Only the attributes that are present are written, so a column found in the style keeps its
// inherited values for the rest. A new column starts from the defaults and gets its field name
// from the loop, since `field` is in the table too.
void ReadColumn(const CXmlElement& element, Style& style)
{
    const CString field = element.GetAttrValue(u"field");
    if (field.IsEmpty())
        Reject(element.GetXmlString());
    Column& column = PlaceColumn(style, field, element.GetAttrValue(u"after"));
    for (const auto& attribute : element.GetAttributes()) {
        // `after` has been used up by PlaceColumn and is not in the table, which would reject it.
        if (attribute->GetAttrName() != u"after")
            ReadWord(attribute->GetAttrName(), kColumnAttributes)(column, attribute->GetStrValue());
    }
}

// Reads all files before it builds a style, so that one may be like another wherever that stands.
class StyleReader {
public:
    void AddFile(const CString& path)
    {
        // The sources keep pointers into the loaded documents. A std::list does not move its
        // elements when it grows, as a vector would.
        CXmlDocument& document = documents_.emplace_back();
        if (!document.LoadFile(path))
            Fail(path, document.GetLastError());
        for (const auto& style : document.GetElementRoot()->GetChildElements()) {
            // An alias points to the same element as the name, so Build later makes a separate,
            // equal style for each.
            AddName(style->GetAttrValue(u"name"), {style.get(), path});
            for (const auto& child : style->GetChildElements()) {
                if (child->GetElementName() == u"Alias")
                    AddName(child->GetAttrValue(u"name"), {style.get(), path});
            }
        }
    }

    std::map<CString, Style> BuildStyles() const
    {
        std::map<CString, Style> styles;
        for (const auto& [name, source] : sources_) {
            try {
                // The count includes aliases, so the limit is not too low for any honest chain.
                // With just a and b, each like the other, the calls are a with 2 steps, b with 1
                // and a with 0, where it is rejected.
                styles.emplace(name, Build(name, sources_.size()));
            } catch (const trelvo::Exception& error) {
                // Reject knows only the offending word; the style and its file are added here.
                Fail(source.path, CString::Format(u"样式“%s”：%s", name, error.GetMessage()));
            }
        }
        return styles;
    }

private:
    struct Source {
        const CXmlElement* element;
        CString path;
    };

    [[noreturn]] static void Fail(const CString& path, const CString& reason)
    {
        throw trelvo::Exception(CString::Format(u"列表样式文件“%s”有误。%s", path, reason));
    }

    void AddName(const CString& name, const Source& source)
    {
        // Names and aliases of all files share one map, so a style may not repeat a name from
        // another file either.
        if (name.IsEmpty() || !sources_.emplace(name, source).second)
            Fail(source.path, CString::Format(u"样式名称“%s”为空或重复。", name));
    }

    // A chain of `like` that is longer than the number of styles runs in a circle.
    Style Build(const CString& name, size_t stepsLeft) const
    {
        const auto source = sources_.find(name);
        if (source == sources_.end() || stepsLeft == 0)
            Reject(name);
        const CXmlElement& element = *source->second.element;
        const CString like = element.GetAttrValue(u"like");
        // The base is built afresh for each style that is like it, so changes made below touch
        // only this copy.
        Style style = like.IsEmpty() ? Style{} : Build(like, stepsLeft - 1);
        // A missing attribute must differ from a given one here: without `header`, the inherited
        // setting stays.
        if (const CXmlAttribute* header = element.FindAttribute(u"header"))
            style.showHeader = ReadWord(header->GetStrValue(), kTruths);
        for (const auto& child : element.GetChildElements()) {
            // Columns are taken in document order, so `after` can name one that stands further up
            // in the same element. Aliases were dealt with in AddFile.
            if (child->GetElementName() == u"Column")
                ReadColumn(*child, style);
            else if (child->GetElementName() != u"Alias")
                Reject(child->GetElementName());
        }
        return style;
    }

    std::list<CXmlDocument> documents_;
    std::map<CString, Source> sources_;
};

} // namespace

const Column* Style::FindColumn(const CString& fieldName) const
{
    const auto column = std::ranges::find(columns, fieldName, &Column::fieldName);
    return column == columns.end() ? nullptr : &*column;
}

Column* Style::FindColumn(const CString& fieldName)
{
    // Dropping const is valid because this overload is called on a style that is not const. The
    // pointer holds only until the columns are added to or removed.
    return const_cast<Column*>(static_cast<const Style*>(this)->FindColumn(fieldName));
}

CListCtrlEditConfig CListCtrlEditConfig::LoadShipped()
{
    return LoadFolder(CLibToolkit::GetAppModulePath() + u"list_styles");
}

CListCtrlEditConfig CListCtrlEditConfig::LoadFolder(const CString& folder)
{
    StyleReader reader;
    for (const CString& name : CFileToolkit::ListFiles(folder, u".xml"))
        reader.AddFile(CFileToolkit::FormatDirectory(folder) + name);
    CListCtrlEditConfig config;
    // Only after the last file has been added, since `like` may name a style from any of them.
    config.styles_ = reader.BuildStyles();
    return config;
}

// Finds aliases as well, but each has its own definition: hiding a column under the alias leaves
// the style under its main name as it was.
const Style* CListCtrlEditConfig::GetStyleDefine(const CString& name) const
{
    const auto style = styles_.find(name);
    return style == styles_.end() ? nullptr : &style->second;
}

Style* CListCtrlEditConfig::GetStyleDefine(const CString& name)
{
    return const_cast<Style*>(static_cast<const CListCtrlEditConfig*>(this)->GetStyleDefine(name));
}

} // namespace tabrin
