// Chinese text: widths, order, pinyin and the GBK code page, and the checks of what a user has typed.
#pragma once

#include "platform/foundation/data_convert.h"
#include "platform/foundation/string.h"

namespace trelvo::commkit {

// Negative, 0 or positive. Ignores case, takes runs of digits as numbers (C2 before C10) and Chinese in pinyin order.
int CompareNatural(std::u16string_view a, std::u16string_view b);

// Each Chinese character as the capital that its pinyin begins with, the rest as it is: "C30混凝土" gives "C30HNT".
CString PinyinInitials(std::u16string_view text);

CString FromGbk(std::string_view bytes);

} // namespace trelvo::commkit

namespace bill::toolkit::CCommonToolkit {

// Full-width letters, digits, signs and blanks as their half-width forms.
CString DBCtoSBCEx(std::u16string_view text);

// An ASCII letter followed by letters or digits, so that a formula can name it; or the empty text.
bool HasFormulaRight(std::u16string_view code);

// Digits only, or the empty text; otherwise `refusal` says why not.
bool IsOnlyNum(std::u16string_view text, CString& refusal);

// A decimal number, with a sign or without.
bool CheckIsNumber(std::u16string_view text, bool allowEmpty);

// Whether the text holds none of the forbidden characters; otherwise `report` is given a message that names them.
bool CheckValidate(std::u16string_view text, std::u16string_view forbidden, void (*report)(const CString& message));

// The position of the first digit, or -1.
int GetFirstNumPosition(const CString& text);

inline double round(double value, int decimals) { return trelvo::commkit::DataConvert::FloatRound(value, decimals); }

} // namespace bill::toolkit::CCommonToolkit

namespace VrCommonLib {

// The full-width and typographic forms of + - * / ( ) . as a formula takes them. Every other character stays.
CString ReplaceFomulaSymbol(std::u16string_view text);

} // namespace VrCommonLib
