#include "platform/widgets/EditMask.h"
#include "platform/widgets/Edits.h"

#include <gtest/gtest.h>

using nx::widgets::EditMask;

TEST(EditMaskTest, TranslatesToQtInputMasks)
{
    const struct {
        const char *mask;
        const char *qt;
        bool saveLiterals;
        QChar blank;
    } cases[] = {
        {"99/99/9999;1; ", "00/00/0000; ", true, ' '},
        {"!99/99/9999;1; ", "00/00/0000; ", true, ' '},
        {"!(99) 999999999;1; ", "(00) 000000000; ", true, ' '},
        {"000.000.000-00;0;_", "999.999.999-99;_", false, '_'},
        {">LL-0000", ">AA-9999;_", true, '_'},
        {"<>AAaa;1;*", "!NNnn;*", true, '*'},
        {"CC\\A\\9c", "XX\\A\\9x;_", true, '_'},
        {"", "", true, '_'},
    };
    for (const auto &c : cases) {
        const EditMask m(QString::fromUtf8(c.mask));
        EXPECT_EQ(m.qtInputMask(), QString::fromUtf8(c.qt)) << c.mask;
        EXPECT_EQ(m.saveLiterals(), c.saveLiterals) << c.mask;
        EXPECT_EQ(m.blank(), c.blank) << c.mask;
    }
}

TEST(EditMaskTest, StoresAndShowsWithOrWithoutLiterals)
{
    const EditMask cpf(QStringLiteral("000.000.000-00;0;_"));
    EXPECT_EQ(cpf.textToStore(QStringLiteral("123.456.789-01")), QStringLiteral("12345678901"));
    EXPECT_EQ(cpf.textToShow(QStringLiteral("12345678901")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(cpf.textToStore(QStringLiteral("___.___.___-__")), QString());
    EXPECT_TRUE(cpf.isComplete(QStringLiteral("123.456.789-01")));
    EXPECT_FALSE(cpf.isComplete(QStringLiteral("123.456.789-__")));

    const EditMask date(QStringLiteral("99/99/9999;1; "));
    EXPECT_EQ(date.textToStore(QStringLiteral("01/02/2024")), QStringLiteral("01/02/2024"));
    EXPECT_EQ(date.textToShow(QStringLiteral("01/02/2024")), QStringLiteral("01/02/2024"));
    // An untouched mask is no value, not a text of separators.
    EXPECT_EQ(date.textToStore(QStringLiteral("  /  /    ")), QString());
}

TEST(EditMaskTest, MaskEditGivesBlanksLikeTheOriginal)
{
    nx::widgets::MaskEdit edit;
    edit.setEditMask(QStringLiteral("99/99/9999;1; "));
    EXPECT_EQ(edit.Text().trimmed(), QStringLiteral("/  /"));
    edit.showStored(QStringLiteral("05/06/2024"));
    EXPECT_EQ(edit.Text(), QStringLiteral("05/06/2024"));
    EXPECT_EQ(edit.storedText(), QStringLiteral("05/06/2024"));

    edit.setEditMask(QStringLiteral("000.000.000-00;0;_"));
    edit.showStored(QStringLiteral("12345678901"));
    EXPECT_EQ(edit.Text(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(edit.storedText(), QStringLiteral("12345678901"));
}
