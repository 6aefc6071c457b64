#pragma once
// The original run-time's day-number dates and the month arithmetic the
// rules use.
//
// TDateTime counts days since 30/12/1899 00:00; its fraction is the time of
// day. Before that day the whole part still counts days back and the
// fraction is still the time of day, taken positively: -1.25 is 29/12/1899
// 06:00, not 28/12 18:00. Times are kept to the millisecond. The date and
// time are wall-clock values, with no time zone.

#include <QDate>
#include <QDateTime>

namespace nx::rtl {

using TDateTime = double;

// An invalid QDateTime/QDate converts to 0, the run-time's empty date.
QDateTime toDateTime(TDateTime value);
TDateTime fromDateTime(const QDateTime &dateTime);
TDateTime fromDate(QDate date);

// Raises EConvertError for a day, month or year that makes no date.
QDate EncodeDate(int year, int month, int day);

// Adds months, clamping the day to the end of a shorter month
// (31/01 + 1 month = 28/02 or 29/02).
QDate IncMonth(QDate date, int months = 1);
QDateTime IncMonth(const QDateTime &dateTime, int months = 1);

// Whole days between two moments, in either order; a part day does not count.
qint64 DaysBetween(QDate a, QDate b);
qint64 DaysBetween(const QDateTime &a, const QDateTime &b);

QDate StartOfTheMonth(QDate date);
QDate EndOfTheMonth(QDate date);
// First day at 00:00:00.000 and last day at 23:59:59.999, as the run-time gives them.
QDateTime StartOfTheMonth(const QDateTime &dateTime);
QDateTime EndOfTheMonth(const QDateTime &dateTime);

} // namespace nx::rtl
