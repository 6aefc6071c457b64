#pragma once
// The decimal digits of a number, the common ground of the conversions from
// double and from scaled integers to text and back. Internal to rtl.

#include "platform/rtl/Currency.h"

#include <cstdint>
#include <optional>

namespace nx::rtl::detail {

// 128-bit intermediates of the exact arithmetic (a GCC/Clang extension).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Significant digits a double is read with (see Currency.h).
inline constexpr int DoubleDigits = 15;

// value = ±0.d1 d2 ... dn × 10^point, with no leading or trailing zero digit;
// zero has no digits and is never negative.
struct DecimalDigits {
    static constexpr int Capacity = 24;
    char digits[Capacity];
    int count = 0;
    int point = 0;
    bool negative = false;

    // v must be finite; significant is 1..17.
    static DecimalDigits fromDouble(double v, int significant = DoubleDigits);
    static DecimalDigits fromScaled(int64_t value, int scale);

    bool isZero() const { return count == 0; }
    // Digits after the decimal point up to the last non-zero one.
    int decimals() const { return count > point ? count - point : 0; }
    // Digit at the given power of ten (0 = units, -1 = tenths, ...).
    char digitAt(int power) const
    {
        const int i = point - 1 - power;
        return i >= 0 && i < count ? digits[i] : '0';
    }

    void round(int decimals, RoundingMode mode);
    // The value × 10^scale as an integer; needs decimals() <= scale (round
    // first). nullopt when it does not fit 64 bits.
    std::optional<int64_t> toScaled(int scale) const;

private:
    void normalize();
};

} // namespace nx::rtl::detail
