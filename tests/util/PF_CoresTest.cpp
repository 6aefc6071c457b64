#include "util/PF_Cores.h"

#include "util/EConvertError.h"

#include <gtest/gtest.h>

TEST(PF_Cores, ColourToTextAndBack)
{
    struct Caso { TColor cor; const char *hex; };
    const Caso casos[] = {
        {0x0000FF, "#FF0000"},   // red
        {0x00FF00, "#00FF00"},
        {0xFF0000, "#0000FF"},   // blue
        {0x123456, "#563412"},
        {0x000000, "#000000"},
        {0xFFFFFF, "#FFFFFF"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TPF_Cores::TColorToHex(c.cor).toStdString(), c.hex);
        EXPECT_EQ(TPF_Cores::HexToTColor(QString::fromLatin1(c.hex)), c.cor) << c.hex;
    }
    EXPECT_EQ(TPF_Cores::HexToTColor(QStringLiteral("#a0b1c2")), 0xC2B1A0);
}

TEST(PF_Cores, TextWithoutHashIsWhiteAndBadDigitsRaise)
{
    EXPECT_EQ(TPF_Cores::HexToTColor(QStringLiteral("FF0000")), TPF_Cores::clWhite);
    EXPECT_EQ(TPF_Cores::HexToTColor(QString()), TPF_Cores::clWhite);
    EXPECT_THROW(TPF_Cores::HexToTColor(QStringLiteral("#GG0000")), EConvertError);
    EXPECT_THROW(TPF_Cores::HexToTColor(QStringLiteral("#")), EConvertError);
}

TEST(PF_Cores, VerificaHexValido)
{
    EXPECT_TRUE(TPF_Cores::VerificaHexValido(QStringLiteral("#12aBf0")));
    EXPECT_TRUE(TPF_Cores::VerificaHexValido(QString()));
    EXPECT_TRUE(TPF_Cores::VerificaHexValido(QStringLiteral("##1")));  // no position check
    EXPECT_FALSE(TPF_Cores::VerificaHexValido(QStringLiteral("#12G")));
    EXPECT_FALSE(TPF_Cores::VerificaHexValido(QStringLiteral("#12 34")));
}
