#include "util/PF_Date.h"

#include <gtest/gtest.h>

#include <QLineEdit>

static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QDateTime dt(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms));
}

} // namespace

TEST(PF_Date, AnoBissexto)
{
    EXPECT_FALSE(TPF_Date::AnoBissexto(1900));
    EXPECT_TRUE(TPF_Date::AnoBissexto(2000));
    EXPECT_TRUE(TPF_Date::AnoBissexto(2024));
    EXPECT_FALSE(TPF_Date::AnoBissexto(2025));
    EXPECT_FALSE(TPF_Date::AnoBissexto(2100));
}

TEST(PF_Date, MonthBoundsMoveOffWeekendsOnRequest)
{
    struct Case { QDateTime data; bool uteis; QDateTime first; QDateTime last; };
    const Case cases[] = {
        // 1 June 2025 is a Sunday, 30 June a Monday.
        {dt(2025, 6, 15, 10, 30), true, dt(2025, 6, 2, 10, 30), dt(2025, 6, 30, 23, 59, 59, 999)},
        {dt(2025, 6, 15, 10, 30), false, dt(2025, 6, 1, 10, 30), dt(2025, 6, 30, 23, 59, 59, 999)},
        // 1 March 2025 is a Saturday, 31 May a Saturday, 31 August a Sunday.
        {dt(2025, 3, 20), true, dt(2025, 3, 3), dt(2025, 3, 31, 23, 59, 59, 999)},
        {dt(2025, 5, 10), true, dt(2025, 5, 1), dt(2025, 5, 30, 23, 59, 59, 999)},
        {dt(2025, 8, 5, 7), true, dt(2025, 8, 1, 7), dt(2025, 8, 29, 23, 59, 59, 999)},
        {dt(2024, 2, 10), false, dt(2024, 2, 1), dt(2024, 2, 29, 23, 59, 59, 999)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPF_Date::FirstDayOfMonth(c.data, c.uteis), c.first) << c.data.toString().toStdString();
        EXPECT_EQ(TPF_Date::LastDayOfMonth(c.data, c.uteis), c.last) << c.data.toString().toStdString();
    }
    EXPECT_EQ(TPF_Date::MesQtdeDias(QDate(2024, 2, 3)), 29);
    EXPECT_EQ(TPF_Date::MesQtdeDias(QDate(2025, 2, 3)), 28);
    EXPECT_EQ(TPF_Date::MesQtdeDias(QDate(2025, 12, 31)), 31);
}

TEST(PF_Date, PeriodsAndWeekdays)
{
    EXPECT_EQ(TPF_Date::PeriodoQtdeDias(dt(2025, 6, 1, 12), dt(2025, 6, 3, 11)), 1);
    EXPECT_EQ(TPF_Date::PeriodoQtdeDias(dt(2025, 6, 1), dt(2025, 6, 3)), 2);
    EXPECT_EQ(TPF_Date::PeriodoQtdeDias(dt(2025, 6, 3, 11), dt(2025, 6, 1, 12)), -1);

    EXPECT_EQ(TPF_Date::RetornoData(QDate(2025, 1, 30), 2), QStringLiteral("01/02/2025"));
    EXPECT_EQ(TPF_Date::RetornoData(QDate(2025, 3, 1), -1), QStringLiteral("28/02/2025"));

    const QDate d(2025, 6, 15);
    EXPECT_FALSE(TPF_Date::PeriodoValido(QDate(), d));
    EXPECT_FALSE(TPF_Date::PeriodoValido(TPF_Date::DataZero(), d));
    EXPECT_FALSE(TPF_Date::PeriodoValido(d, QDate()));
    EXPECT_TRUE(TPF_Date::PeriodoValido(d, d));
    EXPECT_TRUE(TPF_Date::PeriodoValido(d, d.addDays(1)));
    EXPECT_FALSE(TPF_Date::PeriodoValido(d.addDays(1), d));

    // 15 June 2025 is a Sunday.
    const TDiaSemana semana[] = {TDsm_Domingo, TDsm_Segunda, TDsm_Terca, TDsm_Quarta,
                                 TDsm_Quinta, TDsm_Sexta, TDsm_Sábado};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(TPF_Date::GetDiaDaSemana(d.addDays(i)), semana[i]);
        EXPECT_EQ(TPF_Date::FinalDeSemana(d.addDays(i)), i == 0 || i == 6) << i;
    }
}

TEST(PF_Date, DiasUteisCountsBothEndsWithoutHolidays)
{
    // Monday 02/06/2025 to Sunday 08/06/2025.
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 2), dt(2025, 6, 8), false), 5);
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 2), dt(2025, 6, 8), true), 6);
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 2), dt(2025, 6, 2), false), 0);
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 8), dt(2025, 6, 2), false), 0);
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 2), dt(2025, 6, 3), false), 2);
    // A day with its time up to a later moment of the same day counts once.
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 2), dt(2025, 6, 2, 10), false), 1);
    // A later time of day in the start leaves the last day out.
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 2, 18), dt(2025, 6, 4, 9), false), 2);
    // Four full weeks.
    EXPECT_EQ(TPF_Date::DiasUteis(dt(2025, 6, 2), dt(2025, 6, 29), false), 20);
}

TEST(PF_Date, DurationsAndMillisecondCounts)
{
    EXPECT_EQ(TPF_Date::FormatarTime(1.5), QStringLiteral("36:00:00"));
    EXPECT_EQ(TPF_Date::FormatarTime(5.0 / 1440), QStringLiteral("0:05:00"));
    EXPECT_EQ(TPF_Date::FormatarTime((3600.0 + 2 * 60 + 3) / 86400), QStringLiteral("1:02:03"));
    EXPECT_EQ(TPF_Date::FormatarTime(0), QStringLiteral("0:00:00"));
    EXPECT_EQ(TPF_Date::FormatarTime(2 + 0.999999999999), QStringLiteral("72:00:00"));

    EXPECT_EQ(TPF_Date::DateTimeToBigInt(dt(1899, 12, 31)), 86400000);
    EXPECT_EQ(TPF_Date::BigIntToDateTime(86400000), dt(1899, 12, 31));
    EXPECT_EQ(TPF_Date::BigIntToDateTime(-86400000), dt(1899, 12, 31));
    EXPECT_EQ(TPF_Date::DateTimeToBigInt(dt(1899, 12, 29)), 86400000);
    const QDateTime agora = dt(2025, 6, 15, 14, 5, 9, 123);
    EXPECT_EQ(TPF_Date::BigIntToDateTime(TPF_Date::DateTimeToBigInt(agora)), agora);
    EXPECT_EQ(TPF_Date::DateTimeToBigInt(agora) % 86400000, (14 * 3600 + 5 * 60 + 9) * 1000 + 123);
}

TEST(PF_Date, GetPesquisaPadraoFillsTheDateEdits)
{
    const QDate hoje(2025, 6, 15);
    struct Case { TDataPadrao padrao; const char *inicial; const char *final_; };
    const Case cases[] = {
        {TSessenta, "16/04/2025", "15/06/2025"},
        {TTrintaDias, "16/05/2025", "15/06/2025"},
        {TCentOitenta, "17/12/2024", "15/06/2025"},
        {TEmBranco, "", ""},
    };
    for (const auto &c : cases) {
        QLineEdit inicial, final_;
        inicial.setText(QStringLiteral("01/01/2000"));
        final_.setText(QStringLiteral("02/01/2000"));
        TPF_Date::GetPesquisaPadrao(&inicial, &final_, c.padrao, hoje);
        EXPECT_EQ(inicial.text(), QString::fromLatin1(c.inicial)) << c.padrao;
        EXPECT_EQ(final_.text(), QString::fromLatin1(c.final_)) << c.padrao;
        EXPECT_EQ(inicial.property("Tag").toInt(), -998);
        EXPECT_EQ(final_.property("Tag").toInt(), -998);
    }
}
