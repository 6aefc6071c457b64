#include "platform/rtl/StrUtils.h"

#include "RtlTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using namespace nx::rtl;

TEST(StrUtils, CopyCountsFromOneAndClamps)
{
    struct Case { const char *s; int index, count; const char *result; };
    const Case cases[] = {
        {"abcdef", 1, 3, "abc"},
        {"abcdef", 0, 3, "abc"},
        {"abcdef", -5, 2, "ab"},
        {"abcdef", 4, 100, "def"},
        {"abcdef", 3, INT_MAX, "cdef"},
        {"abcdef", 6, 1, "f"},
        {"abcdef", 7, 1, ""},
        {"abcdef", 2, 0, ""},
        {"abcdef", 2, -1, ""},
        {"", 1, 1, ""},
        {"Ação", 2, 2, "çã"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Copy(QString::fromUtf8(c.s), c.index, c.count), QString::fromUtf8(c.result))
            << c.s << " " << c.index << " " << c.count;
}

TEST(StrUtils, PosAndPosExAreOneBasedWithZeroForNotFound)
{
    const QString s = QStringLiteral("abcabc");
    EXPECT_EQ(Pos(QStringLiteral("c"), s), 3);
    EXPECT_EQ(Pos(QStringLiteral("abc"), s), 1);
    EXPECT_EQ(Pos(QStringLiteral("x"), s), 0);
    EXPECT_EQ(Pos(QString(), s), 0);
    EXPECT_EQ(Pos(QStringLiteral("a"), QString()), 0);
    EXPECT_EQ(Pos(QStringLiteral("abcabcd"), s), 0);
    EXPECT_EQ(Pos(QStringLiteral("ção"), QStringLiteral("Ação")), 2);
    EXPECT_EQ(PosEx(QStringLiteral("c"), s, 3), 3);
    EXPECT_EQ(PosEx(QStringLiteral("c"), s, 4), 6);
    EXPECT_EQ(PosEx(QStringLiteral("c"), s, 6), 6);
    EXPECT_EQ(PosEx(QStringLiteral("c"), s, 7), 0);
    EXPECT_EQ(PosEx(QStringLiteral("c"), s, 0), 0);
}

TEST(StrUtils, TrimRemovesControlsAndSpacesOnly)
{
    EXPECT_EQ(Trim(QStringLiteral(" \t a b \r\n")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("\x01x\x1f")), QStringLiteral("x"));
    EXPECT_EQ(Trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(TrimLeft(QStringLiteral("  x  ")), QStringLiteral("x  "));
    EXPECT_EQ(TrimRight(QStringLiteral("  x  ")), QStringLiteral("  x"));
}

TEST(StrUtils, UpperCaseTouchesOnlyPlainLetters)
{
    EXPECT_EQ(UpperCase(QStringLiteral("ação x")), QStringLiteral("AçãO X"));
    EXPECT_EQ(LowerCase(QStringLiteral("AÇÃO X")), QStringLiteral("aÇÃo x"));
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("ação x")), QStringLiteral("AÇÃO X"));
    EXPECT_EQ(AnsiLowerCase(QStringLiteral("AÇÃO X")), QStringLiteral("ação x"));
}
