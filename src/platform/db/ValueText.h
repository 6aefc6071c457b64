#pragma once
// Text forms of field values in the pt-BR settings the program runs with
// (decimal comma, dates dd/mm/yyyy), on top of the run-time's formatting,
// plus the date stamps and scaled numbers the rows keep.

#include <QDate>
#include <QString>
#include <QTime>

namespace nx::db::text {

// Dates, times and date-times are kept as one count of milliseconds: the
// Julian day times a day's milliseconds plus the time of day. A time alone
// sits on the zero date of the original platform, 30/12/1899.
constexpr qint64 kMsPerDay = 86400000;
qint64 stampOf(QDate date, QTime time = QTime(0, 0));
QDate stampDate(qint64 stamp);
QTime stampTime(qint64 stamp);
QDate zeroDate();
// The original's date-time number (days since the zero date, time as the
// fraction) and back.
double stampToDays(qint64 stamp);
qint64 daysToStamp(double days);

QString floatToStr(double value);                     // "1,5", "1E20"
bool tryStrToFloat(const QString &text, double &out); // "1,5", "-2", "1E3"
bool tryStrToInt(const QString &text, qint64 &out);

// Scaled integers (currency with 4 places, numerics with their scale).
QString scaledToStr(qint64 value, int scale);         // only the decimals needed: "1234,5"
double scaledToDouble(qint64 value, int scale);
// A decimal text rounded half away from zero to the scale. Typed values
// (pointIsDecimal false) take the comma only; texts written for code, as in
// filters, take a point. False when no number or out of range.
bool tryStrToScaled(const QString &text, int scale, qint64 &out, bool pointIsDecimal = false);
bool tryDoubleToScaled(double value, int scale, qint64 &out);
bool tryRescale(qint64 value, int fromScale, int toScale, qint64 &out);

QString dateToStr(QDate date);                        // dd/mm/yyyy
QString timeToStr(QTime time);                        // hh:nn:ss
QString dateTimeToStr(qint64 stamp);                  // time left out at midnight
bool tryStrToTime(const QString &text, QTime &out);   // hh:nn[:ss[.zzz]]
bool tryStrToDateTime(const QString &text, qint64 &stamp); // a date with or without time, or a time

// Display masks in the original's syntax ("#,##0.00", "dd/mm/yyyy").
QString formatFloat(const QString &mask, double value);
QString formatScaled(const QString &mask, qint64 value, int scale);
QString formatDateTime(const QString &mask, qint64 stamp);

} // namespace nx::db::text
