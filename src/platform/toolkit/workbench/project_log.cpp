#include "platform/toolkit/workbench/project_log.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"

#include <ctime>
#include <fstream>

namespace rcp::application {

namespace {

CString Timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", localtime_r(&now, &local));
    return text;
}

// Names and values come from the project, and must not be able to start a field or an entry of their own.
CString Field(const CString& text) { return text.Replaced(u"\t", u" ").Replaced(u"\r", u" ").Replaced(u"\n", u" "); }

} // namespace

CString LogRecordor::EntryText() const
{
    std::vector<CString> fields{Timestamp(), Field(name_)};
    for (const auto& [key, value] : properties_)
        fields.push_back(Field(key + u"=" + value));
    if (timed_) {
        const auto lifetime = std::chrono::steady_clock::now() - start_;
        fields.push_back(CString::Format(u"耗时=%dms", lifetime / std::chrono::milliseconds(1)));
    }
    return CString::Join(fields, u"\t");
}

ProjectLogRecord::~ProjectLogRecord()
{
    try {
        std::ofstream(trelvo::commkit::CFileToolkit::NativePath(LogFilePath()), std::ios::app) << EntryText() << '\n';
    } catch (...) {
        // A log that cannot be written must not cost the user the operation that it records.
    }
}

CString ProjectLogRecord::LogFilePath()
{
    return vrqd::toolkit::CConfigToolkit::GetUserStateDirectory() + u"project.log";
}

} // namespace rcp::application
