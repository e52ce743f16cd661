/*
 * Fills a format with up to two texts and writes the named line to standard error if the level
 * permits.
 */
#include "platform/foundation/logger.h"

#include "platform/foundation/data_convert.h"

#include <cstdio>
#include <cstdlib>

namespace orvane::framework {

void Logger::log(LogLevel level, std::u16string_view format, std::u16string_view first,
                 std::u16string_view second) const
{
    // Read anew on every call: at 1, Notice (1) passes and Trace (3) returns.
    if (static_cast<int>(level) > trelvo::commkit::CStringToolkit::StrToInt(CString(std::getenv("QD_LOG_LEVEL"))))
        return;
    CString line = name_ + u": ";
    while (!format.empty()) {
        const bool isFirst = format.starts_with(u"%1");
        const bool isPlaceholder = isFirst || format.starts_with(u"%2");
        // Inserted text is never rescanned, so a %2 inside `first` stays literal.
        line += isPlaceholder ? (isFirst ? first : second) : format.substr(0, 1);
        format.remove_prefix(isPlaceholder ? 2 : 1);
    }
    std::fprintf(stderr, "%s\n", line.ToUtf8().c_str());
}

} // namespace orvane::framework
