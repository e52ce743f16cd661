/*
 * Checks the proxy tree in memory and its passage through the Xmdx form. WriteAndRead() sends one
 * tree through a memory stream into another, and Outline() flattens a tree into a single line with
 * the type of each attribute, so that order, types and nesting are compared together. Reading adds
 * to the target and does not clear it first.
 */
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/foundation/xml/xml_element_proxy.h"

#include <gtest/gtest.h>

using namespace trelvo::access;

namespace {

// name(attribute:type=value …)[children]
CString Outline(const CXmlElementProxy& element)
{
    // Leaves out the element's own text, which the tests therefore check separately with
    // GetText().
    CString text = element.GetName();
    for (const auto& a : element.Attributes())
        text += CString::Format(u"(%s:%d=%s)", a->GetName(), static_cast<int>(a->GetType()), a->GetValue());
    for (const auto& child : element.Children())
        text += CString::Format(u"[%s]", Outline(*child));
    return text;
}

// False means that either the writing or the reading was refused; the caller cannot tell which.
bool WriteAndRead(const CXmlElementProxy& source, CXmlElementProxy& target)
{
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter writer(stream);
    if (!CXmlElementProxy::WriteToXmdx(&source, &writer.GetRoot()))
        return false;
    EXPECT_TRUE(writer.Close());
    const CXmdxDocumentReader reader(MakeBuffer(stream.TakeBytes()));
    return CXmlElementProxy::ReadFromXmdx(&target, CXmdxAutoReadElement(reader, reader.GetRootNode()).get());
}

TEST(XmlElementProxy, WhatIsReadKeepsItsTypesAndGoesInFront)
{
    CXmlElementProxy bill;
    bill.SetName("清单");
    bill.SetText("not stored");
    for (const auto& [name, type] : {std::pair{"d", XmdxType::Double}, {"l", XmdxType::Long}, {"s", XmdxType::Short}}) {
        CXmlAttributeProxy* attribute = bill.GetAttributes(true)->Append();
        attribute->SetName(name);
        attribute->SetType(type);
    }
    // Values are kept as text and converted by the attribute's type on the way out: 0.1234567
    // returns with six digits, "-12台" as its leading number -12, and the short -1 as 65535.
    bill.SetAttributeValue("d", "0.1234567");
    bill.SetAttributeValue("l", "-12台");
    bill.SetAttributeValue("s", "-1");
    bill.SetAttributeValue("名称", "挖土方");
    bill.GetChildren(true)->Append()->SetName("b");
    bill.GetChildren(true)->InsertNew(0)->SetName("a");

    CXmlElementProxy target;
    // The target already has an attribute of the same name and a child. What is read goes in front
    // of both, so a search by name finds the new value.
    target.SetAttributeValue("名称", "旧");
    target.FindOrAddChild();
    ASSERT_TRUE(WriteAndRead(bill, target));
    EXPECT_EQ(Outline(target),
              "清单(d:1=0.123457)(l:2=-12)(s:3=65535)(名称:6=挖土方)(名称:5=旧)[a][b][bpItemBillManager]");
    EXPECT_EQ(target.GetText(), "");
    EXPECT_EQ(target.GetAttributeValue("名称"), "挖土方");
    EXPECT_EQ(target.GetAttributeValue("none"), "");
    // The default child exists already, at index 2 behind a and b, so it is returned and the count
    // stays at 3.
    EXPECT_EQ(target.FindOrAddChild(), target.Children().GetAt(2));
    EXPECT_EQ(target.GetChildCount(), 3);
}

TEST(XmlElementProxy, ACopyIsDeepAndMayComeFromInsideItsTarget)
{
    CXmlElementProxy layer;
    layer.SetAttributeValue("old", "1");
    CXmlElementProxy* bills = layer.FindOrAddChild();
    bills->SetText("text");
    bills->FindOrAddChild()->SetAttributeValue("mc", "a");

    CXmlElementProxy copy;
    copy.CopyFrom(*bills);
    bills->FindOrAddChild()->SetAttributeValue("mc", "b");
    // The source is a child of the target, among the very contents that the copy replaces, so it
    // must be read in full before they go. The old attribute disappears too.
    layer.CopyFrom(*bills);
    EXPECT_EQ(Outline(copy), "bpItemBillManager[bpItemBillManager(mc:5=a)]");
    EXPECT_EQ(Outline(layer), "bpItemBillManager[bpItemBillManager(mc:5=b)]");
    EXPECT_EQ(copy.GetText(), "text");
}

TEST(XmlElementProxy, RefusesBadIndexesMissingReadersAndTreesThatCannotBeWritten)
{
    CXmlElementProxy root;
    EXPECT_EQ(root.GetChildren(false), nullptr);
    // An index past the end appends, while GetAt and RemoveAt throw for a bad one.
    CXmlElementProxy* leaf = root.GetChildren(true)->InsertNew(7);
    EXPECT_EQ(root.Children().GetAt(0), leaf);
    EXPECT_THROW(root.Children().GetAt(1), std::invalid_argument);
    EXPECT_THROW(root.GetChildren(true)->RemoveAt(-1), std::invalid_argument);
    EXPECT_FALSE(CXmlElementProxy::ReadFromXmdx(&root, nullptr));

    // Builds a chain 300 levels deep, more than can make the trip through the Xmdx form.
    for (int depth = 0; depth < 300; ++depth)
        leaf = leaf->FindOrAddChild();
    CXmlElementProxy target;
    EXPECT_FALSE(WriteAndRead(root, target));
}

} // namespace
