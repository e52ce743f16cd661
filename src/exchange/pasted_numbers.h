// Numbers and quantities as a spreadsheet copies them: "1,234.5", "１２００", "1e3", " ¥35 ". A cell that still is no
// number says why, so that it is never stored as a part of itself or as 0.
#pragma once

#include "platform/foundation/string.h"

#include <optional>

struct PastedNumber {
    std::optional<double> value; // none for a blank cell and for one that is no number
    CString refusal;             // why the text is no number; empty for a number and for a blank
};

// Blanks around, full-width digits and signs, thousands separators, an exponent and a leading ¥ are read. A comma
// that does not part thousands ("1,5", "1.234,5") is no number, and nor is one too large for a double.
PastedNumber ReadPastedNumber(std::u16string_view text);

struct PastedFormula {
    std::optional<CString> formula; // none for a blank cell and for one that is refused
    CString refusal;
};

// A quantity: a number read as above, in plain decimals, or a formula of numbers that can be calculated.
PastedFormula ReadPastedFormula(std::u16string_view text);
