#include "util/PF_Numeric.h"

#include "platform/rtl/Currency.h"

#include <gtest/gtest.h>

// Readable failure messages for texts.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

#include <QSet>

#include <cmath>

TEST(PF_Numeric, ArredondarHalvesAwayFromZeroAfterDroppingBinaryNoise)
{
    struct Case { double value; int decimals; bool paraMais; double expected; };
    const Case cases[] = {
        {2.675, 2, true, 2.68},     // 2.675 x 100 is 267.4999... in binary
        {-2.675, 2, true, -2.68},
        {-1.005, 2, true, -1.01},
        {1.005, 2, true, 1.01},
        {2.345, 2, true, 2.35},
        {-2.345, 2, true, -2.35},
        {0.125, 2, true, 0.13},
        {1234.5, 0, true, 1235},
        {-1234.5, 0, true, -1235},
        {1.0049999, 2, true, 1.0},
        {1.23456789, 4, true, 1.2346},
        {0.285, 2, true, 0.29},
        {1.15, 1, true, 1.2},
        {8.325, 2, true, 8.33},
        {123.4567891234, 10, true, 123.4567891234},
        {1250, -2, true, 1300},
        {-1250, -2, true, -1300},
        {1249.99, -2, true, 1200},
        {0, 2, true, 0},
        {0.5, 0, true, 1},
        {-0.5, 0, true, -1},
        {0.49999999999999994, 0, true, 1},   // its 15 digits are 0.5
        {123456789012.345, 2, true, 123456789012.35},
        {1e-20, 2, true, 0},
        {1e20, 2, true, 1e20},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Numeric::Arredondar(c.value, c.decimals, c.paraMais), c.expected)
            << c.value << " @" << c.decimals;
}

TEST(PF_Numeric, ArredondarWithoutParaMaisSendsExactHalvesTowardZero)
{
    struct Case { double value; int decimals; double expected; };
    const Case cases[] = {
        {2.665, 2, 2.66},
        {0.125, 2, 0.12},
        {-0.125, 2, -0.12},
        {2.675, 2, 2.67},   // the binary noise must not push it over the half
        {2.6751, 2, 2.68},  // beyond the half rounds away as usual
        {-2.6751, 2, -2.68},
        {1234.5, 0, 1234},
        {0.5, 0, 0},
        {-0.5, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Numeric::Arredondar(c.value, c.decimals, false), c.expected) << c.value;
}

TEST(PF_Numeric, ArredondarResultEqualsTheDecimalLiteral)
{
    // Sums of cents must compare equal to the literal they stand for.
    double total = 0;
    for (int i = 0; i < 10; ++i)
        total += 0.1;
    EXPECT_NE(total, 1.0);
    EXPECT_EQ(TPF_Numeric::Arredondar(total, 2, true), 1.0);
    EXPECT_EQ(TPF_Numeric::Arredondar(0.1 + 0.2, 2, true), 0.3);
    EXPECT_EQ(TPF_Numeric::Arredondar(19.99 * 3, 2, true), 59.97);
}

TEST(PF_Numeric, ArredondarKeepsNonFiniteValues)
{
    EXPECT_TRUE(std::isnan(TPF_Numeric::Arredondar(std::nan(""), 2, true)));
    EXPECT_EQ(TPF_Numeric::Arredondar(INFINITY, 2, true), INFINITY);
}

TEST(PF_Numeric, TruncarCutsTowardZero)
{
    struct Case { double value; int decimals; double expected; };
    const Case cases[] = {
        {2.679, 2, 2.67},
        {-2.679, 2, -2.67},
        {1.005, 2, 1.0},
        {4.35, 2, 4.35},   // 4.35 x 100 is 434.999... in binary
        {0.29, 2, 0.29},
        {1299, -2, 1200},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Numeric::Truncar(c.value, c.decimals), c.expected) << c.value;
}

TEST(PF_Numeric, PercentageFormulas)
{
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValor(200, 15), 30);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValor(-200, 15), -30);
    EXPECT_EQ(TPF_Numeric::GetValor(0, 15), 0);
    EXPECT_EQ(TPF_Numeric::GetValor(200, 0), 0);

    EXPECT_DOUBLE_EQ(TPF_Numeric::GetPerc(200, 30), 15);
    EXPECT_EQ(TPF_Numeric::GetPerc(0, 30), 0);
    EXPECT_EQ(TPF_Numeric::GetPerc(200, 0), 0);

    EXPECT_DOUBLE_EQ(TPF_Numeric::GetLucro(62.5, 50, PerTp_BaseadoPrecoVenda), 20);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetLucro(60, 50, PerTp_Normal), 20);
    EXPECT_EQ(TPF_Numeric::GetLucro(0, 50, PerTp_Normal), 0);
    EXPECT_EQ(TPF_Numeric::GetLucro(60, 0, PerTp_BaseadoPrecoVenda), 0);

    EXPECT_EQ(TPF_Numeric::GetValorVenda(50, 100, PerTp_BaseadoPrecoVenda), 0);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValorVenda(50, 20, PerTp_BaseadoPrecoVenda), 62.5);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValorVenda(50, 20, PerTp_Normal), 60);
    EXPECT_EQ(TPF_Numeric::GetValorVenda(0, 20, PerTp_Normal), 0);
    EXPECT_EQ(TPF_Numeric::GetValorVenda(50, 0, PerTp_BaseadoPrecoVenda), 0);
}

TEST(PF_Numeric, IsIntegerFollowsTheRunTimeIntegerConversion)
{
    struct Case { const char *text; bool expected; };
    const Case cases[] = {
        {"123", true}, {"-123", true}, {"+7", true}, {"  42", true}, {"$1F", true}, {"0x1f", true},
        {"2147483647", true}, {"-2147483648", true},
        {"2147483648", false}, {"-2147483649", false},
        {"", false}, {" ", false}, {"-", false}, {"42 ", false}, {"12,5", false}, {"1e3", false},
        {"abc", false}, {"$", false}, {"１２", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Numeric::IsInteger(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PF_Numeric, VariantConversionsFallBackToTheDefault)
{
    EXPECT_EQ(TPF_Numeric::VariantToInt(QVariant(QMetaType::fromType<int>()), 7), 7);
    EXPECT_EQ(TPF_Numeric::VariantToInt(QVariant(), 7), 7);
    EXPECT_EQ(TPF_Numeric::VariantToInt(QStringLiteral("abc"), 7), 7);
    EXPECT_EQ(TPF_Numeric::VariantToInt(QStringLiteral("12"), 7), 12);
    EXPECT_EQ(TPF_Numeric::VariantToInt(qint64(5000000000), 7), 7);
    EXPECT_EQ(TPF_Numeric::VariantToInt(qint64(-12), 7), -12);
    // A floating value rounds half to even, as the run-time converts it.
    EXPECT_EQ(TPF_Numeric::VariantToInt(12.5, 7), 12);
    EXPECT_EQ(TPF_Numeric::VariantToInt(13.5, 7), 14);
    EXPECT_EQ(TPF_Numeric::VariantToInt(12.7, 7), 13);

    EXPECT_EQ(TPF_Numeric::VariantToFloat(QVariant(QMetaType::fromType<double>()), 1.5), 1.5);
    EXPECT_EQ(TPF_Numeric::VariantToFloat(QStringLiteral("abc"), 1.5), 1.5);
    EXPECT_EQ(TPF_Numeric::VariantToFloat(QStringLiteral("12,5"), 1.5), 12.5);
    EXPECT_EQ(TPF_Numeric::VariantToFloat(QStringLiteral(" -3,25 "), 1.5), -3.25);
    EXPECT_EQ(TPF_Numeric::VariantToFloat(QStringLiteral("1.234,5"), 1.5), 1.5);
    EXPECT_EQ(TPF_Numeric::VariantToFloat(42, 1.5), 42);
    EXPECT_EQ(TPF_Numeric::VariantToFloat(2.25, 1.5), 2.25);
}

TEST(PF_Numeric, VerificarParidadeLooksAtTheLastCharacterOfTheText)
{
    EXPECT_TRUE(TPF_Numeric::VerificarParidade(10));
    EXPECT_FALSE(TPF_Numeric::VerificarParidade(11));
    EXPECT_FALSE(TPF_Numeric::VerificarParidade(2.5));
    EXPECT_TRUE(TPF_Numeric::VerificarParidade(3.14));
    EXPECT_TRUE(TPF_Numeric::VerificarParidade(0));
    EXPECT_FALSE(TPF_Numeric::VerificarParidade(-7));
}

TEST(PF_Numeric, NroExtensoKeepsTheBlanksOfItsJoining)
{
    struct Case { double value; const char *expected; };
    const Case cases[] = {
        {0, ""},
        {1, " Um Real"},
        {0.5, "  Cinquenta Centavos"},
        {0.01, "  Um Centavo"},
        {2000000, " Dois milhões  Reais"},
        {1100, " Um mil  e Cem Reais"},
        {100, "Cem Reais"},
        {121, "Cento e Vinte e Um Reais"},
        {101, "Cento Um Reais"},
        {110, "Cento Dez Reais"},
        {25, " Vinte e Cinco Reais"},
        {13, " Treze Reais"},
        {3.03, " Tres Reais e  Tres Centavos"},
        {1.99, " Um Real e  Noventa e Nove Centavos"},
        {1000000000, " Um bilhão  Reais"},
        {1234567.89, " Um milhão Duzentos e Trinta e Quatro mil Quinhentos e Sessenta e Sete Reais e  Oitenta e Nove Centavos"},
        {999999999999.99, "Novecentos e Noventa e Nove bilhões Novecentos e Noventa e Nove milhões Novecentos e "
                          "Noventa e Nove mil Novecentos e Noventa e Nove Reais e  Noventa e Nove Centavos"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Numeric::NroExtenso(c.value), QString::fromUtf8(c.expected)) << c.value;
}

TEST(PF_Numeric, GetRandomStaysWithinItsDigits)
{
    QSet<double> seen;
    for (int i = 0; i < 2000; ++i) {
        const double v = TPF_Numeric::GetRandom(5, 2);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        // decimals 0..18 written without leading zeros: .0 to .9 and .10 to .18
        const double cents = std::round((v - std::floor(v)) * 100);
        ASSERT_TRUE(int(cents) % 10 == 0 || (cents >= 10 && cents <= 18)) << v;
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 50);
    EXPECT_EQ(TPF_Numeric::GetRandom(0, 0), 0);
    for (int i = 0; i < 100; ++i) {
        const double v = TPF_Numeric::GetRandom(3, 0);
        ASSERT_EQ(v, std::floor(v));
    }
}

TEST(PF_Numeric, ArredondarAgreesWithCurrencyRoundingOnMoney)
{
    // Code that holds money as Currency may round it either way.
    using nx::rtl::Currency;
    using nx::rtl::RoundingMode;
    std::int64_t raw = -5000000;
    for (int i = 0; i < 20000; ++i) {
        raw += 7 + (i % 13) * 1001; // every last digit, negative and positive amounts
        const Currency c = Currency::fromRaw(raw * ((i % 5) == 0 ? 100003 : 1));
        for (int d = 0; d <= 4; ++d)
            ASSERT_EQ(TPF_Numeric::Arredondar(c.toDouble(), d, true),
                      c.round(d, RoundingMode::HalfAwayFromZero).toDouble())
                << c.toString().toStdString() << " @" << d;
    }
}
