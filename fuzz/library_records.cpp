// The text records of library files: a line that is not right is refused, and what is read writes out as a text that
// reads back the same.
#include "fuzz_input.h"
#include "platform/foundation/exception.h"
#include "platform/libraries/text_records.h"

#include <algorithm>

using namespace vrqd;

namespace {

// The program writes only records that it made, and those always have a tag. A line without one is only read.
bool AllTagged(const std::vector<TextRecord>& records)
{
    return std::all_of(records.begin(), records.end(),
                       [](const TextRecord& record) { return !record.tag.IsEmpty() && AllTagged(record.children); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<TextRecord> records;
    try {
        records = ParseTextRecords(CString::FromUtf8(BytesOf(data, size)));
    } catch (const trelvo::Exception&) {
        return 0;
    }
    if (!AllTagged(records))
        return 0;
    const CString text = FormatTextRecords(records);
    try {
        if (FormatTextRecords(ParseTextRecords(text)) != text)
            std::abort();
    } catch (const trelvo::Exception&) {
        std::abort();
    }
    return 0;
}
