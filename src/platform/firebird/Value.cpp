#include "platform/firebird/Value.h"

#include "platform/firebird/DatabaseError.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

namespace nx::fb {

namespace {

constexpr qint64 kPow10[] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL,
};

bool validScale(int scale)
{
    return scale >= 0 && scale <= Decimal::kMaxScale;
}

// Parses plain decimal text ("-12.345", "7,5", "1e3" is refused) into a
// value at exactly `scale` decimals, rounding half away from zero. A negative
// `scale` keeps the text's own number of decimals (at most kMaxScale).
template <typename Char>
std::optional<Decimal> parseDecimal(const Char *p, const Char *end, int scale)
{
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    while (end > p && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = (*p++ == '-');
    const Char *intBegin = p;
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    const Char *intEnd = p;
    const Char *fracBegin = p;
    const Char *fracEnd = p;
    if (p < end && (*p == '.' || *p == ',')) {
        fracBegin = ++p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        fracEnd = p;
    }
    if (p != end || (intBegin == intEnd && fracBegin == fracEnd))
        return std::nullopt;
    if (scale < 0)
        scale = int(std::min<std::ptrdiff_t>(fracEnd - fracBegin, Decimal::kMaxScale));
    if (!validScale(scale))
        return std::nullopt;

    // Accumulate as a negative number so that INT64_MIN fits.
    qint64 acc = 0;
    auto push = [&acc](int digit) {
        return !__builtin_mul_overflow(acc, qint64(10), &acc) && !__builtin_sub_overflow(acc, qint64(digit), &acc);
    };
    for (const Char *d = intBegin; d < intEnd; ++d)
        if (!push(int(*d - '0')))
            return std::nullopt;
    const Char *d = fracBegin;
    for (int i = 0; i < scale; ++i) {
        const int digit = d < fracEnd ? int(*d++ - '0') : 0;
        if (!push(digit))
            return std::nullopt;
    }
    if (d < fracEnd && *d >= '5' && __builtin_sub_overflow(acc, qint64(1), &acc))
        return std::nullopt;
    if (!negative) {
        if (acc == std::numeric_limits<qint64>::min())
            return std::nullopt;
        acc = -acc;
    }
    return Decimal{acc, scale};
}

std::optional<Decimal> parseDecimal(QStringView text, int scale)
{
    return parseDecimal(text.utf16(), text.utf16() + text.size(), scale);
}

std::optional<qint64> roundToInt64(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::round(v);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        return std::nullopt;
    return qint64(r);
}

// "yyyy-MM-dd" or "dd/MM/yyyy", nothing after it.
QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 10)
        return {};
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d;
}

QTime parseTime(const QString &text)
{
    const QString t = text.trimmed();
    QTime time = QTime::fromString(t, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QTime::fromString(t, QStringLiteral("HH:mm"));
    return time;
}

Timestamp parseTimestamp(const QString &text)
{
    QString t = text.trimmed();
    const QDate dateOnly = parseDate(t);
    if (dateOnly.isValid())
        return {dateOnly, QTime(0, 0)};
    const qsizetype sep = t.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    if (sep < 0)
        return {};
    const QDate date = parseDate(t.left(sep));
    const QTime time = parseTime(t.mid(sep + 1));
    if (!date.isValid() || !time.isValid())
        return {};
    return {date, time};
}

} // namespace

double Decimal::toDouble() const
{
    return validScale(scale) ? double(value) / double(kPow10[scale]) : 0.0;
}

QString Decimal::toString() const
{
    if (scale <= 0)
        return QString::number(value);
    // Work on the magnitude as unsigned so INT64_MIN has a magnitude too.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude).rightJustified(scale + 1, QLatin1Char('0'));
    digits.insert(digits.size() - scale, QLatin1Char('.'));
    if (value < 0)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

std::optional<Decimal> Decimal::rescaled(int newScale) const
{
    if (!validScale(scale) || !validScale(newScale))
        return std::nullopt;
    if (newScale >= scale) {
        qint64 out;
        if (__builtin_mul_overflow(value, kPow10[newScale - scale], &out))
            return std::nullopt;
        return Decimal{out, newScale};
    }
    const qint64 p = kPow10[scale - newScale];
    qint64 q = value / p;
    const qint64 r = value % p;
    if ((r < 0 ? -r : r) * 2 >= p)
        q += value < 0 ? -1 : 1;
    return Decimal{q, newScale};
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    return parseDecimal(text, -1);
}

std::optional<Decimal> Decimal::fromDouble(double v, int scale)
{
    if (!std::isfinite(v) || !validScale(scale))
        return std::nullopt;
    // The shortest text that reads back as the same double: 1.005 is rounded
    // as the 1.005 the caller wrote, not as 1.00499999999999989...
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc())
        return std::nullopt;
    return parseDecimal<char>(buf, res.ptr, scale);
}

bool operator==(const Decimal &a, const Decimal &b)
{
    const int scale = std::max(a.scale, b.scale);
    const auto x = a.rescaled(scale);
    const auto y = b.rescaled(scale);
    if (x && y)
        return x->value == y->value;
    return a.value == b.value && a.scale == b.scale;
}

QString Value::typeName(Type type)
{
    switch (type) {
    case Type::Null: return QStringLiteral("NULL");
    case Type::Bool: return QStringLiteral("BOOLEAN");
    case Type::Int16: return QStringLiteral("SMALLINT");
    case Type::Int32: return QStringLiteral("INTEGER");
    case Type::Int64: return QStringLiteral("BIGINT");
    case Type::Decimal: return QStringLiteral("NUMERIC");
    case Type::Float: return QStringLiteral("FLOAT");
    case Type::Double: return QStringLiteral("DOUBLE PRECISION");
    case Type::Date: return QStringLiteral("DATE");
    case Type::Time: return QStringLiteral("TIME");
    case Type::DateTime: return QStringLiteral("TIMESTAMP");
    case Type::String: return QStringLiteral("texto");
    case Type::Bytes: return QStringLiteral("binário");
    }
    return {};
}

void Value::conversionError(const QString &target) const
{
    QString shown = type() == Type::Bytes ? QStringLiteral("%1 bytes").arg(toBytes().size()) : toString();
    if (shown.size() > 60)
        shown = shown.left(57) + QStringLiteral("...");
    throw DatabaseError(QStringLiteral("Não é possível converter o valor \"%1\" (%2) em %3.")
                            .arg(shown, typeName(type()), target));
}

bool Value::toBool() const
{
    switch (type()) {
    case Type::Null: return false;
    case Type::Bool: return std::get<bool>(m_data);
    case Type::Int16:
    case Type::Int32:
    case Type::Int64: return toInt64() != 0;
    case Type::String: {
        const QString t = std::get<QString>(m_data).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
            return false;
        break;
    }
    default: break;
    }
    conversionError(QStringLiteral("BOOLEAN"));
}

qint64 Value::toInt64() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Bool: return std::get<bool>(m_data) ? 1 : 0;
    case Type::Int16: return std::get<qint16>(m_data);
    case Type::Int32: return std::get<qint32>(m_data);
    case Type::Int64: return std::get<qint64>(m_data);
    case Type::Decimal:
        if (const auto d = std::get<Decimal>(m_data).rescaled(0))
            return d->value;
        break;
    case Type::Float:
    case Type::Double:
        if (const auto v = roundToInt64(toDouble()))
            return *v;
        break;
    case Type::String:
        if (const auto d = parseDecimal(std::get<QString>(m_data), 0))
            return d->value;
        break;
    default: break;
    }
    conversionError(QStringLiteral("BIGINT"));
}

int Value::toInt() const
{
    const qint64 v = toInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        conversionError(QStringLiteral("INTEGER"));
    return int(v);
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Null: return 0.0;
    case Type::Float: return std::get<float>(m_data);
    case Type::Double: return std::get<double>(m_data);
    case Type::Decimal: return std::get<Decimal>(m_data).toDouble();
    case Type::Bool:
    case Type::Int16:
    case Type::Int32:
    case Type::Int64: return double(toInt64());
    case Type::String: {
        QString t = std::get<QString>(m_data).trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok)
            return v;
        break;
    }
    default: break;
    }
    conversionError(QStringLiteral("DOUBLE PRECISION"));
}

Decimal Value::toDecimal() const
{
    switch (type()) {
    case Type::Decimal: return std::get<Decimal>(m_data);
    case Type::Float:
    case Type::Double: return toDecimal(Decimal::kMaxScale / 2);
    case Type::String:
        if (const auto d = Decimal::parse(std::get<QString>(m_data)))
            return *d;
        conversionError(QStringLiteral("NUMERIC"));
    default: return Decimal{toInt64(), 0};
    }
}

Decimal Value::toDecimal(int scale) const
{
    std::optional<Decimal> d;
    switch (type()) {
    case Type::Null: return Decimal{0, scale};
    case Type::Decimal: d = std::get<Decimal>(m_data).rescaled(scale); break;
    case Type::Float:
    case Type::Double: d = Decimal::fromDouble(toDouble(), scale); break;
    case Type::String: d = parseDecimal(std::get<QString>(m_data), scale); break;
    case Type::Bool:
    case Type::Int16:
    case Type::Int32:
    case Type::Int64: d = Decimal{toInt64(), 0}.rescaled(scale); break;
    default: break;
    }
    if (!d)
        conversionError(QStringLiteral("NUMERIC com %1 decimais").arg(scale));
    return *d;
}

QDate Value::toDate() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Date: return std::get<QDate>(m_data);
    case Type::DateTime: return std::get<Timestamp>(m_data).date;
    case Type::String: {
        const QDate d = parseDate(std::get<QString>(m_data));
        if (d.isValid())
            return d;
        const Timestamp ts = parseTimestamp(std::get<QString>(m_data));
        if (ts.isValid())
            return ts.date;
        break;
    }
    default: break;
    }
    conversionError(QStringLiteral("DATE"));
}

QTime Value::toTime() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Time: return std::get<QTime>(m_data);
    case Type::DateTime: return std::get<Timestamp>(m_data).time;
    case Type::String: {
        const QTime t = parseTime(std::get<QString>(m_data));
        if (t.isValid())
            return t;
        break;
    }
    default: break;
    }
    conversionError(QStringLiteral("TIME"));
}

Timestamp Value::toTimestamp() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::DateTime: return std::get<Timestamp>(m_data);
    case Type::Date: return {std::get<QDate>(m_data), QTime(0, 0)};
    case Type::String: {
        const Timestamp ts = parseTimestamp(std::get<QString>(m_data));
        if (ts.isValid())
            return ts;
        break;
    }
    default: break;
    }
    conversionError(QStringLiteral("TIMESTAMP"));
}

QDateTime Value::toDateTime() const
{
    return isNull() ? QDateTime() : toTimestamp().toDateTime();
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Bool: return std::get<bool>(m_data) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Type::Int16:
    case Type::Int32:
    case Type::Int64: return QString::number(toInt64());
    case Type::Decimal: return std::get<Decimal>(m_data).toString();
    case Type::Float: return QString::number(double(std::get<float>(m_data)), 'g', 7);
    case Type::Double: return QString::number(std::get<double>(m_data), 'g', QLocale::FloatingPointShortest);
    case Type::Date: return std::get<QDate>(m_data).toString(Qt::ISODate);
    case Type::Time: return std::get<QTime>(m_data).toString(Qt::ISODateWithMs);
    case Type::DateTime: {
        const Timestamp &ts = std::get<Timestamp>(m_data);
        return ts.date.toString(QStringLiteral("yyyy-MM-dd ")) + ts.time.toString(QStringLiteral("HH:mm:ss.zzz"));
    }
    case Type::String: return std::get<QString>(m_data);
    case Type::Bytes: return QString::fromLatin1(std::get<QByteArray>(m_data));
    }
    return {};
}

QByteArray Value::toBytes() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Bytes: return std::get<QByteArray>(m_data);
    default: return toString().toUtf8();
    }
}

} // namespace nx::fb
