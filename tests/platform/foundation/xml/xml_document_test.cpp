/*
 * Exercises the editable XML tree: changing it in place, turning it into text and back, and saving
 * and loading it both as text and in the compact Xmdx form. Most tests compare GetXmlString()
 * before and after, which shows order, attributes and escaping at once. Failures are checked for
 * what they leave behind: bad text empties the tree, while a failed save keeps the earlier file.
 */
#include "platform/foundation/xml/xml_document.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

using namespace trelvo::access;

namespace {

TEST(XmlDocument, AnEditedTreeKeepsAddressesOrderAndUnknownAttributes)
{
    const CString text = R"(<GSLB><GS xh="1" other="x" bz=""/><GS xh="2">文字</GS></GSLB>)";
    CXmlDocument document;
    ASSERT_TRUE(document.SetXmlString(text));
    CXmlElement& root = *document.GetElementRoot();
    EXPECT_EQ(root.GetXmlString(), text);

    // This index counts from 1 among children of the given name, whereas RemoveAt and InsertAt
    // below count from 0 among all children.
    CXmlElement* first = root.GetChildElementAt("GS", 1);
    EXPECT_EQ(root.GetChildElementAt("GS", 2)->GetElementText(), "文字");
    EXPECT_EQ(root.GetChildElementAt("GS", 3), nullptr);
    EXPECT_TRUE(root.GetChildElements().RemoveAt(1));
    // One child is left, at index 0, so the same call now finds nothing and reports false.
    EXPECT_FALSE(root.GetChildElements().RemoveAt(1));
    root.GetChildElements().InsertAt(0)->SetElementName("New");
    // The pointer was taken before a sibling was removed and another put in front, and has to
    // reach the same element still. A changed attribute keeps its place; a new one goes to the
    // end.
    first->SetAttrValue("xh", "2");
    first->SetAttrValue("z", first->GetAttrValue("none", "0"));
    EXPECT_EQ(root.GetXmlString(), R"(<GSLB><New/><GS xh="2" other="x" bz="" z="0"/></GSLB>)");
}

TEST(XmlDocument, AnyRemarkSurvivesTheTextAndBothKindsOfFile)
{
    // An XML parser turns raw line breaks and tabs inside an attribute into blanks, so this comes
    // back whole only if the writer escapes them, along with the quotes, < and &.
    const CString remark = " \"a\" <b> & 'c'\r\n\t备注😀 ";
    CXmlDocument document;
    document.GetElementRoot()->SetElementName("根");
    document.GetElementRoot()->AddChildElement("行")->SetAttrValue("bz", remark);
    const CString text = document.GetElementRoot()->GetXmlString();

    CXmlDocument read;
    ASSERT_TRUE(read.SetXmlString(text));
    EXPECT_EQ(read.GetElementRoot()->GetChildElementAt("行")->GetAttrValue("bz"), remark);

    const TemporaryFolder folder;
    for (const DocumentFormat format : {DocumentFormat::Text, DocumentFormat::Xmdx}) {
        ASSERT_TRUE(document.SaveFile(folder.Path("a"), format));
        {
            // The disk is full only within this block. The failed save goes to the path just
            // written, and the load after it must still find the first document.
            const FullDisk disk(4);
            EXPECT_FALSE(CXmlDocument().SaveFile(folder.Path("a"), format));
        }
        ASSERT_TRUE(read.LoadFile(folder.Path("a"), format));
        EXPECT_EQ(read.GetElementRoot()->GetXmlString(), text);
    }
    EXPECT_FALSE(read.LoadFile(folder.Path("missing")));
}

TEST(XmlDocument, AnElementsTextKeepsItsCarriageReturnsWhileOlderTextReadsAsBefore)
{
    // Parsers turn a raw \r or \r\n into \n. The text written here must therefore carry its
    // carriage returns in escaped form, while raw ones, as in the bytes loaded at the end, become
    // \n.
    const CString text = u"a\rb\r\nc\r";
    CXmlDocument document;
    document.GetElementRoot()->SetElementName("根");
    document.GetElementRoot()->SetElementText(text);
    CXmlDocument read;
    ASSERT_TRUE(read.SetXmlString(document.GetElementRoot()->GetXmlString()));
    EXPECT_EQ(read.GetElementRoot()->GetElementText(), text);
    const TemporaryFolder folder;
    ASSERT_TRUE(document.SaveFile(folder.Path("a")));
    ASSERT_TRUE(read.LoadFile(folder.Path("a")));
    EXPECT_EQ(read.GetElementRoot()->GetElementText(), text);

    ASSERT_TRUE(read.LoadBytes("<根>a\r\nb\rc</根>"));
    EXPECT_EQ(read.GetElementRoot()->GetElementText(), u"a\nb\nc");
}

TEST(XmlDocument, TheCompactFormRefusesTextInsideElementsAndKeepsTheOldFile)
{
    const TemporaryFolder folder;
    CXmlDocument old;
    old.GetElementRoot()->SetElementName("规则");
    old.GetElementRoot()->AddChildElement("旧")->SetAttrValue("Key", "1");
    ASSERT_TRUE(old.SaveFile(folder.Path("a"), DocumentFormat::Xmdx));

    CXmlDocument document;
    // The text sits two levels below the root, so the refusal depends on looking through the whole
    // tree, and the message names the element at fault.
    ASSERT_TRUE(document.SetXmlString("<规则><组><行 Key='2'>说明</行></组></规则>"));
    EXPECT_FALSE(document.SaveFile(folder.Path("a"), DocumentFormat::Xmdx));
    EXPECT_EQ(document.GetLastError(), "元素“行”含有文字，紧凑格式不能保存文字。");

    CXmlDocument read;
    ASSERT_TRUE(read.LoadFile(folder.Path("a"), DocumentFormat::Xmdx));
    EXPECT_EQ(read.GetElementRoot()->GetXmlString(), old.GetElementRoot()->GetXmlString());
    // Blanks between elements are no text.
    ASSERT_TRUE(document.SetXmlString("<规则>\n  <行 Key='2'/>\n</规则>"));
    EXPECT_TRUE(document.SaveFile(folder.Path("a"), DocumentFormat::Xmdx));
}

TEST(XmlDocument, ReadsTheEncodingsOfChineseFilesAndWritesNumbersAsNames)
{
    using namespace std::string_view_literals;
    CXmlDocument document;
    // The same name as UTF-8 and UTF-16 with byte order marks, and as GB2312 by declaration. The
    // sv suffix keeps the zero bytes of the UTF-16 form, including the last.
    for (const std::string_view bytes : {"\xEF\xBB\xBF<钢/>"sv, "\xFF\xFE<\0\xA2\x94/\0>\0"sv,
                                         "<?xml version='1.0' encoding='gb2312'?><\xB8\xD6/>"sv}) {
        EXPECT_TRUE(document.LoadBytes(bytes));
        EXPECT_EQ(document.GetElementRoot()->GetElementName(), "钢");
    }
    document.GetElementRoot()->AddChildElement("1");
    EXPECT_EQ(document.GetElementRoot()->GetXmlString(), "<钢><1/></钢>");
}

TEST(XmlDocument, BadTextGivesAnErrorAndAnEmptyRoot)
{
    // Well-formed but 100000 levels deep: it has to be refused for its depth, without exhausting
    // the stack.
    std::string deep;
    for (const char* tag : {"<a>", "</a>"})
        for (int i = 0; i < 100000; ++i)
            deep += tag;
    for (const std::string& text :
         std::vector<std::string>{"", "text", "<a><b x='1'/>", "<a x='1", "<a></b>", "<a/><b/>", deep}) {
        CXmlDocument document;
        // Loads a good tree first, so that anything left of it after the failure would show in the
        // root's text.
        ASSERT_TRUE(document.SetXmlString("<old x='1'><child/></old>"));
        EXPECT_FALSE(document.SetXmlString(CString::FromUtf8(text))) << text.substr(0, 20);
        EXPECT_FALSE(document.GetLastError().IsEmpty());
        EXPECT_EQ(document.GetElementRoot()->GetXmlString(), "");
    }
}

} // namespace
