#include "platform/rtl/Currency.h"

#include "platform/rtl/DecimalDigits.h"

#include <cmath>

namespace nx::rtl {

using detail::DecimalDigits;
using detail::Int128;

namespace {

constexpr int64_t Pow10[19] = {
    1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL, 100000000LL,
    1000000000LL, 10000000000LL, 100000000000LL, 1000000000000LL, 10000000000000LL,
    100000000000000LL, 1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
    1000000000000000000LL,
};

[[noreturn]] void overflow(const char *what)
{
    throw CurrencyOverflow(QStringLiteral("Estouro de valor monetário (%1)").arg(QLatin1String(what)));
}

int64_t narrow(Int128 v, const char *what)
{
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        overflow(what);
    return int64_t(v);
}

// n / d rounded by mode; d != 0.
template <class Int>
Int divRoundAs(Int n, Int d, RoundingMode mode)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Int q = n / d;
    const Int r = n % d;
    if (r == 0 || mode == RoundingMode::Truncate)
        return q;
    const Int twice = (r < 0 ? -r : r) * 2;
    const bool up = twice > d || (twice == d && (mode == RoundingMode::HalfAwayFromZero || (q & 1) != 0));
    if (up)
        q += n < 0 ? -1 : 1;
    return q;
}

Int128 divRound(Int128 n, Int128 d, RoundingMode mode)
{
    // 128-bit division is a library call; most operands fit 64 bits.
    constexpr Int128 Limit = Int128(1) << 62;
    if (n > -Limit && n < Limit && d > -Limit && d < Limit)
        return divRoundAs<int64_t>(int64_t(n), int64_t(d), mode);
    return divRoundAs<Int128>(n, d, mode);
}

void checkScale(int scale)
{
    if (scale < 0 || scale > ScaledInt::MaxScale)
        throw CurrencyOverflow(QStringLiteral("Escala numérica inválida: %1").arg(scale));
}

// A value held with `from` decimals, brought to `to` decimals.
int64_t rescale(int64_t value, int from, int to, RoundingMode mode)
{
    if (to >= from)
        return narrow(Int128(value) * Pow10[to - from], "escala");
    return int64_t(divRound(value, Pow10[from - to], mode));
}

} // namespace

void Currency::raiseOverflow()
{
    overflow("inteiro");
}

Currency Currency::fromInt(int64_t units)
{
    return fromRaw(narrow(Int128(units) * Scale, "inteiro"));
}

Currency Currency::fromDouble(double v, RoundingMode mode)
{
    if (!std::isfinite(v))
        overflow("valor não numérico");
    DecimalDigits d = DecimalDigits::fromDouble(v);
    d.round(4, mode);
    const auto raw = d.toScaled(4);
    if (!raw)
        overflow("conversão");
    return fromRaw(*raw);
}

std::optional<Currency> Currency::fromString(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0 && text.indexOf(u',', comma + 1) >= 0)
        return std::nullopt;
    const qsizetype decimalAt = comma >= 0 ? comma : text.count(u'.') == 1 ? text.indexOf(u'.') : -1;
    const QStringView whole = decimalAt >= 0 ? text.left(decimalAt) : text;
    const QStringView fraction = decimalAt >= 0 ? text.mid(decimalAt + 1) : QStringView();
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };

    // Whole part: plain digits, or thousands groups "1.234.567".
    Int128 raw = 0;
    qsizetype group = 0;
    bool grouped = false;
    for (const QChar c : whole) {
        if (c == u'.') {
            if (group == 0 || group > 3 || (grouped && group != 3))
                return std::nullopt;
            grouped = true;
            group = 0;
            continue;
        }
        if (!isDigit(c))
            return std::nullopt;
        raw = raw * 10 + (c.unicode() - '0');
        if (raw > Int128(1) << 64)
            return std::nullopt;
        ++group;
    }
    if (grouped && group != 3)
        return std::nullopt;

    // Four decimals kept, the fifth rounds half away from zero.
    int decimals = 0;
    bool roundUp = false;
    for (const QChar c : fraction) {
        if (!isDigit(c))
            return std::nullopt;
        if (decimals < 4)
            raw = raw * 10 + (c.unicode() - '0');
        else if (decimals == 4)
            roundUp = c >= u'5';
        ++decimals;
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    for (int k = std::min(decimals, 4); k < 4; ++k)
        raw *= 10;
    raw += roundUp ? 1 : 0;
    if (negative)
        raw = -raw;
    if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return fromRaw(int64_t(raw));
}

QString Currency::toString() const
{
    QString text = ScaledInt{m_raw, 4}.toString();
    qsizetype end = text.size();
    while (text[end - 1] == u'0')
        --end;
    if (text[end - 1] == u'.')
        --end;
    text.truncate(end);
    return text;
}

Currency Currency::round(int decimals, RoundingMode mode) const
{
    if (decimals >= 4)
        return *this;
    decimals = std::max(decimals, -14);
    const int64_t factor = Pow10[4 - decimals];
    return fromRaw(narrow(divRound(m_raw, factor, mode) * factor, "arredondamento"));
}

Currency Currency::mul(Currency other, RoundingMode mode) const
{
    return fromRaw(narrow(divRound(Int128(m_raw) * other.m_raw, Scale, mode), "multiplicação"));
}

Currency Currency::div(Currency divisor, RoundingMode mode) const
{
    if (divisor.m_raw == 0)
        throw CurrencyDivisionByZero(QStringLiteral("Divisão de valor monetário por zero"));
    return fromRaw(narrow(divRound(Int128(m_raw) * Scale, divisor.m_raw, mode), "divisão"));
}

Currency Currency::div(int64_t divisor, RoundingMode mode) const
{
    if (divisor == 0)
        throw CurrencyDivisionByZero(QStringLiteral("Divisão de valor monetário por zero"));
    return fromRaw(narrow(divRound(m_raw, divisor, mode), "divisão"));
}

Currency Currency::mulDiv(Currency factor, Currency divisor, RoundingMode mode) const
{
    if (divisor.m_raw == 0)
        throw CurrencyDivisionByZero(QStringLiteral("Divisão de valor monetário por zero"));
    return fromRaw(narrow(divRound(Int128(m_raw) * factor.m_raw, divisor.m_raw, mode), "multiplicação"));
}

Currency Currency::mulInt(int64_t n) const
{
    return fromRaw(narrow(Int128(m_raw) * n, "multiplicação"));
}

Currency Currency::operator-() const
{
    if (m_raw == std::numeric_limits<int64_t>::min())
        overflow("negação");
    return fromRaw(-m_raw);
}

Currency &Currency::operator+=(Currency other)
{
    if (__builtin_add_overflow(m_raw, other.m_raw, &m_raw))
        overflow("soma");
    return *this;
}

Currency &Currency::operator-=(Currency other)
{
    if (__builtin_sub_overflow(m_raw, other.m_raw, &m_raw))
        overflow("subtração");
    return *this;
}

Currency ScaledInt::toCurrency(RoundingMode mode) const
{
    checkScale(scale);
    return Currency::fromRaw(rescale(value, scale, 4, mode));
}

ScaledInt ScaledInt::fromCurrency(Currency c, int scale, RoundingMode mode)
{
    checkScale(scale);
    return {rescale(c.raw(), 4, scale, mode), scale};
}

double ScaledInt::toDouble() const
{
    checkScale(scale);
    return double(value) / double(Pow10[scale]);
}

ScaledInt ScaledInt::fromDouble(double v, int scale, RoundingMode mode)
{
    checkScale(scale);
    if (!std::isfinite(v))
        overflow("valor não numérico");
    DecimalDigits d = DecimalDigits::fromDouble(v);
    d.round(scale, mode);
    const auto scaled = d.toScaled(scale);
    if (!scaled)
        overflow("conversão");
    return {*scaled, scale};
}

ScaledInt ScaledInt::rescaled(int newScale, RoundingMode mode) const
{
    checkScale(scale);
    checkScale(newScale);
    return {rescale(value, scale, newScale, mode), newScale};
}

QString ScaledInt::toString() const
{
    checkScale(scale);
    const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    QString digits = QString::number(magnitude);
    if (digits.size() <= scale)
        digits.prepend(QString(scale + 1 - digits.size(), u'0'));
    if (scale > 0)
        digits.insert(digits.size() - scale, u'.');
    if (value < 0)
        digits.prepend(u'-');
    return digits;
}

bool operator==(const ScaledInt &a, const ScaledInt &b)
{
    checkScale(a.scale);
    checkScale(b.scale);
    const int scale = std::max(a.scale, b.scale);
    return Int128(a.value) * Pow10[scale - a.scale] == Int128(b.value) * Pow10[scale - b.scale];
}

} // namespace nx::rtl
