#include "platform/rtl/StrUtils.h"

namespace nx::rtl {

QString Copy(const QString &s, int index, int count)
{
    const qsizetype from = std::max(index, 1) - 1;
    if (count < 1 || from >= s.size())
        return {};
    return s.mid(from, std::min<qsizetype>(count, s.size() - from));
}

int Pos(const QString &sub, const QString &s)
{
    return PosEx(sub, s, 1);
}

int PosEx(const QString &sub, const QString &s, int offset)
{
    if (sub.isEmpty() || offset < 1 || offset > s.size())
        return 0;
    return int(s.indexOf(sub, offset - 1) + 1);
}

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

} // namespace

QString Trim(const QString &s)
{
    return TrimLeft(TrimRight(s));
}

QString TrimLeft(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

QString UpperCase(const QString &s)
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return r;
}

QString LowerCase(const QString &s)
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return r;
}

QString AnsiUpperCase(const QString &s)
{
    return s.toUpper();
}

QString AnsiLowerCase(const QString &s)
{
    return s.toLower();
}

} // namespace nx::rtl
