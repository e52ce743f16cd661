// Numbers to text and back, and the one place that rounds. Nothing here depends on the locale.
#pragma once

#include "platform/foundation/string.h"

#include <optional>

namespace trelvo::commkit {

namespace DataConvert {

// As a number of decimals: as many as the value really has.
inline constexpr int kAllDecimals = -1;

// Rounds decimally and half away from zero: 2.675 to two places is 2.68. Never answers -0.
double FloatRound(double value, int decimals);
inline double FloatRound2(double value, int decimals) { return FloatRound(value, decimals); }

// Whether the two differ by less than half a unit of that decimal place (the eighth for kAllDecimals).
bool FloatEqual(double a, double b, int decimals = kAllDecimals);

// Rounded, never with an exponent, and without trailing zeros unless they are asked for.
CString Float2TextEx(double value, int decimals, bool trailingZeros);
inline CString Float2Text(double value, int decimals = kAllDecimals, bool trailingZeros = false)
{
    return Float2TextEx(value, decimals, trailingZeros);
}

CString I642Text(long long value);
inline CString Long2Text(long long value) { return I642Text(value); }
// "1" or "0".
CString Bool2Text(bool value);

// Exact, case included.
inline bool StringEqual(std::u16string_view a, std::u16string_view b) { return a == b; }

} // namespace DataConvert

namespace CStringToolkit {

// The number that the text begins with, after blanks: "100m3" is 100 and "m3" is 0.
double StrToDouble(std::u16string_view text);
int StrToInt(std::u16string_view text);
// The number, when the text holds a plain decimal one and nothing else but blanks around it.
std::optional<double> ParseNumber(std::u16string_view text);

inline CString DblToStr(double value) { return DataConvert::Float2Text(value); }
inline CString IntToStr(long long value) { return DataConvert::I642Text(value); }

// Words are the parts of CString::Split, counted from 1.
int CountWord(const CString& text, char16_t separator);
CString ReadWord(const CString& text, int number, char16_t separator);

} // namespace CStringToolkit

} // namespace trelvo::commkit
