#pragma once
// Readable failure output for the rtl tests.

#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QDate &d, std::ostream *os)
{
    *os << d.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QDateTime &d, std::ostream *os)
{
    *os << d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
}

namespace nx::rtl {

inline void PrintTo(Currency c, std::ostream *os)
{
    *os << c.toString().toStdString();
}

// A Currency from its invariant text, for tables.
inline Currency cur(const char *text)
{
    const auto c = Currency::fromString(QString::fromLatin1(text));
    if (!c)
        throw std::invalid_argument(text);
    return *c;
}

} // namespace nx::rtl
