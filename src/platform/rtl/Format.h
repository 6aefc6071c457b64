#pragma once
// Number and date formatting and parsing of the original run-time, with the
// program's Brazilian settings: decimal ",", thousands ".", dates "/", times
// ":", short date dd/mm/yyyy, long time hh:nn:ss, names in lower case.
//
// Number masks (FormatFloat, FormatCurr): "0" a digit always shown, "#" a
// digit shown only when significant, "." the decimal point (the first one),
// "," anywhere turns on thousands separators, '...' and "..." literal text,
// any other character literal. Up to three sections "positive;negative;zero";
// the negative section prints no sign of its own, an empty section falls back
// to the first, and a value that rounds to zero uses the zero section (or the
// first, without a minus sign). The value rounds half away from zero to the
// count of placeholders after the point; digits beyond the placeholders
// before the point are all printed at the first one. A double is read with
// 15 significant digits (see Currency.h). An empty mask prints as FloatToStr.
// Scientific masks ("0.00E+00") are not supported: the E prints as text.
//
// Date masks (FormatDateTime), letters in either case: d dd ddd dddd ddddd
// dddddd, m mm mmm mmmm (m and mm right after an h are minutes), yy yyyy,
// h hh, n nn, s ss, z zzz, t tt, c, am/pm and a/p (12-hour clock for an h
// they follow), "/" and ":" separators, quoted literals. An empty mask is "c".

#include "platform/rtl/ConvertError.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace nx::rtl {

QString FormatFloat(const QString &mask, double value);
QString FormatFloat(const QString &mask, Currency value);
QString FormatCurr(const QString &mask, Currency value);

// Empty text for an invalid date.
QString FormatDateTime(const QString &mask, const QDateTime &value);
QString FormatDateTime(const QString &mask, QDate value);
QString FormatDateTime(const QString &mask, TDateTime value);

enum class FloatFormat { General, Fixed, Number };

// Shortest text of the value read with 15 significant digits: "0,3",
// "1234,5", "1E20", "1,5E-7"; "NAN", "INF", "-INF".
QString FloatToStr(double value);
// General: `precision` significant digits; Fixed: `digits` decimals, no
// thousands separators; Number: the same with thousands separators.
QString FloatToStrF(double value, FloatFormat format, int precision, int digits);
// "12,5", "-0,0001", "3".
QString CurrToStr(Currency value);
QString IntToStr(qint64 value);

// Numbers typed with the program's settings: optional sign, digits with a
// comma as the decimal point, optional exponent, surrounding blanks; no
// thousands separators. The Str... forms raise EConvertError.
bool TryStrToFloat(const QString &text, double &value);
double StrToFloat(const QString &text);
double StrToFloatDef(const QString &text, double defaultValue);

// Integers: optional sign, decimal digits or hexadecimal after "$" or "0x",
// leading blanks; out of range is invalid.
bool TryStrToInt(const QString &text, int &value);
bool TryStrToInt64(const QString &text, qint64 &value);
int StrToInt(const QString &text);
int StrToIntDef(const QString &text, int defaultValue);
qint64 StrToInt64(const QString &text);
qint64 StrToInt64Def(const QString &text, qint64 defaultValue);

// Dates typed as d/m/y or d/m (this year); a year of one or two digits
// falls within the 100 years that start 50 years before this one.
bool TryStrToDate(const QString &text, QDate &value);
QDate StrToDate(const QString &text);
QDate StrToDateDef(const QString &text, QDate defaultValue);
// A date, optionally followed by h:n[:s[.z]].
bool TryStrToDateTime(const QString &text, QDateTime &value);
QDateTime StrToDateTime(const QString &text);

} // namespace nx::rtl
