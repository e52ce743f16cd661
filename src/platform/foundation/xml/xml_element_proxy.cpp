/*
 * Keeps a tree of elements whose attribute values are text with a type beside them, and moves it
 * from and to xmdx. Reading stores a value as text and notes its type; writing turns the text back
 * into a number where the type asks for one. The lists of children and attributes are made when
 * first needed, so code that only reads goes through Children and Attributes, which answer a
 * shared empty list in place of a missing one.
 */
#include "platform/foundation/xml/xml_element_proxy.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/xmdx/xmdx_writer.h"

using namespace trelvo::access;
using namespace trelvo::commkit;

namespace {

constexpr char16_t kBillManager[] = u"bpItemBillManager";

template <class Container>
Container* Ensure(std::unique_ptr<Container>& container, bool create)
{
    if (!container && create)
        container = std::make_unique<Container>();
    return container.get();
}

template <class Container>
const Container& OrEmpty(const std::unique_ptr<Container>& container)
{
    // One list for each container type, shared by the elements that have none of their own. It is
    // const so that nobody can fill it for all of them.
    static const Container kEmpty;
    return container ? *container : kEmpty;
}

void ReadAttribute(const XmdxAttribute& source, CXmlAttributeProxy& attribute)
{
    attribute.SetName(CString::FromUtf8(source.GetName()));
    attribute.SetType(source.GetType());
    // A double passes through the six-decimal form: 0.1234567 is held as "0.123457", and that is
    // what is written later.
    if (source.GetType() == XmdxType::Double)
        attribute.SetValue(source.GetDouble());
    else
        attribute.SetValue(source.GetText());
}

void WriteAttribute(const CXmlAttributeProxy& attribute, IXmdxElementWriter& writer)
{
    const std::string name = attribute.GetName().ToUtf8();
    switch (attribute.GetType()) {
    case XmdxType::Double: return writer.WriteDouble(name, attribute.GetValueAsDouble());
    case XmdxType::Long: return writer.WriteLong(name, attribute.GetValueAsLong());
    // WriteShort keeps 16 bits, so the text "-1" reads back as 65535.
    case XmdxType::Short: return writer.WriteShort(name, attribute.GetValueAsInt());
    default: return writer.WriteText(name, attribute.GetValue());
    }
}

} // namespace

void CXmlAttributeProxy::SetValue(int value) { value_ = CStringToolkit::IntToStr(value); }

void CXmlAttributeProxy::SetValue(double value) { value_ = CString::Format(u"%f", value); }

int CXmlAttributeProxy::GetValueAsInt() const { return CStringToolkit::StrToInt(value_); }

double CXmlAttributeProxy::GetValueAsDouble() const { return CStringToolkit::StrToDouble(value_); }

void CXmlElementProxy::Clear() { *this = CXmlElementProxy(); }

void CXmlElementProxy::CopyFrom(const CXmlElementProxy& source)
{
    // The copy is built aside and moved in last. Clearing this element first would destroy a
    // source that is the element itself or lies inside it.
    CXmlElementProxy copy;
    copy.name_ = source.name_;
    copy.text_ = source.text_;
    for (const auto& attribute : source.Attributes())
        *copy.GetAttributes(true)->Append() = *attribute;
    for (const auto& child : source.Children())
        copy.GetChildren(true)->Append()->CopyFrom(*child);
    *this = std::move(copy);
}

CXmlElementsProxy* CXmlElementProxy::GetChildren(bool create) { return Ensure(children_, create); }

CXmlAttributesProxy* CXmlElementProxy::GetAttributes(bool create) { return Ensure(attributes_, create); }

const CXmlElementsProxy& CXmlElementProxy::Children() const { return OrEmpty(children_); }

const CXmlAttributesProxy& CXmlElementProxy::Attributes() const { return OrEmpty(attributes_); }

bool CXmlElementProxy::FindAttribute(const CString& name, int& index) const
{
    // `index` is left alone when nothing matches, which SetAttributeValue depends on. The loop
    // body runs only when there are attributes, so attributes_ is not null there.
    for (int i = 0; i < GetAttributeCount(); ++i) {
        if (attributes_->GetAt(i)->GetName() == name) {
            index = i;
            return true;
        }
    }
    return false;
}

CString CXmlElementProxy::GetAttributeValue(const CString& name) const
{
    int index = 0;
    return FindAttribute(name, index) ? attributes_->GetAt(index)->GetValue() : CString();
}

void CXmlElementProxy::SetAttributeValue(const CString& name, CString value)
{
    // The count is the index that an appended attribute will get. With 3 attributes and no match,
    // index stays 3 and Append fills place 3; a match overwrites it with the place found.
    int index = GetAttributeCount();
    if (!FindAttribute(name, index))
        GetAttributes(true)->Append()->SetName(name);
    attributes_->GetAt(index)->SetValue(std::move(value));
}

CXmlElementProxy* CXmlElementProxy::FindOrAddChild()
{
    for (const auto& child : Children())
        if (child->name_ == kBillManager)
            return child.get();
    CXmlElementProxy* child = GetChildren(true)->Append();
    child->name_ = kBillManager;
    return child;
}

bool CXmlElementProxy::ReadFromXmdx(CXmlElementProxy* target, const IXmdxElementReader* reader)
{
    if (!target || !reader)
        return false;
    target->name_ = CString::FromUtf8(reader->GetName());
    // Inserting at 0, 1, 2 and so on keeps the order read and pushes existing items back: reading
    // a and b into a list that holds x gives a, b, x. The target's text is not touched.
    int index = 0;
    for (const XmdxAttribute& attribute : reader->Attributes())
        ReadAttribute(attribute, *target->GetAttributes(true)->InsertNew(index++));
    int position = 0;
    for (const IXmdxElementReader& child : reader->Children())
        ReadFromXmdx(target->GetChildren(true)->InsertNew(position++), &child);
    return true;
}

bool CXmlElementProxy::WriteToXmdx(const CXmlElementProxy* source, IXmdxElementWriter* writer)
{
    // GetDocumentWriter is null once the document has failed, and the test is repeated for each
    // element, so the walk stops at the next one. A failure after the last test does not show in
    // the answer, so the caller still needs the result of Close.
    if (!source || !writer || !writer->GetDocumentWriter())
        return false;
    writer->SetName(source->name_.ToUtf8());
    for (const auto& attribute : source->Attributes())
        WriteAttribute(*attribute, *writer);
    // The temporary ends the child when the condition has been evaluated, before the next child
    // begins.
    for (const auto& child : source->Children())
        if (!WriteToXmdx(child.get(), CXmdxAutoWriteElement(*writer, {}).get()))
            return false;
    return true;
}
