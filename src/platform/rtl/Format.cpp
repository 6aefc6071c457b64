#include "platform/rtl/Format.h"

#include "platform/rtl/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace nx::rtl {

using detail::DecimalDigits;

namespace {

constexpr QChar DecimalSeparator = u',';
constexpr QChar ThousandSeparator = u'.';

bool isQuote(QChar c)
{
    return c == u'\'' || c == u'"';
}

// Index of the quote closing the one at `open`, or the end of the text.
qsizetype closingQuote(QStringView text, qsizetype open)
{
    const qsizetype close = text.indexOf(text[open], open + 1);
    return close < 0 ? text.size() : close;
}

// ---- numbers ---------------------------------------------------------------

struct Sections {
    QStringView part[3];
    int count = 0;

    bool usable(int i) const { return i < count && !part[i].isEmpty(); }
};

Sections splitSections(QStringView mask)
{
    Sections s;
    qsizetype start = 0;
    for (qsizetype i = 0; i < mask.size() && s.count < 2; ++i) {
        if (isQuote(mask[i])) {
            i = closingQuote(mask, i);
        } else if (mask[i] == u';') {
            s.part[s.count++] = mask.mid(start, i - start);
            start = i + 1;
        }
    }
    QStringView last = mask.mid(start);
    for (qsizetype i = 0; i < last.size(); ++i) { // a fourth section is ignored
        if (isQuote(last[i]))
            i = closingQuote(last, i);
        else if (last[i] == u';')
            last = last.left(i);
    }
    s.part[s.count++] = last;
    return s;
}

struct Layout {
    int intPlaceholders = 0;
    int fracPlaceholders = 0;
    int minInt = 0;  // digits from the first "0" before the point
    int minFrac = 0; // decimals up to the last "0" after the point
    bool thousands = false;
};

Layout scan(QStringView section)
{
    int digitCount = 0;
    int firstZero = -1;
    int lastZero = 0;
    int decimalIndex = -1;
    bool thousands = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        switch (section[i].unicode()) {
        case u'\'':
        case u'"':
            i = closingQuote(section, i);
            break;
        case u'0':
            if (firstZero < 0)
                firstZero = digitCount;
            lastZero = ++digitCount;
            break;
        case u'#':
            ++digitCount;
            break;
        case u'.':
            if (decimalIndex < 0)
                decimalIndex = digitCount;
            break;
        case u',':
            thousands = true;
            break;
        default:
            break;
        }
    }
    if (decimalIndex < 0)
        decimalIndex = digitCount;
    Layout l;
    l.intPlaceholders = decimalIndex;
    l.fracPlaceholders = digitCount - decimalIndex;
    l.minInt = firstZero >= 0 && firstZero < decimalIndex ? decimalIndex - firstZero : 0;
    l.minFrac = std::max(0, lastZero - decimalIndex);
    l.thousands = thousands;
    return l;
}

// Writes `d` (already rounded to the section's decimals) through the section.
void render(QStringView section, const Layout &l, const DecimalDigits &d, bool minus, QString &out)
{
    const int shownInt = std::max(std::max(d.point, 0), l.minInt);
    const int shownFrac = std::max(std::min(d.decimals(), l.fracPlaceholders), l.minFrac);
    int intEmitted = 0;
    int intSeen = 0;
    int fracSeen = 0;
    bool pointSeen = false;
    auto emitInt = [&](int n) {
        for (int k = 0; k < n; ++k) {
            out += QChar(char16_t(d.digitAt(shownInt - 1 - intEmitted)));
            const int remaining = shownInt - ++intEmitted;
            if (l.thousands && remaining > 0 && remaining % 3 == 0)
                out += ThousandSeparator;
        }
    };

    if (minus)
        out += u'-';
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        switch (c.unicode()) {
        case u'\'':
        case u'"': {
            const qsizetype close = closingQuote(section, i);
            out += section.mid(i + 1, close - i - 1);
            i = close;
            break;
        }
        case u'0':
        case u'#':
            if (!pointSeen) {
                // The first placeholder takes every digit the others cannot.
                const int placeholdersLeft = l.intPlaceholders - intSeen++;
                emitInt(std::max(0, shownInt - intEmitted - (placeholdersLeft - 1)));
            } else {
                if (fracSeen < shownFrac)
                    out += QChar(char16_t(d.digitAt(-1 - fracSeen)));
                ++fracSeen;
            }
            break;
        case u'.':
            if (!pointSeen) {
                pointSeen = true;
                if (l.intPlaceholders == 0)
                    emitInt(shownInt);
                if (shownFrac > 0)
                    out += DecimalSeparator;
            }
            break;
        case u',':
            break;
        default:
            out += c;
        }
    }
}

QString formatDigits(QStringView mask, const DecimalDigits &value)
{
    const Sections sections = splitSections(mask);
    int index = 0;
    if (value.isZero())
        index = sections.usable(2) ? 2 : 0;
    else if (value.negative)
        index = sections.usable(1) ? 1 : 0;
    Layout layout = scan(sections.part[index]);
    DecimalDigits rounded = value;
    rounded.round(layout.fracPlaceholders, RoundingMode::HalfAwayFromZero);
    if (rounded.isZero() && index != 2) {
        const int zeroIndex = sections.usable(2) ? 2 : 0;
        if (zeroIndex != index) {
            index = zeroIndex;
            layout = scan(sections.part[index]);
        }
    }
    QString out;
    out.reserve(mask.size() + 24);
    render(sections.part[index], layout, rounded, index == 0 && rounded.negative, out);
    return out;
}

// The shortest text: fixed while the integer digits fit the precision and the
// value is at least 0.00001, else d,dddE±x.
QString generalText(const DecimalDigits &d, int precision)
{
    if (d.isZero())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += u'-';
    if (d.point > precision || d.point < -4) {
        out += QChar(char16_t(d.digits[0]));
        if (d.count > 1) {
            out += DecimalSeparator;
            out += QLatin1StringView(d.digits + 1, d.count - 1);
        }
        out += u'E';
        out += QString::number(d.point - 1);
        return out;
    }
    if (d.point <= 0) {
        out += u'0';
        out += DecimalSeparator;
        out += QString(-d.point, u'0');
        out += QLatin1StringView(d.digits, d.count);
        return out;
    }
    for (int power = d.point - 1; power >= 0; --power)
        out += QChar(char16_t(d.digitAt(power)));
    if (d.count > d.point) {
        out += DecimalSeparator;
        out += QLatin1StringView(d.digits + d.point, d.count - d.point);
    }
    return out;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

[[noreturn]] void invalid(const char *what, const QString &text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// ---- dates -------------------------------------------------------------------

const char16_t *const LongMonthNames[12] = {
    u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho",
    u"julho", u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro",
};
const char16_t *const ShortMonthNames[12] = {
    u"jan", u"fev", u"mar", u"abr", u"mai", u"jun", u"jul", u"ago", u"set", u"out", u"nov", u"dez",
};
// Sunday first.
const char16_t *const LongDayNames[7] = {
    u"domingo", u"segunda-feira", u"terça-feira", u"quarta-feira", u"quinta-feira", u"sexta-feira", u"sábado",
};
const char16_t *const ShortDayNames[7] = {u"dom", u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb"};

constexpr QStringView ShortDateFormat = u"dd/mm/yyyy";
constexpr QStringView LongDateFormat = u"dddd, d' de 'mmmm' de 'yyyy";
constexpr QStringView ShortTimeFormat = u"hh:nn";
constexpr QStringView LongTimeFormat = u"hh:nn:ss";

// A non-negative number with at least `width` digits.
void appendNumber(QString &out, int value, int width)
{
    char16_t digits[12];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n < width)
        digits[n++] = u'0';
    while (n > 0)
        out += QChar(digits[--n]);
}

char16_t upper(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
}

bool startsWithNoCase(QStringView text, qsizetype at, QStringView word)
{
    return text.mid(at).startsWith(word, Qt::CaseInsensitive);
}

// Whether an am/pm marker follows, which puts the hours on a 12-hour clock.
bool twelveHourClock(QStringView mask, qsizetype from)
{
    for (qsizetype i = from; i < mask.size(); ++i) {
        if (isQuote(mask[i]))
            i = closingQuote(mask, i);
        else if (startsWithNoCase(mask, i, u"am/pm") || startsWithNoCase(mask, i, u"a/p"))
            return true;
    }
    return false;
}

void formatDateTime(QString &out, QStringView mask, QDate date, QTime time)
{
    char16_t lastToken = 0;
    qsizetype i = 0;
    while (i < mask.size()) {
        const QChar c = mask[i];
        if (isQuote(c)) {
            const qsizetype close = closingQuote(mask, i);
            out += mask.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        char16_t token = upper(c);
        if (token < u'A' || token > u'Z') {
            out += c; // "/" and ":" are the program's own separators already
            ++i;
            continue;
        }
        if (token == u'A') {
            lastToken = token;
            const bool pm = time.hour() >= 12;
            if (startsWithNoCase(mask, i, u"am/pm")) {
                out += mask.mid(i + (pm ? 3 : 0), 2);
                i += 5;
            } else if (startsWithNoCase(mask, i, u"a/p")) {
                out += mask[i + (pm ? 2 : 0)];
                i += 3;
            } else {
                out += c;
                ++i;
            }
            continue;
        }
        qsizetype count = 1;
        while (i + count < mask.size() && upper(mask[i + count]) == token)
            ++count;
        if (token == u'M' && lastToken == u'H' && count <= 2)
            token = u'N';
        lastToken = token;

        switch (token) {
        case u'Y':
            if (count <= 2)
                appendNumber(out, date.year() % 100, 2);
            else
                appendNumber(out, date.year(), 4);
            break;
        case u'M':
            if (count <= 2)
                appendNumber(out, date.month(), int(count));
            else
                out += QStringView(count == 3 ? ShortMonthNames[date.month() - 1] : LongMonthNames[date.month() - 1]);
            break;
        case u'D':
            switch (count) {
            case 1:
            case 2:
                appendNumber(out, date.day(), int(count));
                break;
            case 3:
                out += QStringView(ShortDayNames[date.dayOfWeek() % 7]);
                break;
            case 4:
                out += QStringView(LongDayNames[date.dayOfWeek() % 7]);
                break;
            case 5:
                formatDateTime(out, ShortDateFormat, date, time);
                break;
            default:
                formatDateTime(out, LongDateFormat, date, time);
            }
            break;
        case u'H': {
            int hour = time.hour();
            if (twelveHourClock(mask, i + count)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            appendNumber(out, hour, count == 1 ? 1 : 2);
            break;
        }
        case u'N':
            appendNumber(out, time.minute(), count == 1 ? 1 : 2);
            break;
        case u'S':
            appendNumber(out, time.second(), count == 1 ? 1 : 2);
            break;
        case u'Z':
            appendNumber(out, time.msec(), count >= 3 ? 3 : 1);
            break;
        case u'T':
            formatDateTime(out, count == 1 ? ShortTimeFormat : LongTimeFormat, date, time);
            break;
        case u'C':
            for (qsizetype k = 0; k < count; ++k) {
                formatDateTime(out, ShortDateFormat, date, time);
                if (time.msecsSinceStartOfDay() != 0) {
                    out += u' ';
                    formatDateTime(out, LongTimeFormat, date, time);
                }
            }
            break;
        default:
            out += mask.mid(i, count);
        }
        i += count;
    }
}

// Reads 1..maxDigits digits at pos.
bool readNumber(QStringView s, qsizetype &pos, int maxDigits, int &value, int *digits = nullptr)
{
    int n = 0;
    value = 0;
    while (pos < s.size() && n < maxDigits && isDigit(s[pos])) {
        value = value * 10 + (s[pos++].unicode() - '0');
        ++n;
    }
    if (digits)
        *digits = n;
    return n > 0;
}

bool readChar(QStringView s, qsizetype &pos, QChar c)
{
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

bool readDate(QStringView s, qsizetype &pos, QDate &date)
{
    int day = 0, month = 0, year = 0, yearDigits = 0;
    if (!readNumber(s, pos, 2, day) || !readChar(s, pos, u'/') || !readNumber(s, pos, 2, month))
        return false;
    const int thisYear = QDate::currentDate().year();
    if (readChar(s, pos, u'/')) {
        if (!readNumber(s, pos, 4, year, &yearDigits))
            return false;
        if (yearDigits <= 2) {
            const int centuryBase = thisYear - 50;
            year += centuryBase / 100 * 100;
            if (year < centuryBase)
                year += 100;
        }
    } else {
        year = thisYear;
    }
    date = QDate(year, month, day);
    return date.isValid() && year >= 1;
}

bool readTime(QStringView s, qsizetype &pos, QTime &time)
{
    int hour = 0, minute = 0, second = 0, msec = 0, msecDigits = 0;
    if (!readNumber(s, pos, 2, hour) || !readChar(s, pos, u':') || !readNumber(s, pos, 2, minute))
        return false;
    if (readChar(s, pos, u':')) {
        if (!readNumber(s, pos, 2, second))
            return false;
        if (readChar(s, pos, u'.') || readChar(s, pos, u',')) {
            if (!readNumber(s, pos, 3, msec, &msecDigits))
                return false;
            for (int k = msecDigits; k < 3; ++k)
                msec *= 10;
        }
    }
    time = QTime(hour, minute, second, msec);
    return time.isValid();
}

QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

} // namespace

// ---- numbers to text -----------------------------------------------------------

QString FormatFloat(const QString &mask, double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (mask.isEmpty() || std::fabs(value) >= 1e18)
        return FloatToStr(value);
    return formatDigits(mask, DecimalDigits::fromDouble(value));
}

QString FormatFloat(const QString &mask, Currency value)
{
    if (mask.isEmpty())
        return CurrToStr(value);
    return formatDigits(mask, DecimalDigits::fromScaled(value.raw(), 4));
}

QString FormatCurr(const QString &mask, Currency value)
{
    return FormatFloat(mask, value);
}

QString FloatToStr(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return generalText(DecimalDigits::fromDouble(value), detail::DoubleDigits);
}

QString FloatToStrF(double value, FloatFormat format, int precision, int digits)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    precision = std::clamp(precision, 1, detail::DoubleDigits);
    const DecimalDigits d = DecimalDigits::fromDouble(value, precision);
    if (format == FloatFormat::General || d.point > precision)
        return generalText(d, precision);
    digits = std::clamp(digits, 0, 18);
    QString mask = format == FloatFormat::Number ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (digits > 0)
        mask += u'.' + QString(digits, u'0');
    return formatDigits(mask, d);
}

QString CurrToStr(Currency value)
{
    return generalText(DecimalDigits::fromScaled(value.raw(), 4), detail::DoubleDigits);
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

// ---- text to numbers -----------------------------------------------------------

bool TryStrToFloat(const QString &text, double &value)
{
    const QStringView s = trimBlanks(text);
    // Rewritten in the C locale's form for from_chars, which rounds correctly.
    char buffer[128];
    qsizetype n = 0;
    qsizetype i = 0;
    auto put = [&](char c) {
        if (n >= qsizetype(sizeof buffer))
            return false;
        buffer[n++] = c;
        return true;
    };
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        if (s[i] == u'-')
            put('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        if (!put(char(s[i++].unicode())))
            return false;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == DecimalSeparator) {
        put('.');
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            if (!put(char(s[i++].unicode())))
                return false;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        put('e');
        ++i;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
            put(char(s[i++].unicode()));
        int exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            if (!put(char(s[i++].unicode())))
                return false;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    double parsed = 0;
    const auto result = std::from_chars(buffer, buffer + n, parsed);
    if (result.ec != std::errc() || result.ptr != buffer + n || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double StrToFloat(const QString &text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        invalid("floating point value", text);
    return value;
}

double StrToFloatDef(const QString &text, double defaultValue)
{
    double value = 0;
    return TryStrToFloat(text, value) ? value : defaultValue;
}

bool TryStrToInt64(const QString &text, qint64 &value)
{
    QStringView s(text);
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    int base = 10;
    if (i < s.size() && s[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return false;
    const uint64_t limit = uint64_t(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const char16_t u = upper(s[i]);
        const int digit = u >= u'0' && u <= u'9'                 ? u - u'0'
                          : base == 16 && u >= u'A' && u <= u'F' ? u - u'A' + 10
                                                                 : -1;
        if (digit < 0)
            return false;
        if (magnitude > (limit - uint64_t(digit)) / uint64_t(base))
            return false;
        magnitude = magnitude * uint64_t(base) + uint64_t(digit);
    }
    value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

bool TryStrToInt(const QString &text, int &value)
{
    qint64 wide = 0;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    value = int(wide);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        invalid("integer value", text);
    return value;
}

int StrToIntDef(const QString &text, int defaultValue)
{
    int value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

qint64 StrToInt64(const QString &text)
{
    qint64 value = 0;
    if (!TryStrToInt64(text, value))
        invalid("integer value", text);
    return value;
}

qint64 StrToInt64Def(const QString &text, qint64 defaultValue)
{
    qint64 value = 0;
    return TryStrToInt64(text, value) ? value : defaultValue;
}

// ---- dates ---------------------------------------------------------------------

QString FormatDateTime(const QString &mask, const QDateTime &value)
{
    if (!value.isValid())
        return {};
    QString out;
    out.reserve(mask.size() + 16);
    const QTime time = value.time().isValid() ? value.time() : QTime(0, 0);
    formatDateTime(out, mask.isEmpty() ? QStringView(u"c") : QStringView(mask), value.date(), time);
    return out;
}

QString FormatDateTime(const QString &mask, QDate value)
{
    return value.isValid() ? FormatDateTime(mask, QDateTime(value, QTime(0, 0))) : QString();
}

QString FormatDateTime(const QString &mask, TDateTime value)
{
    return FormatDateTime(mask, toDateTime(value));
}

bool TryStrToDate(const QString &text, QDate &value)
{
    const QStringView s = trimBlanks(text);
    qsizetype pos = 0;
    QDate date;
    if (!readDate(s, pos, date) || pos != s.size())
        return false;
    value = date;
    return true;
}

QDate StrToDate(const QString &text)
{
    QDate value;
    if (!TryStrToDate(text, value))
        invalid("date", text);
    return value;
}

QDate StrToDateDef(const QString &text, QDate defaultValue)
{
    QDate value;
    return TryStrToDate(text, value) ? value : defaultValue;
}

bool TryStrToDateTime(const QString &text, QDateTime &value)
{
    const QStringView s = trimBlanks(text);
    qsizetype pos = 0;
    QDate date;
    if (!readDate(s, pos, date))
        return false;
    QTime time(0, 0);
    if (pos < s.size()) {
        if (!isBlank(s[pos]))
            return false;
        while (pos < s.size() && isBlank(s[pos]))
            ++pos;
        if (!readTime(s, pos, time) || pos != s.size())
            return false;
    }
    value = QDateTime(date, time);
    return true;
}

QDateTime StrToDateTime(const QString &text)
{
    QDateTime value;
    if (!TryStrToDateTime(text, value))
        invalid("date and time", text);
    return value;
}

} // namespace nx::rtl
