#include "platform/rtl/Format.h"

#include "RtlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nx::rtl;

namespace {

struct MaskCase {
    const char *mask;
    double value;
    const char *text;
};

void expectMasks(const std::vector<MaskCase> &cases)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("mask '") + c.mask + "' value " + std::to_string(c.value));
        const QString mask = QString::fromUtf8(c.mask);
        EXPECT_EQ(FormatFloat(mask, c.value), QString::fromUtf8(c.text));
        // A Currency formats to the same text when it holds the value exactly.
        const Currency money = Currency::fromDouble(c.value, RoundingMode::Truncate);
        if (std::fabs(c.value) < 1e14 && money.toDouble() == c.value) {
            EXPECT_EQ(FormatFloat(mask, money), QString::fromUtf8(c.text)) << "as Currency";
        }
    }
}

} // namespace

TEST(FormatFloat, DigitPlaceholdersDecimalsAndThousands)
{
    expectMasks({
        {"0", 0, "0"},
        {"0", 1.5, "2"},
        {"0", 2.5, "3"},
        {"0", -1.5, "-2"},
        {"0", 0.4, "0"},
        {"0", 1234567, "1234567"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 1.004, "1,00"},
        {"0.00", -1.005, "-1,01"},
        {"0.00", 0, "0,00"},
        {"0.00", 0.145 * 100, "14,50"},
        {"0.00", 1234.5, "1234,50"},
        {",0.00", 1234567.891, "1.234.567,89"},
        {",0.00", 0.5, "0,50"},
        {",0.00", -1234.5, "-1.234,50"},
        {",0.00", 123, "123,00"},
        {",0.00", 1000, "1.000,00"},
        {",0.00", 100000, "100.000,00"},
        {",0.0000", 1234.56789, "1.234,5679"},
        {"#,##0.00", 1234.567, "1.234,57"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", 999.995, "1.000,00"},
        {"#,##0.00", 12345678901.23, "12.345.678.901,23"},
        {"#,##0.000", 1234.5678, "1.234,568"},
        {"#0.00", 0.5, "0,50"},
        {"#0.00", 12, "12,00"},
        {"0.####", 1.5, "1,5"},
        {"0.####", 2, "2"},
        {"0.####", 1.23456, "1,2346"},
        {"0.####", 0.00004, "0"},
        {"0.####", 0.00005, "0,0001"},
        {"0.#0", 1.5, "1,50"},
        {"00000", 42, "00042"},
        {"00000", 123456, "123456"},
        {"00000", -42, "-00042"},
        {"#", 0, ""},
        {"#", 5.5, "6"},
        {"#", 123, "123"},
        {"#.##", 0.5, ",5"},
        {"#.##", 0, ""},
        {"0.", 5, "5"},
        {"0,00", 1234.5, "1.235"},
        {"0,00", 5, "005"},
    });
}

TEST(FormatFloat, LiteralsAndQuotedText)
{
    expectMasks({
        {"R$ #,##0.00", 1234.5, "R$ 1.234,50"},
        {"R$ #,##0.00", -1234.5, "-R$ 1.234,50"},
        {",0.00%", 12.345, "12,35%"},
        {"'Total: '0.00", 1.5, "Total: 1,50"},
        {"\"#\"0", 7, "#7"},
        {"0' ; '0", 5, "0 ; 5"},
        {"0'.'00", 1.5, "0.02"},
        {"00-000", 12345, "12-345"},
        {"00-000", 5, "00-005"},
        {"00-000", 1234567, "1234-567"},
        {"x", 5, "x"},
        {"'unterminated", 5, "unterminated"},
    });
}

TEST(FormatFloat, SectionsForNegativeAndZero)
{
    expectMasks({
        {"0.00;(0.00)", -5, "(5,00)"},
        {"0.00;(0.00)", 5, "5,00"},
        {"0.00;(0.00)", 0, "0,00"},
        {"0.00;(0.00)", -0.001, "0,00"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"0.00;(0.00);zero", -0.001, "zero"},
        {"0.00;(0.00);zero", 0.004, "zero"},
        {"0.00;(0.00);zero", 0.005, "0,01"},
        {"0.00;(0.00);zero", -1, "(1,00)"},
        {"0.00;;-", 0, "-"},
        {"0.00;;-", -2, "-2,00"},
        {"#,##0.00;-#,##0.00;''", 0, ""},
        {"#,##0.00;-#,##0.00;''", -1234, "-1.234,00"},
        {"0;'neg';'zero';'ignored'", 0, "zero"},
        {"0.00", -0.001, "0,00"},
        {"'a;b'0;'c'", -1, "c"},
    });
}

TEST(FormatFloat, EmptyMaskLargeAndNonFiniteValues)
{
    EXPECT_EQ(FormatFloat(QString(), 1.5), QStringLiteral("1,5"));
    EXPECT_EQ(FormatFloat(QString(), cur("-12.5")), QStringLiteral("-12,5"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1e20), QStringLiteral("1E20"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0"), 123456789012345678.0), QStringLiteral("123456789012346000"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), -INFINITY), QStringLiteral("-INF"));
}

TEST(FormatFloat, CurrencyIsFormattedFromItsExactDigits)
{
    struct Case { const char *mask; int64_t raw; const char *text; };
    const Case cases[] = {
        {",0.00", std::numeric_limits<int64_t>::max(), "922.337.203.685.477,58"},
        {",0.00", std::numeric_limits<int64_t>::min(), "-922.337.203.685.477,58"},
        {"0.00", 10050, "1,01"},
        {"0.00", -50, "-0,01"},
        {"0.00", 49, "0,00"},
        {"0.00", -49, "0,00"},
        {"0.000000", 10050, "1,005000"},
        {"0.####", 12345, "1,2345"},
        {"#,##0.00;(#,##0.00);-", -10000000, "(1.000,00)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), Currency::fromRaw(c.raw)), QString::fromUtf8(c.text));
        EXPECT_EQ(FormatCurr(QString::fromLatin1(c.mask), Currency::fromRaw(c.raw)), QString::fromUtf8(c.text));
    }
}

TEST(FloatToStr, ShortestTextWithFifteenDigits)
{
    struct Case { double value; const char *text; };
    const Case cases[] = {
        {0.1 + 0.2, "0,3"},
        {1234.5, "1234,5"},
        {-0.5, "-0,5"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {1e20, "1E20"},
        {1.5e-7, "1,5E-7"},
        {0.00001, "0,00001"},
        {0.000012, "0,000012"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {1.0 / 3, "0,333333333333333"},
        {std::nan(""), "NAN"},
        {INFINITY, "INF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(CurrToStr(cur("12.5")), QStringLiteral("12,5"));
    EXPECT_EQ(CurrToStr(cur("-0.0001")), QStringLiteral("-0,0001"));
    EXPECT_EQ(CurrToStr(cur("3")), QStringLiteral("3"));
    EXPECT_EQ(CurrToStr(Currency::max()), QStringLiteral("922337203685477,5807"));
    EXPECT_EQ(IntToStr(-5), QStringLiteral("-5"));
    EXPECT_EQ(IntToStr(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
}

TEST(FloatToStr, FixedNumberAndGeneralWithPrecision)
{
    EXPECT_EQ(FloatToStrF(1234.5678, FloatFormat::Fixed, 15, 2), QStringLiteral("1234,57"));
    EXPECT_EQ(FloatToStrF(1234.5678, FloatFormat::Number, 15, 2), QStringLiteral("1.234,57"));
    EXPECT_EQ(FloatToStrF(1234.5678, FloatFormat::General, 6, 0), QStringLiteral("1234,57"));
    EXPECT_EQ(FloatToStrF(1234.5678, FloatFormat::Fixed, 4, 2), QStringLiteral("1235,00"));
    EXPECT_EQ(FloatToStrF(-0.001, FloatFormat::Fixed, 15, 2), QStringLiteral("0,00"));
    EXPECT_EQ(FloatToStrF(-1.5, FloatFormat::Fixed, 15, 0), QStringLiteral("-2"));
    EXPECT_EQ(FloatToStrF(123456, FloatFormat::Fixed, 3, 2), QStringLiteral("1,23E5"));
}

TEST(StrToFloat, CommaDecimalWithoutThousands)
{
    struct Case { const char *text; double value; };
    const Case valid[] = {
        {"1,5", 1.5}, {"-0,25", -0.25}, {" 3 ", 3}, {"1e3", 1000}, {"1,5E-2", 0.015},
        {",5", 0.5}, {"5,", 5}, {"+2", 2}, {"0,1", 0.1}, {"1234567,891", 1234567.891},
    };
    for (const auto &c : valid) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToFloat(QString::fromLatin1(c.text)), c.value);
        double out = 0;
        EXPECT_TRUE(TryStrToFloat(QString::fromLatin1(c.text), out));
        EXPECT_EQ(out, c.value);
    }
    const char *invalid[] = {"1.5", "1.234,56", "", " ", "abc", "1,2,3", "1e", "--1", ",", "1e999", "1 5", "R$ 1,00"};
    for (const char *text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToFloatDef(QString::fromLatin1(text), 7.5), 7.5);
        double out = 42;
        EXPECT_FALSE(TryStrToFloat(QString::fromLatin1(text), out));
        EXPECT_EQ(out, 42);
    }
    try {
        StrToFloat(QStringLiteral("1.5"));
        ADD_FAILURE() << "accepted a dot";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1.5' is not a valid floating point value"));
        EXPECT_STREQ(e.className(), "EConvertError");
    }
}

TEST(StrToInt, DecimalAndHexadecimalWithinRange)
{
    struct Case { const char *text; qint64 value; };
    const Case valid[] = {
        {"42", 42}, {"  42", 42}, {"-7", -7}, {"+7", 7}, {"$1F", 31}, {"0x1f", 31}, {"-$10", -16},
        {"007", 7}, {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const auto &c : valid) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt64(QString::fromLatin1(c.text)), c.value);
        EXPECT_EQ(StrToInt64Def(QString::fromLatin1(c.text), -1), c.value);
    }
    const char *invalid[] = {"42 ", "", "4.2", "abc", "$", "0x", "-", "9223372036854775808", "-9223372036854775809", "1_000", "١"};
    for (const char *text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToInt64Def(QString::fromUtf8(text), -1), -1);
        EXPECT_THROW(StrToInt64(QString::fromUtf8(text)), EConvertError);
    }

    EXPECT_EQ(StrToInt(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), std::numeric_limits<int>::min());
    EXPECT_EQ(StrToIntDef(QStringLiteral("2147483648"), 9), 9);
    EXPECT_EQ(StrToIntDef(QStringLiteral("12"), 9), 12);
    int out = 5;
    EXPECT_FALSE(TryStrToInt(QStringLiteral("x"), out));
    EXPECT_EQ(out, 5);
    try {
        StrToInt(QStringLiteral("abc"));
        ADD_FAILURE() << "accepted letters";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'abc' is not a valid integer value"));
    }
}
