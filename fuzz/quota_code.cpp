// Typed quota codes: a code completed from the one above, and whether a text ends as a code does.
#include "exchange/resource_lib_search.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte is the length of the code's prefix, the lines are the code above and the typed one.
    const int count = static_cast<signed char>(data[0]);
    const auto [previous, typed] = SplitFirstLine(BytesOf(data + 1, size - 1));
    (void)CompleteCodeFromPrevious(previous, typed, count);
    (void)EndsWithDigitOrDash(typed);
    return 0;
}
