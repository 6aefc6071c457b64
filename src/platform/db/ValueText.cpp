#include "platform/db/ValueText.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace nx::db::text {

namespace {

const qint64 kZeroDateJd = QDate(1899, 12, 30).toJulianDay();

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A decimal number as digit strings, for exact rounding and formatting.
struct Decimal {
    bool negative = false;
    std::string intDigits;  // no leading zeros; empty for zero
    std::string fracDigits; // no trailing zeros

    static Decimal fromDouble(double v)
    {
        char buf[400];
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        return parse(std::string_view(buf, res.ptr - buf));
    }
    static Decimal fromScaled(qint64 v, int scale)
    {
        Decimal d;
        d.negative = v < 0;
        // via unsigned to cope with the minimum value
        quint64 u = v < 0 ? quint64(0) - quint64(v) : quint64(v);
        std::string digits = std::to_string(u);
        if (int(digits.size()) <= scale)
            digits.insert(0, scale - digits.size() + 1, '0');
        d.intDigits = digits.substr(0, digits.size() - scale);
        d.fracDigits = digits.substr(digits.size() - scale);
        d.normalize();
        return d;
    }
    static Decimal parse(std::string_view s)
    {
        Decimal d;
        if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
            d.negative = s[0] == '-';
            s.remove_prefix(1);
        }
        auto dot = s.find('.');
        d.intDigits = std::string(s.substr(0, dot));
        if (dot != std::string_view::npos)
            d.fracDigits = std::string(s.substr(dot + 1));
        d.normalize();
        return d;
    }
    void normalize()
    {
        size_t i = 0;
        while (i < intDigits.size() && intDigits[i] == '0')
            ++i;
        intDigits.erase(0, i);
        while (!fracDigits.empty() && fracDigits.back() == '0')
            fracDigits.pop_back();
        if (isZero())
            negative = false;
    }
    bool isZero() const { return intDigits.empty() && fracDigits.empty(); }

    // Half away from zero.
    void roundTo(int places)
    {
        if (int(fracDigits.size()) <= places)
            return;
        const bool up = fracDigits[places] >= '5';
        fracDigits.resize(places);
        if (up) {
            std::string all = intDigits + fracDigits;
            int i = int(all.size()) - 1;
            while (i >= 0 && all[i] == '9')
                all[i--] = '0';
            if (i < 0)
                all.insert(all.begin(), '1');
            else
                ++all[i];
            intDigits = all.substr(0, all.size() - places);
            fracDigits = all.substr(all.size() - places);
        }
        normalize();
    }

    bool toScaled(int scale, qint64 &out) const
    {
        Decimal r = *this;
        r.roundTo(scale);
        std::string digits = r.intDigits + r.fracDigits;
        digits.append(scale - r.fracDigits.size(), '0');
        quint64 u = 0;
        for (char c : digits) {
            if (u > (std::numeric_limits<quint64>::max() - 9) / 10)
                return false;
            u = u * 10 + quint64(c - '0');
        }
        const quint64 limit = quint64(std::numeric_limits<qint64>::max());
        if (u > limit)
            return false;
        out = r.negative ? -qint64(u) : qint64(u);
        return true;
    }
};

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Splits a pt-BR date text into its numbers; false when it has no date shape.
bool parseDateParts(QStringView s, QDate &out)
{
    s = s.trimmed();
    int parts[3] = {0, 0, 0};
    int lens[3] = {0, 0, 0};
    int n = 0;
    QChar sep;
    for (QChar c : s) {
        if (isDigit(c)) {
            if (lens[n] >= 4)
                return false;
            parts[n] = parts[n] * 10 + (c.unicode() - '0');
            ++lens[n];
        } else if ((c == u'/' || c == u'-' || c == u'.') && n < 2 && lens[n] > 0 && (sep.isNull() || sep == c)) {
            sep = c;
            ++n;
        } else {
            return false;
        }
    }
    if (n != 2 || lens[2] == 0)
        return false;
    int d, m, y, yl;
    if (lens[0] == 4) { // yyyy-mm-dd
        y = parts[0]; m = parts[1]; d = parts[2]; yl = 4;
    } else {
        d = parts[0]; m = parts[1]; y = parts[2]; yl = lens[2];
    }
    if (yl <= 2)
        y += (y < 50) ? 2000 : 1900; // the original's two-digit year window
    out = QDate(y, m, d);
    return out.isValid();
}

const char *const kMonthsLong[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                                   "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
const char *const kMonthsShort[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                    "jul", "ago", "set", "out", "nov", "dez"};
const char *const kDaysLong[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                 "sexta-feira", "sábado", "domingo"};
const char *const kDaysShort[] = {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"};

QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// One section of a numeric mask applied to a non-negative decimal.
QString formatSection(const QString &section, Decimal value)
{
    int pointAt = -1, intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool thousands = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\'' || c == u'"') {
            const int end = section.indexOf(c, i + 1);
            i = end < 0 ? section.size() : end;
        } else if (c == u'.') {
            if (pointAt < 0)
                pointAt = i;
        } else if (c == u',') {
            thousands = true;
        } else if (c == u'0') {
            (pointAt < 0 ? intZeros : fracZeros)++;
        } else if (c == u'#') {
            if (pointAt >= 0)
                ++fracHashes;
        }
    }
    value.roundTo(fracZeros + fracHashes);
    std::string frac = value.fracDigits;
    if (int(frac.size()) < fracZeros)
        frac.append(fracZeros - frac.size(), '0');
    std::string integer = value.intDigits;
    if (int(integer.size()) < intZeros)
        integer.insert(0, intZeros - integer.size(), '0');
    QString intText;
    for (int i = 0; i < int(integer.size()); ++i) {
        if (thousands && i > 0 && (integer.size() - i) % 3 == 0)
            intText += u'.';
        intText += QChar(integer[i]);
    }

    // Literal text keeps its place: before the first digit placeholder,
    // after the last, or between them.
    QString result;
    bool numberWritten = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\'' || c == u'"') {
            int end = section.indexOf(c, i + 1);
            if (end < 0)
                end = section.size();
            result += section.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            if (!numberWritten) {
                result += intText;
                if (!frac.empty())
                    result += u',' + QString::fromStdString(frac);
                numberWritten = true;
            }
        } else {
            result += c;
        }
    }
    return result;
}

QString formatDecimal(const QString &mask, Decimal value)
{
    if (mask.isEmpty())
        return QString();
    QStringList sections;
    QString current;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\'' || c == u'"') {
            int end = mask.indexOf(c, i + 1);
            if (end < 0)
                end = mask.size() - 1;
            current += mask.mid(i, end - i + 1);
            i = end;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    const bool negative = value.negative;
    value.negative = false;
    if (sections.size() >= 3 && !sections[2].isEmpty()) {
        Decimal probe = value;
        // the zero section is chosen by the value rounded to the first section
        QString first = sections[0];
        int places = 0;
        const int point = first.indexOf(u'.');
        if (point >= 0)
            for (int i = point + 1; i < first.size(); ++i)
                places += (first[i] == u'0' || first[i] == u'#');
        probe.roundTo(places);
        if (probe.isZero())
            return formatSection(sections[2], value);
    }
    if (negative && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(sections[1], value);
    QString text = formatSection(sections[0], value);
    if (negative) {
        bool anyDigit = false;
        for (QChar c : text)
            if (c >= u'1' && c <= u'9')
                anyDigit = true;
        if (anyDigit)
            text.prepend(u'-');
    }
    return text;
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

double stampToDays(qint64 stamp) { return double(stamp - kZeroDateJd * kMsPerDay) / double(kMsPerDay); }

qint64 daysToStamp(double days) { return kZeroDateJd * kMsPerDay + std::llround(days * double(kMsPerDay)); }

QString floatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString s = QString::number(value, 'g', 15);
    const int e = s.indexOf(u'e');
    if (e >= 0) {
        QString mantissa = s.left(e);
        QString exponent = s.mid(e + 1);
        const bool negExp = exponent.startsWith(u'-');
        if (exponent.startsWith(u'-') || exponent.startsWith(u'+'))
            exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        s = mantissa + u'E' + (negExp ? QStringLiteral("-") : QString()) + exponent;
    }
    s.replace(u'.', u',');
    return s;
}

bool tryStrToFloat(const QString &text, double &out)
{
    QString s = text.trimmed();
    if (s.isEmpty() || s.contains(u'.'))
        return false;
    s.replace(u',', u'.');
    bool ok = false;
    out = QLocale::c().toDouble(s, &ok);
    return ok;
}

bool tryStrToInt(const QString &text, qint64 &out)
{
    QStringView s = QStringView(text);
    while (!s.isEmpty() && s.front().isSpace())
        s = s.mid(1);
    if (s.isEmpty())
        return false;
    bool ok = false;
    if (s.startsWith(u'$'))
        out = s.mid(1).toLongLong(&ok, 16);
    else
        out = s.toLongLong(&ok, 10);
    return ok;
}

QString scaledToStr(qint64 value, int scale)
{
    Decimal d = Decimal::fromScaled(value, scale);
    QString s = d.negative ? QStringLiteral("-") : QString();
    s += d.intDigits.empty() ? QStringLiteral("0") : QString::fromStdString(d.intDigits);
    if (!d.fracDigits.empty())
        s += u',' + QString::fromStdString(d.fracDigits);
    return s;
}

double scaledToDouble(qint64 value, int scale) { return double(value) / double(pow10(scale)); }

bool tryStrToScaled(const QString &text, int scale, qint64 &out)
{
    QString s = text.trimmed();
    if (s.contains(u','))
        s.replace(u',', u'.');
    if (s.isEmpty())
        return false;
    int i = (s[0] == u'-' || s[0] == u'+') ? 1 : 0;
    int digits = 0, points = 0;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i]))
            ++digits;
        else if (s[i] == u'.' && ++points == 1)
            continue;
        else
            return false;
    }
    if (digits == 0)
        return false;
    return Decimal::parse(s.toStdString()).toScaled(scale, out);
}

bool tryDoubleToScaled(double value, int scale, qint64 &out)
{
    if (!std::isfinite(value))
        return false;
    return Decimal::fromDouble(value).toScaled(scale, out);
}

bool tryRescale(qint64 value, int fromScale, int toScale, qint64 &out)
{
    if (toScale >= fromScale) {
        const qint64 f = pow10(toScale - fromScale);
        if (value != 0 && std::abs(value) > std::numeric_limits<qint64>::max() / f)
            return false;
        out = value * f;
        return true;
    }
    return Decimal::fromScaled(value, fromScale).toScaled(toScale, out);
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

bool tryStrToDate(const QString &text, QDate &out) { return parseDateParts(text, out); }

bool tryStrToTime(const QString &text, QTime &out)
{
    const QString s = text.trimmed();
    const QStringList parts = s.split(u':');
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
    const QString s = text.trimmed();
    int sep = s.indexOf(u' ');
    if (sep < 0)
        sep = s.indexOf(u'T');
    QDate d;
    QTime t(0, 0);
    if (sep < 0) {
        if (!tryStrToDate(s, d)) {
            if (!tryStrToTime(s, t))
                return false;
            d = zeroDate();
        }
    } else if (!tryStrToDate(s.left(sep), d) || !tryStrToTime(s.mid(sep + 1), t)) {
        return false;
    }
    stamp = stampOf(d, t);
    return true;
}

QString formatFloat(const QString &mask, double value)
{
    if (mask.isEmpty() || !std::isfinite(value))
        return floatToStr(value);
    return formatDecimal(mask, Decimal::fromDouble(value));
}

QString formatScaled(const QString &mask, qint64 value, int scale)
{
    if (mask.isEmpty())
        return scaledToStr(value, scale);
    return formatDecimal(mask, Decimal::fromScaled(value, scale));
}

QString formatDateTime(const QString &mask, qint64 stamp)
{
    const QDate d = stampDate(stamp);
    const QTime t = stampTime(stamp);
    if (mask.isEmpty() || mask == QLatin1String("c"))
        return dateTimeToStr(stamp);
    QString out;
    bool lastWasHour = false;
    int i = 0;
    auto run = [&](QChar c) {
        int n = 0;
        while (i + n < mask.size() && mask[i + n].toLower() == c)
            ++n;
        return n;
    };
    while (i < mask.size()) {
        const QChar c = mask[i];
        const QChar lc = c.toLower();
        if (c == u'\'' || c == u'"') {
            int end = mask.indexOf(c, i + 1);
            if (end < 0)
                end = mask.size();
            out += mask.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const int n = (lc == u'd' || lc == u'm' || lc == u'y' || lc == u'h' || lc == u'n' || lc == u's' || lc == u'z') ? run(lc) : 0;
        if (lc == u'd') {
            if (n == 1) out += QString::number(d.day());
            else if (n == 2) out += pad(d.day(), 2);
            else if (n == 3) out += QString::fromUtf8(kDaysShort[d.dayOfWeek() - 1]);
            else out += QString::fromUtf8(kDaysLong[d.dayOfWeek() - 1]);
        } else if (lc == u'm') {
            if (lastWasHour && n <= 2)
                out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
            else if (n == 1) out += QString::number(d.month());
            else if (n == 2) out += pad(d.month(), 2);
            else if (n == 3) out += QString::fromUtf8(kMonthsShort[d.month() - 1]);
            else out += QString::fromUtf8(kMonthsLong[d.month() - 1]);
        } else if (lc == u'y') {
            out += n <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
        } else if (lc == u'h') {
            out += n == 1 ? QString::number(t.hour()) : pad(t.hour(), 2);
        } else if (lc == u'n') {
            out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
        } else if (lc == u's') {
            out += n == 1 ? QString::number(t.second()) : pad(t.second(), 2);
        } else if (lc == u'z') {
            out += n == 1 ? QString::number(t.msec()) : pad(t.msec(), 3);
        } else {
            out += c;
            i += 1;
            continue;
        }
        if (lc != u' ' && lc != u':')
            lastWasHour = (lc == u'h');
        i += n;
    }
    return out;
}

} // namespace nx::db::text
