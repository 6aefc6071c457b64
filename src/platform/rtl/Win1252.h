#pragma once
// Text conversion between QString and the database's WIN1252 bytes.
//
// Decoding never fails: every byte has a character (the five bytes Windows
// leaves unassigned decode to the C1 control of the same value, so they
// come back unchanged on encoding). Encoding is strict: a character that
// WIN1252 cannot hold raises EncodingError naming it, so nothing is stored
// silently altered.

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>

namespace nx::rtl {

class EncodingError : public nx::Exception {
public:
    EncodingError(const QString &message, char32_t codePoint, qsizetype position);
    const char *className() const noexcept override { return "EncodingError"; }
    std::unique_ptr<nx::Exception> clone() const override { return std::make_unique<EncodingError>(*this); }
    [[noreturn]] void raise() const override { throw *this; }
    char32_t codePoint() const { return m_codePoint; }
    qsizetype position() const { return m_position; }

private:
    char32_t m_codePoint;
    qsizetype m_position;
};

class Win1252 {
public:
    static QString decode(const char *data, qsizetype size);
    static QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

    // Raises EncodingError at the first character WIN1252 cannot represent.
    static QByteArray encode(const QString &text);

    // True when encode() would succeed.
    static bool canEncode(const QString &text);

    // The byte for a code point, or -1 when WIN1252 has none.
    static int byteFor(char32_t codePoint);
};

} // namespace nx::rtl
