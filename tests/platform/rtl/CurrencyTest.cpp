#include "platform/rtl/Currency.h"

#include "RtlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nx::rtl;

namespace {

constexpr auto HA = RoundingMode::HalfAwayFromZero;
constexpr auto HE = RoundingMode::HalfEven;
constexpr auto TR = RoundingMode::Truncate;
constexpr int64_t I64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t I64Min = std::numeric_limits<int64_t>::min();

template <class A, class B> concept Multipliable = requires(A a, B b) { a * b; };
template <class A, class B> concept Divisible = requires(A a, B b) { a / b; };

// A double factor must not reach the integer overloads and be cut to a whole number.
static_assert(!Multipliable<Currency, double> && !Multipliable<double, Currency>);
static_assert(!Divisible<Currency, double>);
static_assert(Multipliable<Currency, int> && Multipliable<Currency, int64_t> && Multipliable<unsigned, Currency>);
static_assert(Divisible<Currency, int> && Divisible<Currency, Currency>);

} // namespace

TEST(Currency, SumsAreExactWhereDoublesAreNot)
{
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(cur("0.1") + cur("0.2"), cur("0.3"));
    Currency total;
    for (int i = 0; i < 1000; ++i)
        total += cur("0.01");
    EXPECT_EQ(total, Currency::fromInt(10));
    total -= cur("10.0001");
    EXPECT_EQ(total.raw(), -1);
    EXPECT_EQ(-cur("2.5") + cur("1"), cur("-1.5"));
    EXPECT_EQ(cur("19.99") * 3, cur("59.97"));
    EXPECT_EQ(int64_t(-2) * cur("0.0001"), cur("-0.0002"));
}

TEST(Currency, ProductRoundsOnceToFourDecimalsByMode)
{
    struct Case { const char *a, *b, *halfAway, *halfEven, *truncate; };
    const Case cases[] = {
        {"1.0001", "1.0001", "1.0002", "1.0002", "1.0002"},   // 1.00020001
        {"0.0005", "0.5", "0.0003", "0.0002", "0.0002"},      // 0.00025: tie, even below
        {"0.0015", "0.5", "0.0008", "0.0008", "0.0007"},      // 0.00075: tie, even above
        {"-0.0005", "0.5", "-0.0003", "-0.0002", "-0.0002"},  // ties are symmetric
        {"-0.0015", "-0.5", "0.0008", "0.0008", "0.0007"},
        {"12.3456", "-0.3333", "-4.1148", "-4.1148", "-4.1147"}, // -4.11478848
        {"100000000", "100000", "10000000000000", "10000000000000", "10000000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " * " + c.b);
        EXPECT_EQ(cur(c.a).mul(cur(c.b), HA), cur(c.halfAway));
        EXPECT_EQ(cur(c.a).mul(cur(c.b), HE), cur(c.halfEven));
        EXPECT_EQ(cur(c.a).mul(cur(c.b), TR), cur(c.truncate));
        EXPECT_EQ(cur(c.a) * cur(c.b), cur(c.halfAway));
    }
}

TEST(Currency, QuotientRoundsOnceToFourDecimalsByMode)
{
    struct Case { const char *a, *b, *halfAway, *halfEven, *truncate; };
    const Case cases[] = {
        {"1", "3", "0.3333", "0.3333", "0.3333"},
        {"2", "3", "0.6667", "0.6667", "0.6666"},
        {"-2", "3", "-0.6667", "-0.6667", "-0.6666"},
        {"2", "-3", "-0.6667", "-0.6667", "-0.6666"},
        {"0.0001", "2", "0.0001", "0", "0"},       // 0.00005
        {"0.0003", "2", "0.0002", "0.0002", "0.0001"}, // 0.00015
        {"-0.0001", "2", "-0.0001", "0", "0"},
        {"100", "0.0001", "1000000", "1000000", "1000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(cur(c.a).div(cur(c.b), HA), cur(c.halfAway));
        EXPECT_EQ(cur(c.a).div(cur(c.b), HE), cur(c.halfEven));
        EXPECT_EQ(cur(c.a).div(cur(c.b), TR), cur(c.truncate));
        EXPECT_EQ(cur(c.a) / cur(c.b), cur(c.halfAway));
    }
    EXPECT_EQ(cur("10") / 3, cur("3.3333"));
    EXPECT_EQ(cur("0.0001") / 2, cur("0.0001"));
    EXPECT_EQ(cur("0.0001").div(2, HE), Currency());
    EXPECT_EQ(cur("-0.0005").div(int64_t(10), HA), cur("-0.0001"));
}

TEST(Currency, MulDivRoundsOnlyTheFinalResult)
{
    // Rounding the product first would give 0.0002 here.
    EXPECT_EQ(cur("0.0001").mulDiv(cur("0.5"), cur("0.5")), cur("0.0001"));
    EXPECT_EQ(cur("0.0001").mul(cur("0.5"), HA).div(cur("0.5"), HA), cur("0.0002"));
    // An ICMS-like percentage: 1234.57 * 17.5% = 216.04975.
    EXPECT_EQ(cur("1234.57").mulDiv(cur("17.5"), Currency::fromInt(100)), cur("216.0498"));
    EXPECT_EQ(cur("1234.57").mulDiv(cur("17.5"), Currency::fromInt(100), TR), cur("216.0497"));
    // The product may exceed 64 bits when the quotient does not.
    EXPECT_EQ(Currency::max().mulDiv(cur("1000"), cur("1000")), Currency::max());
}

TEST(Currency, RoundToDecimalsByMode)
{
    struct Case { const char *value; int decimals; const char *halfAway, *halfEven, *truncate; };
    const Case cases[] = {
        {"2.345", 2, "2.35", "2.34", "2.34"},
        {"2.355", 2, "2.36", "2.36", "2.35"},
        {"-2.345", 2, "-2.35", "-2.34", "-2.34"},
        {"2.3451", 2, "2.35", "2.35", "2.34"},
        {"-2.3449", 2, "-2.34", "-2.34", "-2.34"},
        {"0.5", 0, "1", "0", "0"},
        {"1.5", 0, "2", "2", "1"},
        {"-0.5", 0, "-1", "0", "0"},
        {"9.9999", 2, "10", "10", "9.99"},
        {"0.0005", 3, "0.001", "0", "0"},
        {"1235", -1, "1240", "1240", "1230"},
        {"1245", -1, "1250", "1240", "1240"},
        {"1.2345", 4, "1.2345", "1.2345", "1.2345"},
        {"1.2345", 6, "1.2345", "1.2345", "1.2345"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.decimals));
        EXPECT_EQ(cur(c.value).round(c.decimals, HA), cur(c.halfAway));
        EXPECT_EQ(cur(c.value).round(c.decimals, HE), cur(c.halfEven));
        EXPECT_EQ(cur(c.value).round(c.decimals, TR), cur(c.truncate));
    }
    EXPECT_EQ(cur("2.345").round(2), cur("2.35"));
}

TEST(Currency, OverflowRaisesInsteadOfWrapping)
{
    const Currency one = Currency::fromRaw(1);
    auto raises = [](auto &&operation) {
        try {
            operation();
        } catch (const CurrencyOverflow &e) {
            return QByteArray(e.className());
        }
        return QByteArray("nothing");
    };
    EXPECT_EQ(raises([&] { return Currency::max() + one; }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::min() - one; }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return -Currency::min(); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { Currency c = Currency::max(); c += one; return c; }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::max() * 2; }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::max() * cur("1.0001"); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::max() / cur("0.5"); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return cur("1") * uint64_t(I64Max) * 2u; }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return cur("1") * (uint64_t(I64Max) + 1); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::max().round(0); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::fromInt(I64Max / Currency::Scale + 1); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::fromDouble(1e15); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::fromDouble(-1e300); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::fromDouble(std::nan("")); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return Currency::fromDouble(INFINITY); }), "CurrencyOverflow");
    EXPECT_EQ(raises([&] { return cur("1") / Currency(); }), "CurrencyDivisionByZero");
    EXPECT_EQ(raises([&] { return cur("1") / 0; }), "CurrencyDivisionByZero");
    EXPECT_EQ(raises([&] { return cur("1").mulDiv(cur("2"), Currency()); }), "CurrencyDivisionByZero");

    // The edges themselves are fine.
    EXPECT_EQ(Currency::fromInt(I64Max / Currency::Scale).raw(), I64Max / Currency::Scale * Currency::Scale);
    EXPECT_EQ((Currency::min() + one) - one, Currency::min());
    EXPECT_EQ(-(Currency::min() + one), Currency::max());
    EXPECT_EQ(Currency::fromDouble(922337203685477.0).raw(), 9223372036854770000);
}

TEST(Currency, FromDoubleReadsTheDecimalTextOfTheDouble)
{
    struct Case { double value; RoundingMode mode; int64_t raw; };
    const Case cases[] = {
        {0.1 + 0.2, HA, 3000},
        {1.005, HA, 10050},
        {1.005, TR, 10050},
        {2.675, HE, 26750},
        {0.145 * 100, TR, 145000},      // 14.499999999999998 in binary
        {2.3 * 100, TR, 2300000},       // 229.99999999999997 in binary
        {1.00005, HA, 10001},
        {1.00005, HE, 10000},
        {1.00015, HE, 10002},
        {1.00005, TR, 10000},
        {-1.00005, HA, -10001},
        {-1.00005, TR, -10000},
        {0.00004, HA, 0},
        {-0.00005, HA, -1},
        {123456789.1234, HA, 1234567891234},
        {-0.0, HA, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Currency::fromDouble(c.value, c.mode).raw(), c.raw);
    }
    EXPECT_EQ(Currency::fromDouble(1.005).round(2), cur("1.01"));

    for (double v : {0.0, 0.1, 1234.56, -98765.4321, 0.0001, 99999999999.9999}) {
        EXPECT_EQ(Currency::fromDouble(v).toDouble(), v);
        EXPECT_EQ(Currency::fromDouble(Currency::fromDouble(v).toDouble()), Currency::fromDouble(v));
    }
}

TEST(Currency, FromStringAcceptsInvariantAndBrazilianText)
{
    struct Case { const char *text; int64_t raw; };
    const Case valid[] = {
        {"1234.56", 12345600},
        {"-0,5", -5000},
        {"1.234,56", 12345600},
        {"-1.234.567,891", -12345678910},
        {"1.234", 12340},       // a single dot without a comma is the decimal point
        {"1.234.567", 12345670000},
        {"+3", 30000},
        {"  7,25 ", 72500},
        {",5", 5000},
        {"5.", 50000},
        {"0.00005", 1},
        {"-0.00005", -1},
        {"1.23454999", 12345},
        {"0000012", 120000},
        {"-0", 0},
        {"922337203685477.5807", I64Max},
        {"-922337203685477.5808", I64Min},
    };
    for (const auto &c : valid) {
        SCOPED_TRACE(c.text);
        const auto parsed = Currency::fromString(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->raw(), c.raw);
    }
    const char *invalid[] = {
        "", " ", "-", ".", ",", "abc", "1,2,3", "1.23,4", "12.34.5", "1,234.56", "1 234",
        "1e5", "1.2345.678,9", ".123.456", "--1", "12a", "٣",
        "922337203685477.5808", "-922337203685477.5809", "99999999999999999999999",
    };
    for (const char *text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Currency::fromString(QString::fromUtf8(text)).has_value());
    }
}

TEST(Currency, ToStringIsInvariantWithMinimalDecimals)
{
    struct Case { int64_t raw; const char *text; };
    const Case cases[] = {
        {125000, "12.5"}, {-1, "-0.0001"}, {30000, "3"}, {0, "0"}, {1000000, "100"},
        {500, "0.05"}, {-123456789, "-12345.6789"}, {I64Min, "-922337203685477.5808"},
        {I64Max, "922337203685477.5807"},
    };
    for (const auto &c : cases) {
        const Currency value = Currency::fromRaw(c.raw);
        EXPECT_EQ(value.toString(), QString::fromLatin1(c.text));
        EXPECT_EQ(Currency::fromString(value.toString()), value);
    }
}

TEST(Currency, ComparesByValue)
{
    EXPECT_LT(cur("-1"), cur("-0.0001"));
    EXPECT_LT(cur("-0.0001"), Currency());
    EXPECT_GT(cur("10"), cur("9.9999"));
    EXPECT_EQ(cur("1.50"), cur("1.5"));
    EXPECT_TRUE(Currency().isZero());
    EXPECT_FALSE(cur("0.0001").isZero());
    EXPECT_EQ(cur("-3.2").abs(), cur("3.2"));
}

TEST(ScaledInt, ConvertsToAndFromCurrency)
{
    struct Case { int64_t value; int scale; const char *halfAway, *halfEven, *truncate; };
    const Case cases[] = {
        {12345, 2, "123.45", "123.45", "123.45"},
        {7, 0, "7", "7", "7"},
        {123445, 5, "1.2345", "1.2344", "1.2344"},   // 1.23445: tie
        {123455, 5, "1.2346", "1.2346", "1.2345"},
        {-123445, 5, "-1.2345", "-1.2344", "-1.2344"},
        {123456789, 6, "123.4568", "123.4568", "123.4567"},
        {5, 18, "0", "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "e-" + std::to_string(c.scale));
        const ScaledInt n{c.value, c.scale};
        EXPECT_EQ(n.toCurrency(HA), cur(c.halfAway));
        EXPECT_EQ(n.toCurrency(HE), cur(c.halfEven));
        EXPECT_EQ(n.toCurrency(TR), cur(c.truncate));
    }

    const ScaledInt two = ScaledInt::fromCurrency(cur("1.2345"), 2);
    EXPECT_EQ(two.value, 123);
    EXPECT_EQ(two.scale, 2);
    EXPECT_EQ(ScaledInt::fromCurrency(cur("1.235"), 2).value, 124);
    EXPECT_EQ(ScaledInt::fromCurrency(cur("1.235"), 2, HE).value, 124);
    EXPECT_EQ(ScaledInt::fromCurrency(cur("1.245"), 2, HE).value, 124);
    EXPECT_EQ(ScaledInt::fromCurrency(cur("-1.2345"), 6).value, -1234500);
    EXPECT_EQ(ScaledInt::fromCurrency(cur("-1.2345"), 4).value, -12345);

    EXPECT_THROW(ScaledInt({I64Max, 0}).toCurrency(), CurrencyOverflow);
    EXPECT_THROW(ScaledInt::fromCurrency(Currency::max(), 6), CurrencyOverflow);
    EXPECT_THROW(ScaledInt({1, 19}).toCurrency(), CurrencyOverflow);
    EXPECT_THROW(ScaledInt({1, -1}).toString(), CurrencyOverflow);
}

TEST(ScaledInt, DoublesTextAndEquality)
{
    EXPECT_EQ(ScaledInt({12345, 2}).toDouble(), 123.45);
    EXPECT_EQ(ScaledInt({-1, 18}).toDouble(), -1e-18);
    const ScaledInt fromSum = ScaledInt::fromDouble(0.1 + 0.2, 2);
    EXPECT_EQ(fromSum.value, 30);
    EXPECT_EQ(ScaledInt::fromDouble(1.005, 2).value, 101);
    EXPECT_EQ(ScaledInt::fromDouble(1.005, 2, TR).value, 100);
    EXPECT_EQ(ScaledInt::fromDouble(0.123456, 6).value, 123456);
    EXPECT_THROW(ScaledInt::fromDouble(1e17, 4), CurrencyOverflow);

    struct Case { int64_t value; int scale; const char *text; };
    const Case cases[] = {
        {12345, 2, "123.45"}, {5, 3, "0.005"}, {-5, 3, "-0.005"}, {1200, 2, "12.00"},
        {7, 0, "7"}, {0, 2, "0.00"}, {I64Min, 4, "-922337203685477.5808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScaledInt({c.value, c.scale}).toString(), QString::fromLatin1(c.text));

    EXPECT_EQ(ScaledInt({150, 2}), ScaledInt({15, 1}));
    EXPECT_FALSE(ScaledInt({151, 2}) == ScaledInt({15, 1}));
    EXPECT_EQ(ScaledInt({I64Max, 0}), ScaledInt({I64Max, 0}).rescaled(0));
    EXPECT_FALSE(ScaledInt({I64Max, 0}) == ScaledInt({I64Max, 1}));
    EXPECT_EQ(ScaledInt({123456, 4}).rescaled(2).value, 1235);
}
