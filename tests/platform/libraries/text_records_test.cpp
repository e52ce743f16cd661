#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/libraries/text_records.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

using namespace trelvo::commkit;

namespace {

CString FailureOfReading(const CString& path)
{
    try {
        for (const vrqd::TextRecord& line : vrqd::ReadTextRecords(path)) {
            if (line.tag != u"单位")
                line.Refuse(CString::Format(u"没有“%s”这项配置", line.tag));
        }
    } catch (const trelvo::Exception& failure) {
        return failure.GetMessage();
    }
    return u"no failure";
}

// The user has to find the file to mend it, and a message never shows the bytes of a file that is no text.
TEST(TextRecords, AFileThatCannotBeReadIsNamedAndItsBytesAreNeverShown)
{
    const TemporaryFolder folder;
    const CString path = folder.Path("system.txt");
    const struct {
        std::string bytes;
        CString says;
    } cases[] = {
        {"# 单位\n乱写 | x\n", CString::Format(u"文件“%s”第2行有误：没有“乱写”这项配置。", path)},
        {"单位 | m\n   单位 | m3\n", CString::Format(u"文件“%s”第2行有误：缩进不正确。", path)},
        {std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10) +
             "|\n乱写",
         CString::Format(u"文件“%s”不是文本文件，或者已损坏。", path)},
        {"单位 | \xE7\x8F\n", CString::Format(u"文件“%s”不是文本文件，或者已损坏。", path)},
        {"\xEF\xBB\xBF单位 | m\t| m3\r\n", u"no failure"},
    };
    for (const auto& [bytes, says] : cases) {
        CFileToolkit::WriteFile(path, bytes);
        EXPECT_EQ(FailureOfReading(path), says) << bytes;
    }
    EXPECT_EQ(FailureOfReading(folder.Path("none.txt")),
              CString::Format(u"无法读取文件“%s”：文件或文件夹不存在。", folder.Path("none.txt")));

    // A text that was never a file names only the line.
    try {
        vrqd::ParseTextRecords(u"单位\n乱写").at(1).Refuse(u"不认识");
    } catch (const trelvo::Exception& failure) {
        EXPECT_EQ(failure.GetMessage(), u"第2行有误：不认识。");
    }
}

} // namespace
