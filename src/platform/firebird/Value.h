#pragma once
// A database value: null, boolean, integers, NUMERIC/DECIMAL as a scaled
// integer, floating point, DATE, TIME, TIMESTAMP, text and bytes. Text BLOBs
// come back as text, binary BLOBs as bytes. A TIMESTAMP is held as the date
// and the time of day the server stores, never as an instant in local time.
//
// Conversions between kinds follow what the server itself accepts: "12"
// becomes an integer, 12 becomes NUMERIC 12.00, a date becomes a timestamp
// at midnight. A conversion that cannot be done raises DatabaseError.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>
#include <variant>

namespace nx::fb {

// An exact decimal number: value / 10^scale. `scale` counts the digits after
// the decimal point (NUMERIC(15,2) holds 1234.50 as {123450, 2}).
struct Decimal {
    qint64 value = 0;
    int scale = 0;

    static constexpr int kMaxScale = 18;

    double toDouble() const;
    // Plain text with '.' as the decimal point and exactly `scale` decimals.
    QString toString() const;
    // Same value at another scale; more decimals than wanted are rounded
    // half away from zero. Empty when the result does not fit 64 bits.
    std::optional<Decimal> rescaled(int newScale) const;
    // Parses "-1234.5" or "-1234,5" (either point or comma, no grouping).
    static std::optional<Decimal> parse(QStringView text);
    static std::optional<Decimal> fromDouble(double value, int scale);

    // Numeric comparison across scales.
    friend bool operator==(const Decimal &a, const Decimal &b);
};

// A TIMESTAMP as the database keeps it: a date and a time of day, without a
// time zone. Nothing converts it to or from local time on its way between
// the server and a dataset field, so a time that a daylight-saving change
// skips (00:30 on the morning the clocks jump from 00:00 to 01:00) is kept.
struct Timestamp {
    QDate date;
    QTime time;

    bool isValid() const { return date.isValid() && time.isValid(); }
    // The local QDateTime, for callers that want one: a skipped time is
    // moved the way QDateTime moves it.
    QDateTime toDateTime() const { return QDateTime(date, time); }
    friend bool operator==(const Timestamp &a, const Timestamp &b) { return a.date == b.date && a.time == b.time; }
};

class Value {
public:
    enum class Type { Null, Bool, Int16, Int32, Int64, Decimal, Float, Double, Date, Time, DateTime, String, Bytes };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_data(v) {}
    Value(qint16 v) : m_data(v) {}
    Value(int v) : m_data(qint32(v)) {}
    Value(long v) : m_data(qint64(v)) {}
    Value(long long v) : m_data(qint64(v)) {}
    Value(unsigned v) : m_data(qint64(v)) {}
    Value(Decimal v) : m_data(v) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(const QDate &v) : m_data(v) {}
    Value(const QTime &v) : m_data(v) {}
    Value(const QDateTime &v) : m_data(Timestamp{v.date(), v.time()}) {}
    Value(const Timestamp &v) : m_data(v) {}
    Value(const QString &v) : m_data(v) {}
    Value(QString &&v) : m_data(std::move(v)) {}
    Value(const char *utf8) : m_data(QString::fromUtf8(utf8)) {}
    Value(const QByteArray &v) : m_data(v) {}

    Type type() const { return Type(m_data.index()); }
    bool isNull() const { return m_data.index() == 0; }
    // Name of the kind, for messages ("INTEGER", "TEXTO", ...).
    static QString typeName(Type type);

    bool toBool() const;
    qint64 toInt64() const;
    int toInt() const;
    double toDouble() const;
    // The value at exactly `scale` decimals (rounded half away from zero).
    Decimal toDecimal(int scale) const;
    // The value with the scale it has (integers get scale 0).
    Decimal toDecimal() const;
    QDate toDate() const;
    QTime toTime() const;
    QDateTime toDateTime() const;
    // Date and time without any time-zone conversion; a DATE gives midnight.
    Timestamp toTimestamp() const;
    // Text of any kind; null gives an empty string. Numbers use '.', dates
    // ISO 8601.
    QString toString() const;
    QByteArray toBytes() const;

    // Direct access when the kind is known.
    template <typename T>
    const T *getIf() const
    {
        return std::get_if<T>(&m_data);
    }

    friend bool operator==(const Value &a, const Value &b) { return a.m_data == b.m_data; }

private:
    [[noreturn]] void conversionError(const QString &target) const;

    std::variant<std::monostate, bool, qint16, qint32, qint64, Decimal, float, double, QDate, QTime, Timestamp,
                 QString, QByteArray>
        m_data;
};

} // namespace nx::fb
