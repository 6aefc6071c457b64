#include "platform/db/ValueText.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"

#include <limits>
#include <string>

namespace nx::db::text {

namespace {

const qint64 kZeroDateJd = QDate(1899, 12, 30).toJulianDay();

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// Digits of a decimal text rounded half away from zero to `scale` places.
bool parseScaled(QStringView s, int scale, qint64 &out)
{
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
        negative = s[0] == u'-';
        s = s.mid(1);
    }
    quint64 value = 0;
    int places = -1; // -1 until the point
    bool any = false, roundUp = false;
    const quint64 limit = quint64(std::numeric_limits<qint64>::max());
    for (QChar c : s) {
        if (c == u'.') {
            if (places >= 0)
                return false;
            places = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        any = true;
        if (places >= 0 && places >= scale) {
            if (places == scale)
                roundUp = c >= u'5';
            ++places;
            continue;
        }
        if (value > (limit - 9) / 10)
            return false;
        value = value * 10 + quint64(c.unicode() - '0');
        if (places >= 0)
            ++places;
    }
    if (!any)
        return false;
    for (int k = std::max(places, 0); k < scale; ++k) {
        if (value > limit / 10)
            return false;
        value *= 10;
    }
    if (roundUp)
        ++value;
    if (value > limit)
        return false;
    out = negative ? -qint64(value) : qint64(value);
    return true;
}

} // namespace

qint64 stampOf(QDate date, QTime time)
{
    return date.toJulianDay() * kMsPerDay + (time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

QDate stampDate(qint64 stamp) { return QDate::fromJulianDay(floorDiv(stamp, kMsPerDay)); }

QTime stampTime(qint64 stamp)
{
    return QTime::fromMSecsSinceStartOfDay(int(stamp - floorDiv(stamp, kMsPerDay) * kMsPerDay));
}

QDate zeroDate() { return QDate::fromJulianDay(kZeroDateJd); }

double stampToDays(qint64 stamp) { return nx::rtl::fromDateTime(QDateTime(stampDate(stamp), stampTime(stamp))); }

qint64 daysToStamp(double days)
{
    const QDateTime dt = nx::rtl::toDateTime(days);
    return stampOf(dt.date(), dt.time());
}

QString floatToStr(double value) { return nx::rtl::FloatToStr(value); }

bool tryStrToFloat(const QString &text, double &out) { return nx::rtl::TryStrToFloat(text, out); }

bool tryStrToInt(const QString &text, qint64 &out) { return nx::rtl::TryStrToInt64(text, out); }

QString scaledToStr(qint64 value, int scale)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? quint64(0) - quint64(value) : quint64(value));
    if (int(digits.size()) <= scale)
        digits.insert(0, scale - digits.size() + 1, '0');
    std::string integer = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    QString s = negative ? QStringLiteral("-") : QString();
    s += QString::fromStdString(integer);
    if (!fraction.empty())
        s += u',' + QString::fromStdString(fraction);
    return s;
}

double scaledToDouble(qint64 value, int scale) { return double(value) / double(pow10(scale)); }

bool tryStrToScaled(const QString &text, int scale, qint64 &out, bool pointIsDecimal)
{
    QString s = text.trimmed();
    if (pointIsDecimal ? s.contains(u',') : s.contains(u'.'))
        return false;
    s.replace(u',', u'.');
    return parseScaled(s, scale, out);
}

bool tryDoubleToScaled(double value, int scale, qint64 &out)
{
    try {
        out = nx::rtl::ScaledInt::fromDouble(value, scale).value;
        return true;
    } catch (const nx::rtl::CurrencyOverflow &) {
        return false;
    }
}

bool tryRescale(qint64 value, int fromScale, int toScale, qint64 &out)
{
    try {
        out = nx::rtl::ScaledInt{value, fromScale}.rescaled(toScale).value;
        return true;
    } catch (const nx::rtl::CurrencyOverflow &) {
        return false;
    }
}

QString dateToStr(QDate date) { return pad(date.day(), 2) + u'/' + pad(date.month(), 2) + u'/' + pad(date.year(), 4); }

QString timeToStr(QTime time)
{
    return pad(time.hour(), 2) + u':' + pad(time.minute(), 2) + u':' + pad(time.second(), 2);
}

QString dateTimeToStr(qint64 stamp)
{
    const QTime t = stampTime(stamp);
    QString s = dateToStr(stampDate(stamp));
    if (t.msecsSinceStartOfDay() != 0)
        s += u' ' + timeToStr(t);
    return s;
}

bool tryStrToTime(const QString &text, QTime &out)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    bool ok1 = false, ok2 = false, ok3 = true;
    const int h = parts[0].toInt(&ok1);
    const int m = parts[1].toInt(&ok2);
    int sec = 0, ms = 0;
    if (parts.size() == 3) {
        const QStringList secParts = parts[2].split(u'.');
        sec = secParts[0].toInt(&ok3);
        if (ok3 && secParts.size() == 2)
            ms = secParts[1].leftJustified(3, u'0').left(3).toInt(&ok3);
    }
    if (!ok1 || !ok2 || !ok3)
        return false;
    out = QTime(h, m, sec, ms);
    return out.isValid();
}

bool tryStrToDateTime(const QString &text, qint64 &stamp)
{
    QDateTime dt;
    if (nx::rtl::TryStrToDateTime(text, dt)) {
        stamp = stampOf(dt.date(), dt.time());
        return true;
    }
    QTime t;
    if (tryStrToTime(text, t)) {
        stamp = stampOf(zeroDate(), t);
        return true;
    }
    return false;
}

QString formatFloat(const QString &mask, double value) { return nx::rtl::FormatFloat(mask, value); }

QString formatScaled(const QString &mask, qint64 value, int scale)
{
    if (mask.isEmpty())
        return scaledToStr(value, scale);
    qint64 raw = 0;
    if (scale <= 4 && tryRescale(value, scale, 4, raw))
        return nx::rtl::FormatFloat(mask, nx::rtl::Currency::fromRaw(raw));
    return nx::rtl::FormatFloat(mask, scaledToDouble(value, scale));
}

QString formatDateTime(const QString &mask, qint64 stamp)
{
    if (mask.isEmpty())
        return dateTimeToStr(stamp);
    return nx::rtl::FormatDateTime(mask, QDateTime(stampDate(stamp), stampTime(stamp)));
}

} // namespace nx::db::text
