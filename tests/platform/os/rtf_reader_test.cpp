/*
 * Feeds small RTF documents to ReadRtf() and checks the paragraphs, runs and tables that come
 * back, or that the input is refused. FirstParagraph() wraps a body in a minimal document, and
 * TextOf() joins the runs so that text can be compared without regard to formatting.
 */
#include "platform/os/rich_text/rtf_reader.h"

#include <gtest/gtest.h>

namespace {

CString TextOf(const os::Paragraph& paragraph)
{
    CString text;
    for (const os::TextRun& run : paragraph.runs)
        text += run.text;
    return text;
}

os::Paragraph FirstParagraph(const std::string& body)
{
    // A refused document or a first block that is not a paragraph throws here, which fails the
    // calling test.
    return std::get<os::Paragraph>(os::ReadRtf("{\\rtf1\\ansi " + body + "}").value().at(0));
}

std::string Repeated(const std::string& part, int times)
{
    std::string text;
    while (times-- > 0)
        text += part;
    return text;
}

TEST(RtfReader, ReadsEveryWayOfWritingText)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(\'b9\'a4\'b3\'cc)", "工程"},
        {R"(\u24037?\u-28709?)", "工进"},
        {R"(\uc2\u24037\'b9\'a4{\uc0\u31243}x)", "工程x"},
        {"\\'b9\r\n\\'a4\\'81@", "工丂"},
        {R"(\ansicpg1252 caf\'e9)", "café"},
        {R"(a\{\\\}\tab b\line c)", "a{\\}\tb\nc"},
        {R"({\*\unknown x{y}\par}{\pict\bin3 }}}}{\info{\title t}}\nosuch12 z)", "z"},
    };
    for (const auto& [rtf, text] : cases)
        EXPECT_EQ(TextOf(FirstParagraph(rtf)), text) << rtf;
}

TEST(RtfReader, FormatsEndWithTheirGroup)
{
    const os::Paragraph paragraph =
        FirstParagraph(R"({\fonttbl{\f0 Sans;}{\f1\fcharset134\'cb\'ce\'cc\'e5;}})"
                       R"({\colortbl;\red255\green0\blue16;}\qc\li300 a{\f1\fs32\cf1\b\i\ul b\b0 c}\cf9 d\par)");
    constexpr os::Color kRed = os::Rgb(255, 0, 16);
    ASSERT_EQ(paragraph.runs.size(), 4U);
    // \cf1 is the first colour written out, because the empty entry before it is number 0.
    EXPECT_EQ(paragraph.runs[1].format, (os::RunFormat{"宋体", 32, true, true, true, kRed}));
    EXPECT_FALSE(paragraph.runs[2].format.bold);
    // The closing brace brings back font 0, and \cf9, which the table lacks, leaves the default
    // colour.
    EXPECT_EQ(paragraph.runs[3].format, os::RunFormat{"Sans"});
    EXPECT_EQ(paragraph.format.alignment, os::Alignment::Center);
    EXPECT_EQ(paragraph.format.leftIndent, 300);
}

TEST(RtfReader, RowsMakeOneTable)
{
    const std::string row = R"(\trowd\cellx900\cellx2000\pard\intbl a\par b\cell c\cell\row)";
    const os::RichText text = os::ReadRtf("{\\rtf1" + row + row + "\\pard end}").value();
    ASSERT_EQ(text.size(), 2U);
    const auto& table = std::get<os::TextTable>(text[0]);
    EXPECT_EQ(table.columnEdges, (std::vector{900, 2000}));
    // The \par inside the first cell makes "b" that cell's second paragraph; the index 1 in front
    // picks the second row.
    EXPECT_EQ(TextOf(table.rows.at(1).at(0).at(1)), "b");
    EXPECT_EQ(TextOf(std::get<os::Paragraph>(text[1])), "end");
}

TEST(RtfReader, RefusesWhatIsBrokenOrHostile)
{
    const std::string whole = R"({\rtf1{\b \'b9\'a4\u24037?}\bin2 ab\fs99999999999 x})";
    EXPECT_TRUE(os::ReadRtf(whole));
    // The last brace closes the document, so every shorter prefix is unfinished, the empty one
    // included.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(os::ReadRtf(whole.substr(0, length))) << length;
    // The nested braces are balanced and the repeated text is well formed, so these two can be
    // refused only for their size.
    for (const std::string& body :
         {std::string(R"(\'zz)"), std::string(R"(\bin2000000000 x)"), Repeated("{", 100'000) + Repeated("}", 100'000),
          Repeated("\\par", 100'000), Repeated("\\cell", 1000), Repeated(" x", 100'000)})
        EXPECT_FALSE(os::ReadRtf("{\\rtf1" + body + "}")) << body.substr(0, 20);
}

} // namespace
