#pragma once
// Text forms of field values in the pt-BR settings the program runs with:
// decimal comma, no thousands separator when parsing, dates dd/mm/yyyy.
//
// formatFloat and formatDateTime serve display and edit formats; they are
// the only place the dataset formats with a mask, so they can hand over to
// the run-time library's formatting routines without touching the fields.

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
// Days since the zero date, with the time as the fraction (the original's
// date-time number).
double stampToDays(qint64 stamp);
qint64 daysToStamp(double days);

QString floatToStr(double value);                   // 15 significant digits, "1,5", "1E20"
bool tryStrToFloat(const QString &text, double &out); // "1,5", "-2", "1E3"
bool tryStrToInt(const QString &text, qint64 &out);

// Scaled integers (currency with 4 places, numerics with their scale).
QString scaledToStr(qint64 value, int scale);        // trailing zeros dropped: "1234,5"
double scaledToDouble(qint64 value, int scale);
// Parse a decimal text (comma decimal; a point is accepted when the text has
// no comma) and round it half away from zero to the scale. False when the
// text is no number or the value does not fit.
bool tryStrToScaled(const QString &text, int scale, qint64 &out);
// The decimal a person reads for the double (its shortest exact form),
// rounded half away from zero to the scale.
bool tryDoubleToScaled(double value, int scale, qint64 &out);
bool tryRescale(qint64 value, int fromScale, int toScale, qint64 &out);

QString dateToStr(QDate date);                       // dd/mm/yyyy
QString timeToStr(QTime time);                       // hh:nn:ss
QString dateTimeToStr(qint64 stamp);                 // time left out at midnight
bool tryStrToDate(const QString &text, QDate &out);  // dd/mm/yyyy, dd/mm/yy, yyyy-mm-dd
bool tryStrToTime(const QString &text, QTime &out);  // hh:nn[:ss[.zzz]]
bool tryStrToDateTime(const QString &text, qint64 &stamp);

// Display masks in the original's syntax: "0", "#", "." decimal point, ","
// thousands, ';' sections (positive;negative;zero), quoted literals. The
// value is given as a decimal so money is formatted exactly.
QString formatFloat(const QString &mask, double value);
QString formatScaled(const QString &mask, qint64 value, int scale);
// "dd/mm/yyyy hh:nn:ss" style masks; "c" is the short date and long time.
QString formatDateTime(const QString &mask, qint64 stamp);

} // namespace nx::db::text
