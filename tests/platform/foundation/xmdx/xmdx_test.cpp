/*
 * Writes documents through CXmdxDocumentWriter into memory or a file and reads them back through
 * CXmdxDocumentReader, checking order, types, names and numbers. Sample() supplies the bytes that
 * several tests read, cut short or alter, and AsXml() turns a whole document into text, so that
 * one comparison covers every element. The other half feeds in damaged, oversized or wrongly
 * nested input and expects an error with an empty document, or an untouched file. A writer has to
 * be closed before its bytes are taken.
 */
#include "platform/foundation/files.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/foundation/xml/xml_document.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace std::string_literals;
using namespace trelvo::access;
using namespace trelvo::commkit;

namespace {

// Builds a small document that uses the writer's awkward orders: attributes added to a parent
// while its child is open, a name given after the contents, the same attribute name twice, and an
// empty name with an empty value.
std::string Sample()
{
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter document(stream);
    IXmdxElementWriter& root = document.GetRoot();
    {
        // The element stays open until this object goes out of scope. The block therefore has to
        // end before the next child of the root is begun, since overlapping siblings make Close()
        // fail.
        const CXmdxAutoWriteElement row(document.newElement(root, "Node"));
        row->WriteDouble("量", 0.1 + 0.2);
        // The temporary closes the inner element at the end of this statement, so the row can take
        // further attributes afterwards.
        CXmdxAutoWriteElement(*row, "材料")->WriteLong("n", INT32_MIN);
        root.WriteShort("n", -1);
        row->WriteText("名称", "钢筋😀");
        row->WriteText("名称", "12.5°");
        row->WriteNarrowText("单位", "吨");
        row->SetName("清单");
    }
    CXmdxAutoWriteElement(root, "空")->WriteText("", "");
    root.SetName("工程");
    EXPECT_TRUE(document.Close());
    return stream.TakeBytes();
}

// Needs no check for validity first: a refused document gives an empty root and so an empty text,
// which the tests of bad input rely on.
CString AsXml(const CXmdxDocumentReader& document)
{
    CXmlElement root;
    root.ReadFromXmdx(document.GetRoot());
    return root.GetXmlString();
}

TEST(Xmdx, KeepsOrderTypesAndEveryDigit)
{
    CMemoryDataReadStream stream(MakeBuffer(Sample()));
    const CXmdxDocumentReader document(stream);
    ASSERT_TRUE(document.IsValid()) << document.GetLastError();
    const IXmdxElementReader root = document.GetRoot();
    EXPECT_EQ(root.GetName(), "工程");
    // A short is read back without its sign, so the -1 that was written comes out as 0xFFFF.
    EXPECT_EQ(root.GetLong("n"), 65535);
    EXPECT_EQ(root.GetChildCount(), 2);
    // The search covers direct children only; this element lies one level deeper, under the row.
    EXPECT_FALSE(root.FindChild("材料"));

    CXmdxFindChildren children(root);
    const CXmdxAutoReadElement first(document, children.findNext());
    EXPECT_TRUE(children.findNext());
    EXPECT_FALSE(children.findNext());

    const IXmdxElementReader& row = *first.get();
    std::vector<std::pair<int, CString>> attributes;
    for (const XmdxAttribute& attribute : row.Attributes())
        attributes.emplace_back(static_cast<int>(attribute.GetType()), attribute.GetText());
    // Both attributes of the same name survive, in the order written. The numbers are the stored
    // types: the double keeps all 17 digits, and WriteText and WriteNarrowText leave different
    // types.
    EXPECT_EQ(attributes, (decltype(attributes){{1, "0.30000000000000004"}, {6, "钢筋😀"}, {6, "12.5°"}, {5, "吨"}}));
    EXPECT_EQ(row.GetName(), "清单");
    EXPECT_EQ(row.GetDouble("量"), 0.1 + 0.2);
    // With a repeated name the first attribute wins.
    EXPECT_EQ(row.GetText("名称"), "钢筋😀");
    EXPECT_EQ(row.GetLong("none", 7), 7);
    EXPECT_EQ(row.GetAttributeAt(2).GetDouble(), 0) << "a text that only begins with a number is none";
    EXPECT_FALSE(row.GetAttributeAt(2).GetNumber());
    EXPECT_EQ(row.GetAttributeAt(0).GetNumber(), 0.1 + 0.2);
    // Equal names share one id, so ids can be compared in place of texts.
    EXPECT_EQ(row.GetAttributeAt(1).GetNameId(), row.GetAttributeAt(2).GetNameId());
    EXPECT_EQ(row.FindChild("材料")->GetLong("n"), INT32_MIN);
}

// A caller may write one name after another from the same room: each attribute keeps the name that it was given, for
// any length, whether the names differ at the start, in the middle or at the end.
TEST(Xmdx, NamesWrittenFromTheSameRoomStayApart)
{
    const std::vector<std::string> names = {"ab",
                                            "ac",
                                            "abcde",
                                            "abXde",
                                            "abcdefghi",
                                            "abcdXfghi",
                                            "abcdefghX",
                                            "0123456789abcdef",
                                            "0123456X89abcdef",
                                            "0123456789abcdefghij",
                                            "0123456789abcdefghiX",
                                            "ab"};
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter document(stream);
    // Each name overwrites the one before it in this buffer, so a writer that recognised names by
    // address, or kept only the view, would mix them up.
    char room[32];
    for (std::size_t index = 0; index < names.size(); ++index) {
        std::copy(names[index].begin(), names[index].end(), room);
        document.GetRoot().WriteLong({room, names[index].size()}, static_cast<std::int32_t>(index));
    }
    document.GetRoot().SetName("r");
    ASSERT_TRUE(document.Close());
    const CXmdxDocumentReader reader(MakeBuffer(stream.TakeBytes()));
    ASSERT_TRUE(reader.IsValid()) << reader.GetLastError();
    std::vector<std::string> read;
    for (const XmdxAttribute& attribute : reader.GetRoot().Attributes())
        read.emplace_back(attribute.GetName());
    EXPECT_EQ(read, names);
    // The first and last names are both "ab", with ten others between them, and must still get the
    // same id.
    EXPECT_EQ(reader.GetRoot().GetAttributeAt(0).GetNameId(), reader.GetRoot().GetAttributeAt(11).GetNameId());
}

// A reader that fills existing texts gets what a new text would hold, whatever the old one held and however long,
// narrow or wide the new one is.
TEST(Xmdx, ATextCopiedIntoAnotherIsTheTextRead)
{
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter document(stream);
    // Narrow and wide texts on both sides of 8 and 256 characters, besides the empty one.
    for (const int length : {0, 1, 7, 8, 255, 256, 257, 300}) {
        document.GetRoot().WriteText("t", CString(u'a', length));
        document.GetRoot().WriteText("t", CString(u'钢', length));
    }
    document.GetRoot().WriteDouble("t", 2.5);
    document.GetRoot().WriteNarrowText("t", "吨");
    document.GetRoot().SetName("r");
    ASSERT_TRUE(document.Close());
    const CXmdxDocumentReader reader(MakeBuffer(stream.TakeBytes()));
    ASSERT_TRUE(reader.IsValid()) << reader.GetLastError();
    for (const XmdxAttribute& attribute : reader.GetRoot().Attributes()) {
        // Taken by value, so every attribute meets a target that is empty, one that is short and
        // one of 400 characters, longer than any text written here.
        for (CString text : {CString(), CString(u"旧"), CString(u'x', 400)}) {
            attribute.CopyTextTo(text);
            EXPECT_EQ(text, attribute.GetText());
        }
    }
}

TEST(Xmdx, StoredBytesAndTheTextFormReadAlike)
{
    // The s suffix matters: the bytes contain zeros, and a plain literal would end at the first of
    // them.
    const std::string stored = "XMDX\1\1\1\0\2\1\x1A\3\0\1\1\x1E\4ok\4\0\1r\1c\1a"s;
    const CString text = R"(<r a="ok"><c a="-2"/></r>)";
    EXPECT_EQ(AsXml(CXmdxDocumentReader(MakeBuffer(stored))), text);
    // The same constructor takes both forms and tells them apart by the bytes alone.
    const CXmdxDocumentReader fromText(MakeBuffer(text.ToUtf8()));
    EXPECT_EQ(AsXml(fromText), text);
    EXPECT_EQ(fromText.GetRoot().FindChild("c")->GetLong("a"), -2);
}

TEST(Xmdx, ATextIsANumberOnlyAsAWhole)
{
    // Blanks around a number are allowed. 1e309 is beyond the range of a double, and hexadecimal,
    // a decimal comma and "inf" are not accepted.
    const CXmdxDocumentReader document(
        MakeBuffer(R"(<r a=" -7.5 " b="1e309" c="12.5°" d="" e="0x10" f="1,5" g="inf"/>)"s));
    const IXmdxElementReader root = document.GetRoot();
    EXPECT_EQ(root.FindAttribute("a")->GetNumber(), -7.5);
    for (const char* name : {"b", "c", "d", "e", "f", "g"}) {
        EXPECT_FALSE(root.FindAttribute(name)->GetNumber()) << name;
        // The default of 3 is for a missing attribute. One that is present but holds no number
        // reads as 0.
        EXPECT_EQ(root.GetDouble(name, 3), 0) << name;
        EXPECT_EQ(root.GetLong(name, 3), 0) << name;
    }
}

TEST(Xmdx, RefusesTruncatedAndHostileDocuments)
{
    const std::string sample = Sample();
    const std::string huge = "\xFF\xFF\xFF\xFF\x0F";
    // The first case is a complete document with one extra byte, which is refused as well. Most of
    // the others announce more than the bytes that follow can hold.
    std::vector<std::string> cases = {
        sample + '\0',
        "XMDX\2\1\0\0\0\1\0"s,                    // a later version
        "XMDX\1" + std::string(100000, '\1'),     // nesting
        "XMDX\1\1\0\0"s + huge,                   // attributes
        "XMDX\1\1\0\0\1\6"s + huge,               // length of a text
        "XMDX\1\1\0\0\0"s + huge,                 // names
        "XMDX\1\1\0\1\0\1\0"s,                    // a name that is not listed
        "XMDX\1\1\0\0\0\3\1a\1b\1a"s,             // a name listed twice
        "XMDX\1\1\0\0\1\4\0\1\0"s,                // no such type
        "XMDX\1\1\0"s + std::string(100, '\x80'), // a number without an end
    };
    // Every proper prefix of the sample, from the empty one to all but the last byte, has to be
    // refused.
    for (std::size_t size = 0; size < sample.size(); ++size)
        cases.push_back(sample.substr(0, size));
    for (const std::string& bytes : cases) {
        const CXmdxDocumentReader document(MakeBuffer(bytes));
        EXPECT_FALSE(document.GetLastError().IsEmpty()) << testing::PrintToString(bytes.substr(0, 20));
        EXPECT_FALSE(document.GetRootNode());
        EXPECT_EQ(AsXml(document), "");
    }
}

TEST(Xmdx, ADocumentWithAnyByteChangedIsRefusedOrSafeToWalk)
{
    const std::string sample = Sample();
    for (std::size_t at = 0; at < sample.size(); ++at) {
        for (const int flipped : {0x01, 0x02, 0x08, 0x40, 0x80, 0xFF}) {
            std::string bytes = sample;
            bytes[at] = static_cast<char>(bytes[at] ^ flipped);
            const CXmdxDocumentReader document(MakeBuffer(bytes));
            // Some changes, such as one inside a text, leave a readable document. What must hold
            // is that walking it yields something exactly when the reader calls it valid.
            EXPECT_EQ(AsXml(document).IsEmpty(), !document.IsValid());
        }
    }
}

TEST(Xmdx, AWriterThatFailedLeavesTheFileAsItWas)
{
    const TemporaryFolder folder;
    const CString path = folder.Path("库.xmd");
    CXmdxDocument read;
    EXPECT_FALSE(read.LoadFile(path));
    EXPECT_EQ(read.GetElementRoot(), nullptr);
    // Puts a good document at the path before the failing writer opens it, so that there is
    // something to lose.
    CFileToolkit::WriteFile(path, Sample());

    CFileDataWriteStream file(path);
    CXmdxDocumentWriter document(file);
    {
        const CXmdxAutoWriteElement first(document.GetRoot(), "a");
        // Begun while its sibling is still open. This order spoils the document, and from then on
        // neither Close() nor Flush() may succeed or replace the file.
        const CXmdxAutoWriteElement overlapping(document.GetRoot(), "b");
    }
    EXPECT_FALSE(document.Close());
    EXPECT_FALSE(file.Flush());
    ASSERT_TRUE(read.LoadFile(path));
    EXPECT_EQ(read.GetElementRoot()->GetName(), "工程");
}

} // namespace

TEST(Xmdx, AFileLargerThanAnyDocumentIsRefusedUnread)
{
    const TemporaryFolder folder;
    const CString path = folder.Path("huge.xmd");
    CFileToolkit::WriteFile(path, Sample());
    // Makes the file 64 GiB long by moving its end, without writing that much. The shift is done
    // in uintmax_t because it would overflow a 32-bit int.
    std::filesystem::resize_file(path.ToUtf8(), std::uintmax_t{64} << 30);

    CXmdxDocument xmdx;
    EXPECT_FALSE(xmdx.LoadFile(path));
    // Asks for the message about size, because the good document at the front of the file could
    // otherwise fail for some other reason, such as its extra bytes.
    EXPECT_TRUE(xmdx.GetLastError().Contains(u"过大")) << xmdx.GetLastError();
    CXmlDocument xml;
    for (const DocumentFormat format : {DocumentFormat::Text, DocumentFormat::Xmdx})
        EXPECT_FALSE(xml.LoadFile(path, format));
}
