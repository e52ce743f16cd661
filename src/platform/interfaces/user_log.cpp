#include "platform/interfaces/user_log.h"

#include "platform/toolkit/workbench/project_log.h"

IUserTasteLog::~IUserTasteLog() = default;

void WriteProjectLog(const CString& name, bool withPerformanceInfo)
{
    WriteProjectLogWithProperties(name, {}, withPerformanceInfo);
}

void WriteProjectLogWithProperties(const CString& name, const LogProperties& properties, bool withPerformanceInfo)
{
    rcp::application::ProjectLogRecord record(name);
    record.EnablePerformanceInfo(withPerformanceInfo);
    for (const auto& [key, value] : properties)
        record.AddProperty(key, value);
}
