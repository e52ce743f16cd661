// The text records of library files: a line that is not right is refused, and what is read writes out as a text that
// reads back the same.
#include "fuzz_input.h"
#include "platform/foundation/exception.h"
#include "platform/libraries/text_records.h"

using namespace vrqd;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<TextRecord> records;
    try {
        records = ParseTextRecords(CString::FromUtf8(BytesOf(data, size)));
    } catch (const trelvo::Exception&) {
        return 0;
    }
    const CString text = FormatTextRecords(records);
    try {
        if (FormatTextRecords(ParseTextRecords(text)) != text)
            std::abort();
    } catch (const trelvo::Exception&) {
        std::abort();
    }
    return 0;
}
