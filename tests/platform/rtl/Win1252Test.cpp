#include "platform/rtl/Win1252.h"

#include <gtest/gtest.h>

using nx::rtl::EncodingError;
using nx::rtl::Win1252;

TEST(Win1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Win1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Win1252::encode(text), all);
}

TEST(Win1252, PortugueseAndTypographicCharacters)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {QStringLiteral("Ação"), QByteArray("A\xE7\xE3o")},
        {QStringLiteral("€ 10,00"), QByteArray("\x80 10,00")},
        {QStringLiteral("“aspas” – travessão — …"), QByteArray("\x93" "aspas\x94 \x96 travess\xE3o \x97 \x85")},
        {QStringLiteral("ŒœŠšŽžŸƒ"), QByteArray("\x8C\x9C\x8A\x9A\x8E\x9E\x9F\x83")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Win1252::encode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(Win1252::decode(c.bytes), c.text) << c.text.toStdString();
        EXPECT_TRUE(Win1252::canEncode(c.text));
    }
}

TEST(Win1252, CharacterOutsideTheCodePageIsRefusedNotReplaced)
{
    struct Case { QString text; char32_t cp; qsizetype pos; };
    const Case cases[] = {
        {QStringLiteral("≥ 10"), 0x2265, 0},
        {QStringLiteral("ok ✓"), 0x2713, 3},
        {QString::fromUtf8("ab\xF0\x9F\x98\x80"), 0x1F600, 2},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(Win1252::canEncode(c.text));
        try {
            Win1252::encode(c.text);
            ADD_FAILURE() << "accepted " << c.text.toStdString();
        } catch (const EncodingError &e) {
            EXPECT_EQ(e.codePoint(), c.cp);
            EXPECT_EQ(e.position(), c.pos);
            EXPECT_TRUE(e.message().contains(QStringLiteral("não pode ser gravado")));
        }
    }
}
