#include "platform/rtl/Win1252.h"

#include <array>

namespace nx::rtl {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the table is Latin-1.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Reverse lookup for the non-Latin-1 characters of the table.
int highByteFor(char32_t cp)
{
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == cp)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

EncodingError::EncodingError(const QString &message, char32_t codePoint, qsizetype position)
    : nx::Exception(message), m_codePoint(codePoint),
      m_position(position)
{
}

int Win1252::byteFor(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    return highByteFor(cp);
}

QString Win1252::decode(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighTable[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray Win1252::encode(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    qsizetype n = 0;
    const QChar *src = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t cp = src[i].unicode();
        if (cp < 0x80) {
            dst[n++] = char(cp);
            continue;
        }
        if (QChar::isHighSurrogate(cp) && i + 1 < size && src[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(src[i].unicode(), src[i + 1].unicode());
        const int b = byteFor(cp);
        if (b < 0) {
            const QString shown = QString::fromUcs4(&cp, 1);
            throw EncodingError(
                QStringLiteral("O caractere \"%1\" (U+%2) na posição %3 não pode ser gravado no banco de dados.")
                    .arg(shown, QString::number(uint(cp), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                    .arg(i + 1),
                cp, i);
        }
        dst[n++] = char(b);
    }
    out.truncate(n);
    return out;
}

bool Win1252::canEncode(const QString &text)
{
    const QChar *src = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = src[i].unicode();
        if (c >= 0x80 && byteFor(c) < 0)
            return false;
    }
    return true;
}

} // namespace nx::rtl
