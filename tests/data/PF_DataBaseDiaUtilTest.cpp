#include "support/DatabaseFixtures.h"

#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"

using namespace nx::test;

namespace {

class PF_DataBaseDiaUtilTest : public DataTest {
protected:
    TempDatabase::Schema schema() const override { return schemaUpTo(70); }

    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({
            feriado(1, 1, 1, 2025, 1, "null"),   // national, Wednesday
            feriado(2, 4, 3, 2025, 2, "null"),   // optional day
            feriado(3, 5, 3, 2025, 4, "2"),      // municipal, of company 2
            feriado(4, 20, 11, 2024, 1, "null"), // only 2024
            feriado(5, 17, 3, 2025, 3, "1"),     // state, of company 1 (Monday)
        });
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(conexao()));
        FTr = FDb->GetNewAbsTransaction();
    }
    void TearDown() override
    {
        FTr.reset();
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        DataTest::TearDown();
    }
    static QString feriado(int id, int dia, int mes, int ano, int tipo, const char *empresa)
    {
        return QStringLiteral("insert into FERIADO (ID, DIA, MES, ANO, TIPO, FK_EMPRESA) values (%1, %2, %3, %4, %5, %6)")
            .arg(id)
            .arg(dia)
            .arg(mes)
            .arg(ano)
            .arg(tipo)
            .arg(QLatin1String(empresa));
    }
    static QDateTime dia(int d, int m, int a, QTime hora = QTime(0, 0)) { return QDateTime(QDate(a, m, d), hora); }

    std::unique_ptr<TAbsTransaction> FTr;
};

} // namespace

TEST_F(PF_DataBaseDiaUtilTest, HolidaysOfTheCompany)
{
    struct Caso {
        QDateTime data;
        int empresa;
        bool util;
    } casos[] = {
        {dia(1, 1, 2025), 1, false},  // national holiday
        {dia(2, 1, 2025), 1, true},
        {dia(4, 3, 2025), 1, true},   // an optional day is a business day
        {dia(5, 3, 2025), 1, true},   // another company's holiday
        {dia(5, 3, 2025), 2, false},
        {dia(20, 11, 2025), 1, true}, // imported for 2024 only
        {dia(8, 3, 2025), 1, false},  // Saturday
        {dia(9, 3, 2025), 1, false},  // Sunday
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TPF_DataBase::DiaUtil(c.data, c.empresa), c.util) << c.data.toString().toStdString();
        EXPECT_EQ(TPF_DataBase::Feriado(c.data, c.empresa, FTr.get()),
                  !c.util && c.data.date().dayOfWeek() < Qt::Saturday);
    }
}

TEST_F(PF_DataBaseDiaUtilTest, MovingToBusinessDays)
{
    TAbsTransaction *tr = FTr.get();
    // Saturday with 0 days: Monday, keeping the time of day.
    EXPECT_EQ(TPF_DataBase::ProximoDiaUtil(0, dia(8, 3, 2025, QTime(15, 30)), 2, tr), dia(10, 3, 2025, QTime(15, 30)));
    EXPECT_EQ(TPF_DataBase::ProximoDiaUtil(dia(8, 3, 2025), 2, tr), dia(10, 3, 2025));
    // Calendar days: Friday + 1 and Thursday + 3 both land on Monday.
    EXPECT_EQ(TPF_DataBase::ProximoDiaUtil(1, dia(14, 3, 2025), 2, tr), dia(17, 3, 2025));
    EXPECT_EQ(TPF_DataBase::ProximoDiaUtil(3, dia(13, 3, 2025), 2, tr), dia(17, 3, 2025));
    // Monday the 17th is a holiday of company 1.
    EXPECT_EQ(TPF_DataBase::ProximoDiaUtil(1, dia(14, 3, 2025), 1, tr), dia(18, 3, 2025));
    EXPECT_EQ(TPF_DataBase::AnteriorDiaUtil(0, dia(16, 3, 2025), 1, tr), dia(14, 3, 2025));
    EXPECT_EQ(TPF_DataBase::AnteriorDiaUtil(2, dia(19, 3, 2025), 1, tr), dia(14, 3, 2025));
}

TEST_F(PF_DataBaseDiaUtilTest, NthBusinessDayOfTheMonth)
{
    struct Caso {
        int n, mes, ano;
        QDateTime esperado;
    } casos[] = {
        {1, 1, 2025, dia(2, 1, 2025)}, // 1 January is a holiday
        {0, 1, 2025, dia(2, 1, 2025)},
        {3, 1, 2025, dia(6, 1, 2025)},
        {-1, 1, 2025, dia(31, 12, 2024)},
        {25, 2, 2025, dia(7, 3, 2025)}, // February has 20: the count runs into March
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPF_DataBase::ProximoDiaUtilSequencial(c.n, c.mes, c.ano, 1, FTr.get()), c.esperado) << c.n;
}
