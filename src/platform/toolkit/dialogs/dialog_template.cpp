#include "platform/toolkit/dialogs/dialog_template.h"

#include "platform/foundation/exception.h"
#include "platform/toolkit/swt.h"

#include <algorithm>

namespace rcp::swt::autouicreate {
namespace {

using Kind = TemplateItem::Kind;

constexpr int kFieldCharacters = 10;
constexpr int kProgressCharacters = 28;

template <class Field>
TemplateItem With(TemplateItem& item, Field TemplateItem::*field, Field value)
{
    item.*field = value;
    return std::move(item);
}

} // namespace

TemplateItem TemplateItem::Id(int controlId) && { return With(*this, &TemplateItem::id, controlId); }
TemplateItem TemplateItem::Wide(int characterCount) &&
{
    return With(*this, &TemplateItem::characters, characterCount);
}
TemplateItem TemplateItem::Span(int columnCount) && { return With(*this, &TemplateItem::span, columnCount); }
TemplateItem TemplateItem::Hidden() && { return With(*this, &TemplateItem::hidden, true); }
TemplateItem TemplateItem::Disabled() && { return With(*this, &TemplateItem::disabled, true); }
TemplateItem TemplateItem::Default() && { return With(*this, &TemplateItem::isDefault, true); }
TemplateItem TemplateItem::ReadOnly() && { return With(*this, &TemplateItem::style, style | SWT::READ_ONLY); }
TemplateItem TemplateItem::Password() && { return With(*this, &TemplateItem::style, style | SWT::PASSWORD); }

TemplateItem TemplateItem::Fixed() &&
{
    widens = deepens = false;
    return std::move(*this);
}

namespace ui {

TemplateItem Grid(int columns, Items items)
{
    const bool widens = std::ranges::any_of(items, &TemplateItem::widens);
    const bool deepens = std::ranges::any_of(items, &TemplateItem::deepens);
    return {.kind = Kind::Grid, .columns = columns, .widens = widens, .deepens = deepens, .children = std::move(items)};
}

TemplateItem Column(Items items) { return Grid(1, std::move(items)); }

TemplateItem Row(Items items)
{
    const int columns = static_cast<int>(items.size());
    return Grid(columns, std::move(items));
}

TemplateItem Form(Items items, int pairsInARow) { return Grid(2 * pairsInARow, std::move(items)); }

TemplateItem Group(const CString& title, Items items)
{
    TemplateItem group = Column(std::move(items));
    group.kind = Kind::Group;
    group.text = title;
    group.widens = true;
    return group;
}

TemplateItem Spring() { return {.kind = Kind::Spring, .widens = true}; }
TemplateItem Gap() { return Spring().Fixed(); }

TemplateItem Buttons(Items trailing, Items leading)
{
    leading.push_back(Spring());
    leading.insert(leading.end(), trailing.begin(), trailing.end());
    return Column({Separator(), Row(std::move(leading))});
}

TemplateItem Label(const CString& text) { return {.kind = Kind::Label, .text = text}; }

TemplateItem Note(const CString& text, int characters)
{
    return {.kind = Kind::Label, .text = text, .style = SWT::WRAP, .characters = characters, .widens = true};
}

TemplateItem Picture(int id) { return {.kind = Kind::Label, .id = id}; }
TemplateItem Separator() { return {.kind = Kind::Separator, .style = SWT::HORIZONTAL, .widens = true}; }

TemplateItem Button(int id, const CString& text)
{
    return {.kind = Kind::Button, .id = id, .text = text, .style = SWT::PUSH};
}

TemplateItem Ok(int id, const CString& text) { return Button(id, text).Default(); }
TemplateItem Cancel(int id, const CString& text) { return Button(id, text); }

TemplateItem Check(int id, const CString& text)
{
    return {.kind = Kind::Button, .id = id, .text = text, .style = SWT::CHECK};
}

TemplateItem Radio(int id, const CString& text)
{
    return {.kind = Kind::Button, .id = id, .text = text, .style = SWT::RADIO};
}

TemplateItem Edit(int id)
{
    return {.kind = Kind::Edit, .id = id, .style = SWT::BORDER, .characters = kFieldCharacters, .widens = true};
}

TemplateItem TextArea(int id, int characters, int lines)
{
    TemplateItem area = Edit(id).Wide(characters);
    area.style |= SWT::MULTI | SWT::WRAP | SWT::V_SCROLL;
    area.lines = lines;
    area.deepens = true;
    return area;
}

TemplateItem Combo(int id) { return {.kind = Kind::Combo, .id = id, .characters = kFieldCharacters, .widens = true}; }

TemplateItem Progress(int id)
{
    return {.kind = Kind::Progress, .id = id, .characters = kProgressCharacters, .widens = true};
}

TemplateItem Place(int id, int characters, int lines)
{
    return {.kind = Kind::Place, .id = id, .characters = characters, .lines = lines, .widens = true, .deepens = true};
}

TemplateItem Strip(int id) { return {.kind = Kind::Place, .id = id, .widens = true}; }
TemplateItem Mark(int id) { return Strip(id).Fixed(); }

} // namespace ui

const DialogTemplate& ResourceModule::add(DialogTemplate dialog)
{
    const int id = dialog.id;
    const auto [place, isNew] = dialogs_.emplace(id, std::move(dialog));
    if (!isNew)
        throw trelvo::Exception(u"对话框模板的编号重复：" + place->second.caption);
    return place->second;
}

const DialogTemplate& ResourceModule::dialog(int id) const
{
    const auto found = dialogs_.find(id);
    if (found == dialogs_.end())
        throw trelvo::Exception(u"找不到对话框模板。");
    return found->second;
}

} // namespace rcp::swt::autouicreate
