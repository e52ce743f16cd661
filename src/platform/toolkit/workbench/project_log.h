// The log of what the user did. A record is written when it is destroyed, and writing never throws.
#pragma once

#include "platform/foundation/string.h"

#include <chrono>
#include <utility>
#include <vector>

namespace rcp::application {

class LogRecordor {
public:
    LogRecordor(const LogRecordor&) = delete;
    LogRecordor& operator=(const LogRecordor&) = delete;

    void AddProperty(CString key, CString value) { properties_.emplace_back(std::move(key), std::move(value)); }
    // Whether the entry also says how long the record lived. On at first.
    void EnablePerformanceInfo(bool enable) { timed_ = enable; }

protected:
    explicit LogRecordor(CString name) : name_(std::move(name)) {}
    ~LogRecordor() = default;

    CString EntryText() const;

private:
    CString name_;
    std::vector<std::pair<CString, CString>> properties_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool timed_ = true;
};

class ProjectLogRecord : public LogRecordor {
public:
    explicit ProjectLogRecord(CString name) : LogRecordor(std::move(name)) {}
    ~ProjectLogRecord();

    // A UTF-8 text file in the user's own folder, one entry a line.
    static CString LogFilePath();
};

} // namespace rcp::application
