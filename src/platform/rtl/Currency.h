#pragma once
// Money and database NUMERIC values as scaled integers, with exact arithmetic.
//
// Currency holds a signed 64-bit count of ten-thousandths. Sums and integer
// products are exact; a product or quotient of two amounts is computed in
// 128 bits and rounded once, to four decimals, by the mode asked for. Every
// result that does not fit raises CurrencyOverflow, never wraps.
//
// Conversion from double reads the double as the decimal text of its first
// 15 significant digits, as the original run-time printed a double, and
// rounds that text. A value typed with up to 15 digits is read exactly
// (1.005 is 1.0050, 0.1 + 0.2 is 0.3), and noise in the last binary digits
// of a computed value (0.145 * 100 = 14.499999999999998) does not flip a
// half-way rounding the way reading every binary digit would.

#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringView>

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace nx::rtl {

NX_DECLARE_EXCEPTION(CurrencyOverflow, nx::Exception)
// Division of an amount by zero; a CurrencyOverflow, as its result has no value.
NX_DECLARE_EXCEPTION(CurrencyDivisionByZero, CurrencyOverflow)

enum class RoundingMode { HalfAwayFromZero, HalfEven, Truncate };

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(int64_t raw)
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    static Currency fromInt(int64_t units);
    // NaN, infinities and values beyond the range raise CurrencyOverflow.
    static Currency fromDouble(double v, RoundingMode mode = RoundingMode::HalfAwayFromZero);
    // Accepts an optional sign and either separator as the decimal point:
    // "1234.56", "-0,5", "+3". With a comma present, dots are thousands
    // separators in groups of three ("1.234,56"); without a comma a single
    // dot is the decimal point ("1.234" is one and 234 thousandths) and
    // several dots are thousands separators ("1.234.567"). Surrounding white
    // space is ignored; decimals past the fourth round half away from zero.
    // Anything else, or a value beyond the range, gives nullopt.
    static std::optional<Currency> fromString(QStringView text);

    static constexpr Currency max() { return fromRaw(std::numeric_limits<int64_t>::max()); }
    static constexpr Currency min() { return fromRaw(std::numeric_limits<int64_t>::min()); }

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }
    // Invariant text: dot decimal, no thousands separators, only the decimals
    // needed ("12.5", "-0.0001", "3").
    QString toString() const;

    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isNegative() const { return m_raw < 0; }
    Currency abs() const { return m_raw < 0 ? -*this : *this; }

    // Rounds to `decimals` places (0..4; more than 4 leaves the value as it
    // is, negative values round to tens, hundreds, ... down to -14).
    Currency round(int decimals, RoundingMode mode = RoundingMode::HalfAwayFromZero) const;

    // Product and quotient of two amounts, rounded to four decimals.
    Currency mul(Currency other, RoundingMode mode) const;
    Currency div(Currency divisor, RoundingMode mode) const;
    Currency div(int64_t divisor, RoundingMode mode) const;
    // this * factor / divisor with a single rounding (percentages, prorating).
    Currency mulDiv(Currency factor, Currency divisor,
                    RoundingMode mode = RoundingMode::HalfAwayFromZero) const;

    Currency operator-() const;
    Currency operator+() const { return *this; }
    Currency &operator+=(Currency other);
    Currency &operator-=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a.mul(b, RoundingMode::HalfAwayFromZero); }
    friend Currency operator/(Currency a, Currency b) { return a.div(b, RoundingMode::HalfAwayFromZero); }

    // Exact product by a whole number; the quotient rounds half away from zero.
    template <std::integral I>
    friend Currency operator*(Currency a, I n) { return a.mulInt(checkedInt(n)); }
    template <std::integral I>
    friend Currency operator*(I n, Currency a) { return a.mulInt(checkedInt(n)); }
    template <std::integral I>
    friend Currency operator/(Currency a, I n) { return a.div(checkedInt(n), RoundingMode::HalfAwayFromZero); }
    // A double factor would be cut to a whole number by the integer overloads:
    // convert it with fromDouble, which says how it rounds.
    template <std::floating_point F> friend Currency operator*(Currency, F) = delete;
    template <std::floating_point F> friend Currency operator*(F, Currency) = delete;
    template <std::floating_point F> friend Currency operator/(Currency, F) = delete;

    friend constexpr auto operator<=>(Currency a, Currency b) = default;
    friend constexpr bool operator==(Currency a, Currency b) = default;

private:
    Currency mulInt(int64_t n) const;
    template <std::integral I>
    static int64_t checkedInt(I n)
    {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t)) {
            if (n > uint64_t(std::numeric_limits<int64_t>::max()))
                raiseOverflow();
        }
        return int64_t(n);
    }
    [[noreturn]] static void raiseOverflow();

    int64_t m_raw = 0;
};

// A NUMERIC/DECIMAL value as the database hands it: value × 10^-scale, with
// scale the count of decimals (0..18; the negative of Firebird's sqlscale).
struct ScaledInt {
    int64_t value = 0;
    int scale = 0;

    static constexpr int MaxScale = 18;

    // Raises CurrencyOverflow when the value does not fit the new scale.
    Currency toCurrency(RoundingMode mode = RoundingMode::HalfAwayFromZero) const;
    static ScaledInt fromCurrency(Currency c, int scale, RoundingMode mode = RoundingMode::HalfAwayFromZero);
    double toDouble() const;
    static ScaledInt fromDouble(double v, int scale, RoundingMode mode = RoundingMode::HalfAwayFromZero);
    ScaledInt rescaled(int newScale, RoundingMode mode = RoundingMode::HalfAwayFromZero) const;
    // Invariant text with all `scale` decimals, as the database shows it ("12.50").
    QString toString() const;

    // Equal numbers, whatever their scales (1.50 == 1.5).
    friend bool operator==(const ScaledInt &a, const ScaledInt &b);
};

} // namespace nx::rtl
