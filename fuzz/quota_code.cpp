// Typed and pasted quota codes: the adjustments that a code carries, a code completed from the one above, and the
// division of a formula by its unit.
#include "exchange/pasted_records.h"
#include "exchange/resource_lib_search.h"
#include "fuzz_input.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte is the length of the code's prefix, the lines are the code above or the unit, and the typed code.
    const int count = static_cast<signed char>(data[0]);
    const auto [previous, typed] = SplitFirstLine(BytesOf(data + 1, size - 1));
    (void)CompleteCodeFromPrevious(previous, typed, count);
    (void)EndsWithDigitOrDash(typed);
    QuotaCodeAdjustment adjustment;
    ParseQuotaCodeAdjustment(typed, adjustment);
    (void)StripUnitDivisor(typed, previous);
    (void)GetQuotaCodePrefixLength(typed, nullptr);
    return 0;
}
