// Decimal rounding, half away from zero, small enough to be inlined where every row of a project is rounded several
// times. DataConvert::FloatRound is the general entry; this is what it does once the decimals are known.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace trelvo::commkit::rounding {

inline constexpr int kSignificantDigits = std::numeric_limits<double>::digits10;
inline constexpr double kPowersOfTen[kSignificantDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The scale of that many decimals; more than a double holds count as all it holds.
inline double PowerOfTen(int decimals) { return kPowersOfTen[std::min(decimals, kSignificantDigits)]; }

inline constexpr double kLeastTolerance = 1e-9;
inline constexpr double kLargestTolerance = 1e-3;

// How far below a half a scaled value may lie and still be the decimal half that binary arithmetic has missed.
inline double ToleranceOfHalf(double scaled)
{
    constexpr double kRelativeError = 8 * std::numeric_limits<double>::epsilon();
    return std::clamp(scaled * kRelativeError, kLeastTolerance, kLargestTolerance);
}

// Whether a fraction of a scaled value counts as a half or more. Most fractions lie outside every tolerance, and those
// need not work it out.
inline bool ReachesHalf(double fraction, double scaled)
{
    if (fraction < 0.5 - kLargestTolerance)
        return false;
    return fraction >= 0.5 - kLeastTolerance || fraction >= 0.5 - ToleranceOfHalf(scaled);
}

// Rounds to the decimals whose scale is given. Never answers -0; what has no room for decimals stays as it is.
inline double RoundAtScale(double value, double scale)
{
    const double scaled = std::abs(value) * scale;
    if (!(scaled < kPowersOfTen[kSignificantDigits]))
        return value;
    // Not negative and far below 2^63, so truncating is the floor, without a call or a range check.
    double whole = static_cast<double>(static_cast<std::int64_t>(scaled));
    if (ReachesHalf(scaled - whole, scaled))
        ++whole;
    return whole == 0 ? 0 : std::copysign(whole / scale, value);
}

template <int kDecimals>
requires(kDecimals >= 0 && kDecimals <= kSignificantDigits) double RoundTo(double value)
{
    return RoundAtScale(value, kPowersOfTen[kDecimals]);
}

} // namespace trelvo::commkit::rounding
