// The framework's diagnostic log. Lines up to the level in $QD_LOG_LEVEL go to the standard error; by default none do.
#pragma once

#include "platform/foundation/string.h"

namespace orvane::framework {

enum class LogLevel { Notice = 1, Trace = 3 };

class Logger {
public:
    explicit Logger(CString name) : name_(std::move(name)) {}

    // %1 and %2 in the format stand for the two texts.
    void log(LogLevel level, std::u16string_view format, std::u16string_view first = {},
             std::u16string_view second = {}) const;

private:
    CString name_;
};

namespace LoggerFactory {
inline Logger getLogger(CString name) { return Logger(std::move(name)); }
} // namespace LoggerFactory

} // namespace orvane::framework
