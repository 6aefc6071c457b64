#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Value.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

using nx::fb::DatabaseError;
using nx::fb::Decimal;
using nx::fb::Value;

TEST(Decimal, TextAndRescaling)
{
    using L = std::numeric_limits<qint64>;
    EXPECT_EQ((Decimal{-5, 2}).toString(), "-0.05");
    EXPECT_EQ((Decimal{123450, 2}).toString(), "1234.50");
    EXPECT_EQ((Decimal{L::min(), 4}).toString(), "-922337203685477.5808");
    EXPECT_EQ((Decimal{42, 0}).toString(), "42");

    struct Case {
        Decimal from;
        int scale;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {{12345, 3}, 2, 1235},     // half away from zero
        {{-12345, 3}, 2, -1235},
        {{-12344, 3}, 2, -1234},
        {{5, 1}, 0, 1},
        {{-5, 1}, 0, -1},
        {{7, 0}, 4, 70000},
        {{L::max(), 0}, 1, std::nullopt}, // overflow
        {{L::min(), 4}, 0, -922337203685478},
        {{1, 0}, 19, std::nullopt},       // beyond the largest scale
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " to scale " + std::to_string(c.scale));
        const auto r = c.from.rescaled(c.scale);
        ASSERT_EQ(r.has_value(), c.value.has_value());
        if (r) {
            EXPECT_EQ(r->value, *c.value);
        }
    }
    EXPECT_EQ((Decimal{150, 2}), (Decimal{15, 1}));
    EXPECT_FALSE((Decimal{150, 2}) == (Decimal{15, 0}));
}

TEST(Decimal, ParsingAndDoubles)
{
    const std::pair<QString, std::optional<Decimal>> texts[] = {
        {"12.345", Decimal{12345, 3}}, {" -0,5 ", Decimal{-5, 1}}, {"+7", Decimal{7, 0}},
        {".25", Decimal{25, 2}},       {"-9223372036854775808", Decimal{std::numeric_limits<qint64>::min(), 0}},
        {"9223372036854775808", std::nullopt},
        {"1.2.3", std::nullopt},       {"", std::nullopt}, {"-", std::nullopt}, {"1e3", std::nullopt},
        {"1.234,56", std::nullopt},
    };
    for (const auto &[text, expected] : texts) {
        SCOPED_TRACE(text.toStdString());
        const auto d = Decimal::parse(text);
        ASSERT_EQ(d.has_value(), expected.has_value());
        if (d) {
            EXPECT_EQ(d->value, expected->value);
            EXPECT_EQ(d->scale, expected->scale);
        }
    }
    EXPECT_EQ(Decimal::fromDouble(1.005, 2)->value, 101);
    EXPECT_EQ(Decimal::fromDouble(-2.675, 2)->value, -268);
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 2)->value, 30);
    EXPECT_FALSE(Decimal::fromDouble(1e19, 0));
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN(), 2));
}

TEST(Value, ConversionsThatFailRaise)
{
    EXPECT_THROW(Value("abc").toInt64(), DatabaseError);
    EXPECT_THROW(Value(qint64(1) << 40).toInt(), DatabaseError);
    EXPECT_THROW(Value(QDate(2024, 1, 1)).toInt64(), DatabaseError);
    EXPECT_THROW(Value(1e300).toInt64(), DatabaseError);
    EXPECT_THROW(Value("2024-13-01").toDate(), DatabaseError);
    EXPECT_THROW(Value(12).toTime(), DatabaseError);
    try {
        Value("doze").toDecimal(2);
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), "Não é possível converter o valor \"doze\" (texto) em NUMERIC com 2 decimais.");
    }
    EXPECT_TRUE(Value().isNull());
    EXPECT_EQ(Value().toString(), "");
    EXPECT_EQ(Value(Decimal{-150, 2}).toDouble(), -1.5);
    EXPECT_EQ(Value("31/12/1899 23:59:59").toDateTime(), QDateTime(QDate(1899, 12, 31), QTime(23, 59, 59)));
}
