/*
 * Turns text or xmdx bytes into a tree of elements and writes such a tree back in either form.
 * Text is parsed by pugixml and then copied node by node into the tree, while xmdx goes through
 * its own reader and writer. Loading ends in Conclude, which keeps the error message and empties
 * the root when there is one, so a half-read tree does not outlive a failed load. Saving puts the
 * whole document into a file stream first and then calls Flush, whose answer is the result.
 */
#include "platform/foundation/xml/xml_document.h"

#include "platform/foundation/text.h"
#include "platform/foundation/xmdx/xmdx_format.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"

#include <pugixml.hpp>

#include <algorithm>

namespace trelvo::access {

namespace {

bool IsElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// False when the nesting is too deep.
bool ReadElement(const pugi::xml_node& node, CXmlElement& element, std::size_t depth)
{
    // The root has depth 0, so kMaxDepth levels are accepted: with a limit of 3, depths 0, 1 and 2
    // would pass and a fourth level would be refused. The check also bounds the recursion.
    if (depth >= xmdx::kMaxDepth)
        return false;
    element.SetElementName(CString::FromUtf8(node.name()));
    for (const pugi::xml_attribute& source : node.attributes()) {
        CXmlAttribute* attribute = element.GetAttributes().Add();
        attribute->SetAttrName(CString::FromUtf8(source.name()));
        attribute->SetAttrValue(CString::FromUtf8(source.value()));
    }
    std::string text;
    // With parse_default pugixml keeps no comments or processing instructions and drops text that
    // is white space alone, so what is not an element here is character data. The pieces are
    // joined: an element that holds x, a child and y gets the text "xy", and the child's place
    // between them is not kept.
    for (const pugi::xml_node& child : node.children()) {
        if (!IsElement(child))
            text += child.value();
        else if (!ReadElement(child, *element.GetChildElements().Add(), depth + 1))
            return false;
    }
    element.SetElementText(CString::FromUtf8(text));
    return true;
}

// The reason why the text is refused, or an empty text.
CString Parse(std::string_view bytes, pugi::xml_encoding encoding, CXmlElement& root)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, encoding);
    if (result.status == pugi::status_no_document_element)
        return u"文档没有内容或格式不正确。";
    // pugixml counts the offset from 0 and the message counts from 1.
    if (!result)
        return CString::Format(u"文档不完整或格式不正确（第 %d 字节）。", result.offset + 1);
    // pugixml accepts several elements at the top level. Without this count the later ones would
    // be lost unnoticed, because document_element answers the first.
    if (std::count_if(document.begin(), document.end(), IsElement) != 1)
        return u"文档只能有一个根元素。";
    // ReadElement appends to the lists it finds, so the root must be empty before it starts. When
    // it gives up half-way, the part already read stays until Conclude clears it.
    root = CXmlElement();
    return ReadElement(document.document_element(), root, 0) ? CString() : CString(u"文档的层次过深。");
}

// GBK, GB2312 or GB18030, which pugixml does not convert.
bool DeclaresGbk(std::string_view bytes)
{
    // Bytes that begin with a byte order mark, or are UTF-16, do not match and are left to
    // pugixml's own detection.
    if (!bytes.starts_with("<?xml"))
        return false;
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    // Without "encoding" the inner search answers npos, and a search that starts there finds
    // nothing either, so the function answers false.
    const std::size_t quote = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (quote == std::string_view::npos)
        return false;
    // The view runs on past the closing quote, so its beginning is compared and not the whole of
    // it.
    const std::string_view encoding = declaration.substr(quote + 1);
    return encoding.starts_with("GB") || encoding.starts_with("gb");
}

void WriteElement(const CXmlElement& element, pugi::xml_node parent)
{
    pugi::xml_node node = parent.append_child(element.GetElementName().ToUtf8().c_str());
    for (const auto& attribute : element.GetAttributes())
        node.append_attribute(attribute->GetAttrName().ToUtf8().c_str()) = attribute->GetStrValue().ToUtf8().c_str();
    // The text goes in front of the children, wherever it stood when it was read. An empty text
    // adds no node.
    if (!element.GetElementText().IsEmpty())
        node.text() = element.GetElementText().ToUtf8().c_str();
    for (const auto& child : element.GetChildElements())
        WriteElement(*child, node);
}

std::string ToText(const CXmlElement& element, unsigned format)
{
    struct Collector : pugi::xml_writer {
        // save may hand over the output in several pieces, so each is appended.
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    };
    pugi::xml_document document;
    WriteElement(element, document);
    Collector collector;
    document.save(collector, "  ", format | pugi::format_no_declaration, pugi::encoding_utf8);
    // pugixml escapes a carriage return in an attribute but not in an element's text, where reading would turn it into
    // a line break. Nothing else that is written holds one, and a reader takes the reference for the character.
    std::string& text = collector.text;
    // The replacement holds no carriage return, so searching again from the same place moves past
    // it.
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at))
        text.replace(at, 1, "&#13;");
    // `text` is a reference to the collector's member, so without the move the string would be
    // copied.
    return std::move(text);
}

// The compact form has no character data, so a document that holds some is refused rather than saved without it.
const CXmlElement* FindElementWithText(const CXmlElement& element)
{
    // The element is tested before its children, so the message in SaveFile names the first holder
    // in document order.
    if (!element.GetElementText().IsEmpty())
        return &element;
    for (const auto& child : element.GetChildElements())
        if (const CXmlElement* found = FindElementWithText(*child))
            return found;
    return nullptr;
}

} // namespace

CXmlAttribute* CXmlElement::FindAttribute(const CString& name) const
{
    for (const auto& attribute : attributes_)
        if (attribute->GetAttrName() == name)
            return attribute.get();
    return nullptr;
}

CString CXmlElement::GetAttrValue(const CString& name, const CString& fallback) const
{
    // An attribute that is present with an empty value answers that empty value, not the fallback.
    const CXmlAttribute* attribute = FindAttribute(name);
    return attribute ? attribute->GetStrValue() : fallback;
}

void CXmlElement::SetAttrValue(const CString& name, CString value)
{
    CXmlAttribute* attribute = FindAttribute(name);
    if (!attribute) {
        attribute = attributes_.Add();
        attribute->SetAttrName(name);
    }
    attribute->SetAttrValue(std::move(value));
}

CXmlElement* CXmlElement::GetChildElementAt(const CString& name, int occurrence) const
{
    // The counter goes down at a matching name alone, as && skips it otherwise. For occurrence 2
    // of "Row" among Row, Col, Row it goes from 2 to 1 to 0, and the third child is the answer. An
    // occurrence of 0 or less finds nothing.
    for (const auto& child : children_)
        if (child->name_ == name && --occurrence == 0)
            return child.get();
    return nullptr;
}

CXmlElement* CXmlElement::AddChildElement(CString name)
{
    CXmlElement* child = children_.Add();
    child->SetElementName(std::move(name));
    return child;
}

CString CXmlElement::GetXmlString() const
{
    if (name_.IsEmpty() && text_.IsEmpty() && attributes_.GetCount() == 0 && children_.GetCount() == 0)
        return {};
    return CString::FromUtf8(ToText(*this, pugi::format_raw));
}

void CXmlElement::ReadFromXmdx(const IXmdxElementReader& reader)
{
    *this = CXmlElement();
    name_ = CString::FromUtf8(reader.GetName());
    for (const XmdxAttribute& source : reader.Attributes()) {
        CXmlAttribute* attribute = attributes_.Add();
        attribute->SetAttrName(CString::FromUtf8(source.GetName()));
        attribute->SetAttrValue(source.GetText());
    }
    for (const IXmdxElementReader& child : reader.Children())
        children_.Add()->ReadFromXmdx(child);
}

void CXmlElement::WriteToXmdx(IXmdxElementWriter& writer) const
{
    writer.SetName(name_.ToUtf8());
    for (const auto& attribute : attributes_)
        writer.WriteText(attribute->GetAttrName().ToUtf8(), attribute->GetStrValue());
    // The temporary lives until the end of the statement, so a child ends after its whole subtree
    // is written and before the next one begins, as the writer allows one open child at a time. It
    // begins without a name, and the call sets the real one.
    for (const auto& child : children_)
        child->WriteToXmdx(*CXmdxAutoWriteElement(writer, {}));
}

bool CXmlDocument::SetXmlString(const CString& text)
{
    // The text is already decoded, so UTF-8 is forced and an encoding named in its declaration is
    // ignored. Converted GBK bytes depend on this, since their declaration still names GBK.
    return Conclude(Parse(text.ToUtf8(), pugi::encoding_utf8, root_));
}

bool CXmlDocument::LoadBytes(std::string_view bytes, DocumentFormat format)
{
    if (format == DocumentFormat::Xmdx) {
        const CXmdxDocumentReader reader(MakeBuffer(std::string(bytes)));
        // The tree is filled before the reader's error is looked at; Conclude empties it again if
        // there is one.
        root_.ReadFromXmdx(reader.GetRoot());
        return Conclude(reader.GetLastError());
    }
    return DeclaresGbk(bytes) ? SetXmlString(commkit::FromGbk(bytes))
                              : Conclude(Parse(bytes, pugi::encoding_auto, root_));
}

bool CXmlDocument::LoadFile(const CString& path, DocumentFormat format)
{
    CString error;
    const c_buffer_ptr bytes = CFileDataReadStream(path).ReadAll(error);
    return bytes ? LoadBytes(*bytes, format) : Conclude(error);
}

bool CXmlDocument::SaveFile(const CString& path, DocumentFormat format)
{
    if (format == DocumentFormat::Xmdx) {
        // This comes before the stream is made, so a refusal does not touch the file.
        if (const CXmlElement* holder = FindElementWithText(root_)) {
            error_ = CString::Format(u"元素“%s”含有文字，紧凑格式不能保存文字。", holder->GetElementName());
            return false;
        }
    }
    CFileDataWriteStream file(path);
    if (format == DocumentFormat::Xmdx) {
        CXmdxDocumentWriter writer(file);
        root_.WriteToXmdx(writer.GetRoot());
        // The stream gets the document's bytes in Close, so Close must precede Flush. A failed
        // Close leaves without flushing.
        if (!writer.Close()) {
            error_ = writer.GetLastError();
            return false;
        }
    } else {
        file.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + ToText(root_, pugi::format_indent));
    }
    const bool saved = file.Flush();
    error_ = file.GetLastError();
    return saved;
}

bool CXmlDocument::Conclude(CString loadError)
{
    // An empty message means success. The root is emptied in place, so the pointer from
    // GetElementRoot stays good, while pointers to elements below it do not.
    error_ = std::move(loadError);
    if (!error_.IsEmpty())
        root_ = CXmlElement();
    return error_.IsEmpty();
}

} // namespace trelvo::access
