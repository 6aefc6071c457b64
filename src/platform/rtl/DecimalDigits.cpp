#include "platform/rtl/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace nx::rtl::detail {

DecimalDigits DecimalDigits::fromDouble(double v, int significant)
{
    DecimalDigits d;
    if (v == 0)
        return d;
    // "d.ddddde±xx": exactly `significant` digits, correctly rounded.
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(v),
                                      std::chars_format::scientific, significant - 1);
    const char *p = text;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits[d.count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), result.ptr, exponent);
    d.point = exponent + 1;
    d.negative = v < 0;
    d.normalize();
    return d;
}

DecimalDigits DecimalDigits::fromScaled(int64_t value, int scale)
{
    DecimalDigits d;
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    char reversed[20];
    int n = 0;
    while (magnitude != 0) {
        reversed[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    for (int i = 0; i < n; ++i)
        d.digits[i] = reversed[n - 1 - i];
    d.count = n;
    d.point = n - scale;
    d.negative = value < 0;
    d.normalize();
    return d;
}

void DecimalDigits::normalize()
{
    int lead = 0;
    while (lead < count && digits[lead] == '0')
        ++lead;
    if (lead > 0) {
        for (int i = lead; i < count; ++i)
            digits[i - lead] = digits[i];
        count -= lead;
        point -= lead;
    }
    while (count > 0 && digits[count - 1] == '0')
        --count;
    if (count == 0) {
        point = 0;
        negative = false;
    }
}

void DecimalDigits::round(int decimals, RoundingMode mode)
{
    const int keep = point + decimals;
    if (keep >= count)
        return;
    if (keep < 0) {
        // Below a tenth of the last kept place: nothing to round up.
        count = 0;
        normalize();
        return;
    }
    bool up = false;
    switch (mode) {
    case RoundingMode::Truncate:
        break;
    case RoundingMode::HalfAwayFromZero:
        up = digits[keep] >= '5';
        break;
    case RoundingMode::HalfEven:
        if (digits[keep] != '5')
            up = digits[keep] > '5';
        else if (count > keep + 1) // more non-zero digits after the 5
            up = true;
        else
            up = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
        break;
    }
    count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9')
            --i;
        if (i < 0) {
            digits[0] = '1';
            count = 1;
            ++point;
        } else {
            ++digits[i];
            count = i + 1;
        }
    }
    normalize();
}

std::optional<int64_t> DecimalDigits::toScaled(int scale) const
{
    if (count == 0)
        return 0;
    const int zeros = point - count + scale;
    if (zeros < 0 || count + zeros > 19)
        return std::nullopt;
    UInt128 magnitude = 0;
    for (int i = 0; i < count; ++i)
        magnitude = magnitude * 10 + unsigned(digits[i] - '0');
    for (int i = 0; i < zeros; ++i)
        magnitude *= 10;
    const UInt128 limit = UInt128(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    return negative ? int64_t(0 - uint64_t(magnitude)) : int64_t(magnitude);
}

} // namespace nx::rtl::detail
