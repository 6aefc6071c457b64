#include "platform/rtl/DateUtils.h"

#include "platform/rtl/ConvertError.h"

#include <cmath>

namespace nx::rtl {

namespace {

constexpr qint64 MsecsPerDay = 86400000;

QDate epoch()
{
    return QDate(1899, 12, 30);
}

} // namespace

QDateTime toDateTime(TDateTime value)
{
    if (!std::isfinite(value))
        return {};
    const double days = std::trunc(value);
    qint64 msecs = std::llround(std::fabs(value - days) * MsecsPerDay);
    QDate date = epoch().addDays(qint64(days));
    if (msecs >= MsecsPerDay) { // a fraction that rounds up to midnight
        date = date.addDays(1);
        msecs -= MsecsPerDay;
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

TDateTime fromDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const qint64 days = epoch().daysTo(dateTime.date());
    const double time = double(dateTime.time().msecsSinceStartOfDay()) / MsecsPerDay;
    return days >= 0 ? double(days) + time : double(days) - time;
}

TDateTime fromDate(QDate date)
{
    return date.isValid() ? double(epoch().daysTo(date)) : 0.0;
}

QDate EncodeDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1 || year > 9999)
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return date;
}

QDate IncMonth(QDate date, int months)
{
    return date.addMonths(months); // keeps the day, or the month's last one
}

QDateTime IncMonth(const QDateTime &dateTime, int months)
{
    return QDateTime(IncMonth(dateTime.date(), months), dateTime.time());
}

qint64 DaysBetween(QDate a, QDate b)
{
    return std::abs(a.daysTo(b));
}

qint64 DaysBetween(const QDateTime &a, const QDateTime &b)
{
    // From the wall-clock fields, so a daylight-saving change does not
    // shorten a day.
    const qint64 msecs = a.date().daysTo(b.date()) * MsecsPerDay + a.time().msecsTo(b.time());
    return std::abs(msecs) / MsecsPerDay;
}

QDate StartOfTheMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate EndOfTheMonth(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDateTime StartOfTheMonth(const QDateTime &dateTime)
{
    return QDateTime(StartOfTheMonth(dateTime.date()), QTime(0, 0));
}

QDateTime EndOfTheMonth(const QDateTime &dateTime)
{
    return QDateTime(EndOfTheMonth(dateTime.date()), QTime(23, 59, 59, 999));
}

} // namespace nx::rtl
