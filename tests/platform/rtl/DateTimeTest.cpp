#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"

#include "RtlTestSupport.h"

#include <gtest/gtest.h>

using namespace nx::rtl;

namespace {

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// Wednesday 15/03/2023 14:05:09.007.
const QDateTime Sample = at(2023, 3, 15, 14, 5, 9, 7);

} // namespace

TEST(TDateTime, DayNumbersAndTimeOfDay)
{
    struct Case { TDateTime value; QDateTime dateTime; bool roundTrips; };
    const Case cases[] = {
        {0, at(1899, 12, 30), true},
        {1.5, at(1899, 12, 31, 12), true},
        {45000, at(2023, 3, 15), true},
        {45000.75, at(2023, 3, 15, 18), true},
        {2, at(1900, 1, 1), true},
        // Before day 0 the fraction is still the time of day.
        {-1.25, at(1899, 12, 29, 6), true},
        {-1, at(1899, 12, 29), true},
        {-693593, at(1, 1, 1), true},
        {-0.5, at(1899, 12, 30, 12), false}, // the same moment as 0.5
        // Milliseconds round to the nearest, and a day's last fraction to the next midnight.
        {45000 + 1.4 / 86400000, at(2023, 3, 15, 0, 0, 0, 1), false},
        {45000 + 1.6 / 86400000, at(2023, 3, 15, 0, 0, 0, 2), false},
        {2.9999999999, at(1900, 1, 2), false},
        {-1.9999999999, at(1899, 12, 30), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(toDateTime(c.value), c.dateTime);
        if (c.roundTrips) {
            EXPECT_EQ(fromDateTime(c.dateTime), c.value);
        }
    }
    EXPECT_EQ(fromDateTime(at(1899, 12, 30, 12)), 0.5);
    EXPECT_EQ(fromDate(QDate(2023, 3, 15)), 45000);
    EXPECT_EQ(fromDateTime(QDateTime()), 0);
    EXPECT_EQ(fromDate(QDate()), 0);
    EXPECT_FALSE(toDateTime(std::nan("")).isValid());
}

TEST(TDateTime, EveryMillisecondSurvivesTheRoundTrip)
{
    for (qint64 day = -40000; day <= 120000; day += 997) {
        for (int ms : {0, 1, 999, 43'200'000, 86'399'999, 12'345'678}) {
            const QDateTime dt(QDate(1899, 12, 30).addDays(day), QTime::fromMSecsSinceStartOfDay(ms));
            ASSERT_EQ(toDateTime(fromDateTime(dt)), dt) << day << " " << ms;
        }
    }
}

TEST(DateUtils, IncMonthClampsToTheEndOfTheMonth)
{
    struct Case { QDate from; int months; QDate to; };
    const Case cases[] = {
        {QDate(2023, 1, 31), 1, QDate(2023, 2, 28)},
        {QDate(2024, 1, 31), 1, QDate(2024, 2, 29)},
        {QDate(2023, 3, 31), -1, QDate(2023, 2, 28)},
        {QDate(2023, 11, 15), 3, QDate(2024, 2, 15)},
        {QDate(2023, 12, 31), 2, QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), 12, QDate(2025, 2, 28)},
        {QDate(2023, 4, 30), 1, QDate(2023, 5, 30)},
        {QDate(2023, 5, 31), 0, QDate(2023, 5, 31)},
        {QDate(2023, 1, 31), -13, QDate(2021, 12, 31)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IncMonth(c.from, c.months), c.to) << c.from.toString(Qt::ISODate).toStdString() << " + " << c.months;
    EXPECT_EQ(IncMonth(at(2023, 1, 31, 10, 30)), at(2023, 2, 28, 10, 30));
}

TEST(DateUtils, DaysBetweenAndMonthBounds)
{
    EXPECT_EQ(DaysBetween(QDate(2023, 1, 1), QDate(2023, 1, 31)), 30);
    EXPECT_EQ(DaysBetween(QDate(2023, 1, 31), QDate(2023, 1, 1)), 30);
    EXPECT_EQ(DaysBetween(QDate(2024, 2, 1), QDate(2024, 3, 1)), 29);
    EXPECT_EQ(DaysBetween(at(2023, 1, 1, 10), at(2023, 1, 2, 9, 59, 59, 999)), 0);
    EXPECT_EQ(DaysBetween(at(2023, 1, 1, 10), at(2023, 1, 2, 10)), 1);
    EXPECT_EQ(DaysBetween(at(2023, 1, 3, 10), at(2023, 1, 1, 10, 0, 0, 1)), 1);

    EXPECT_EQ(StartOfTheMonth(QDate(2024, 2, 15)), QDate(2024, 2, 1));
    EXPECT_EQ(EndOfTheMonth(QDate(2024, 2, 15)), QDate(2024, 2, 29));
    EXPECT_EQ(EndOfTheMonth(QDate(2023, 12, 1)), QDate(2023, 12, 31));
    EXPECT_EQ(StartOfTheMonth(at(2024, 2, 15, 13)), at(2024, 2, 1));
    EXPECT_EQ(EndOfTheMonth(at(2024, 2, 15, 13)), at(2024, 2, 29, 23, 59, 59, 999));

    EXPECT_EQ(EncodeDate(2024, 2, 29), QDate(2024, 2, 29));
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2023, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
}

TEST(FormatDateTime, Specifiers)
{
    struct Case { const char *mask; QDateTime value; const char *text; };
    const Case cases[] = {
        {"dd/mm/yyyy", Sample, "15/03/2023"},
        {"DD/MM/YYYY", Sample, "15/03/2023"},
        {"d/m/yy", at(2023, 1, 5), "5/1/23"},
        {"yy", at(2005, 1, 5), "05"},
        {"yyyy", at(999, 1, 5), "0999"},
        {"ddd dddd", Sample, "qua quarta-feira"},
        {"ddd dddd", at(2023, 3, 18), "sáb sábado"},
        {"ddd dddd", at(2023, 3, 19), "dom domingo"},
        {"ddd dddd", at(2023, 3, 20), "seg segunda-feira"},
        {"mmm mmmm", Sample, "mar março"},
        {"mmm/mmmm", at(2023, 12, 1), "dez/dezembro"},
        {"hh:nn:ss", Sample, "14:05:09"},
        {"h:n:s", Sample, "14:5:9"},
        {"hh:nn:ss:zzz", Sample, "14:05:09:007"},
        {"hh:nn:ss.zzz", at(2023, 1, 1, 1, 2, 3, 450), "01:02:03.450"},
        {"z", Sample, "7"},
        {"yyyymmddhhnnss", Sample, "20230315140509"},
        {"ddddd", Sample, "15/03/2023"},
        {"dddddd", Sample, "quarta-feira, 15 de março de 2023"},
        {"t", Sample, "14:05"},
        {"tt", Sample, "14:05:09"},
        {"c", Sample, "15/03/2023 14:05:09"},
        {"c", at(2023, 3, 15), "15/03/2023"},
        {"", Sample, "15/03/2023 14:05:09"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.text));
    }
}

TEST(FormatDateTime, MinutesAfterHoursTwelveHourClockAndLiterals)
{
    struct Case { const char *mask; QDateTime value; const char *text; };
    const Case cases[] = {
        {"hh:mm", Sample, "14:05"},
        {"dd/mm/yyyy hh:mm", Sample, "15/03/2023 14:05"},
        {"mm/dd", Sample, "03/15"},
        {"hh'h'mm", Sample, "14h05"},
        {"hh:mm:mm", Sample, "14:05:03"}, // only the m right after the hour is minutes
        {"hh x mm", Sample, "14 x 03"},
        {"h:nn am/pm", Sample, "2:05 pm"},
        {"hh AM/PM", at(2023, 1, 1, 0, 30), "12 AM"},
        {"hh Am/Pm", at(2023, 1, 1, 12, 30), "12 Pm"},
        {"h a/p", at(2023, 1, 1, 9), "9 a"},
        {"hh", at(2023, 1, 1, 0, 30), "00"},
        {"'Hoje é' dddd", Sample, "Hoje é quarta-feira"},
        {"\"dia\" d", Sample, "dia 15"},
        {"yyyy-mm-dd'T'hh:nn:ss", Sample, "2023-03-15T14:05:09"},
        {"yyyy-mm-ddThh:nn", Sample, "2023-03-1514:0514:05"}, // an unquoted T is the short time
        {"dd 'de' mmmm", Sample, "15 de março"},
        {"[dd]", Sample, "[15]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.text));
    }
}

TEST(FormatDateTime, OtherValueTypes)
{
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), TDateTime(45000.75)), QStringLiteral("15/03/2023 18:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), TDateTime(-1.25)), QStringLiteral("29/12/1899 06:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), QDate(2023, 3, 15)), QStringLiteral("15/03/2023 00:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime()), QString());
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDate()), QString());
}

TEST(StrToDate, DayMonthYearWithTheProgramSeparator)
{
    struct Case { const char *text; QDate date; };
    const Case valid[] = {
        {"15/03/2023", QDate(2023, 3, 15)},
        {" 1/2/2024 ", QDate(2024, 2, 1)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"01/01/0099", QDate(99, 1, 1)},
    };
    for (const auto &c : valid) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToDate(QString::fromLatin1(c.text)), c.date);
    }
    const char *invalid[] = {"29/02/2023", "31/04/2024", "15-03-2023", "2023-03-15", "", "15/03/2023x", "15/", "32/01/2023",
                             "15/03/20233", "0/1/2023"};
    for (const char *text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToDateDef(QString::fromLatin1(text), QDate(2000, 1, 1)), QDate(2000, 1, 1));
        EXPECT_THROW(StrToDate(QString::fromLatin1(text)), EConvertError);
    }
    try {
        StrToDate(QStringLiteral("31/02/2023"));
        ADD_FAILURE() << "accepted 31/02";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'31/02/2023' is not a valid date"));
    }
}

TEST(StrToDate, ShortYearsFallInTheHundredYearsFromFiftyYearsAgo)
{
    const int thisYear = QDate::currentDate().year();
    EXPECT_EQ(StrToDate(QStringLiteral("15/03")), QDate(thisYear, 3, 15));
    for (int yy : {0, 23, 49, 50, 75, 99}) {
        int expected = 0;
        for (int year = thisYear - 50; year < thisYear + 50; ++year) {
            if (year % 100 == yy)
                expected = year;
        }
        EXPECT_EQ(StrToDate(QStringLiteral("01/06/%1").arg(yy, 2, 10, QLatin1Char('0'))), QDate(expected, 6, 1)) << yy;
    }
}

TEST(StrToDateTime, DateWithOptionalTime)
{
    struct Case { const char *text; QDateTime value; };
    const Case valid[] = {
        {"15/03/2023 14:30", at(2023, 3, 15, 14, 30)},
        {"15/03/2023 14:30:15", at(2023, 3, 15, 14, 30, 15)},
        {"15/03/2023 14:30:15.25", at(2023, 3, 15, 14, 30, 15, 250)},
        {"15/03/2023 14:30:15,007", at(2023, 3, 15, 14, 30, 15, 7)},
        {"15/03/2023", at(2023, 3, 15)},
    };
    for (const auto &c : valid) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToDateTime(QString::fromLatin1(c.text)), c.value);
    }
    for (const char *text : {"15/03/2023 25:00", "15/03/2023 14:60", "15/03/202314:30", "15/03/2023 14", "15/03/2023 14:30 x"}) {
        SCOPED_TRACE(text);
        QDateTime out;
        EXPECT_FALSE(TryStrToDateTime(QString::fromLatin1(text), out));
        EXPECT_THROW(StrToDateTime(QString::fromLatin1(text)), EConvertError);
    }
}
