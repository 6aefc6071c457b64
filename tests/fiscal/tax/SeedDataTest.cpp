// Integrity of the tax engine's seed tables on a freshly migrated database:
// CFOP codes against the order types that use them, the IPI framework codes,
// the ICMS tax situations and the tax-reform defaults.

#include "TaxFixture.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

using namespace nx;
using taxtest::scalar;

namespace {

class SeedDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { taxtest::database(); }
    static void TearDownTestSuite() { taxtest::closeDatabase(); }

    void SetUp() override
    {
        tr = std::make_unique<fb::Transaction>(taxtest::database().attachment());
        tr->start();
    }
    void TearDown() override
    {
        if (tr->isActive())
            tr->rollback();
    }

    // Every row of a query, each column as text (null as an empty text).
    std::vector<QStringList> rows(const QString &sql, taxtest::Params params = {})
    {
        fb::Statement st(*tr, sql);
        for (const auto &[name, value] : params)
            st.setParam(QString::fromLatin1(name), value);
        st.openCursor(*tr);
        std::vector<QStringList> result;
        while (st.fetch()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString();
            result.push_back(row);
        }
        st.closeCursor();
        return result;
    }

    std::unique_ptr<fb::Transaction> tr;
};

// The CFOP columns of an order type and the scope each one is for.
enum class Scope { Internal, Interstate, Foreign, Any };
struct CfopColumn {
    const char *name;
    Scope scope;
};
const CfopColumn kOrderTypeCfops[] = {
    {"FK_CFOP_ESTADUAL", Scope::Internal},
    {"FK_CFOP_IND_ESTADUAL", Scope::Internal},
    {"FK_CFOP_ESTADUAL_SUB_TRIB", Scope::Internal},
    {"FK_CFOP_IND_ESTADUAL_ST", Scope::Internal},
    {"FK_CFOP_ESTADUAL_SUB_TRIB_RA", Scope::Internal},
    {"FK_CFOP_INTERESTADUAL", Scope::Interstate},
    {"FK_CFOP_INTERESTADUAL_NC", Scope::Interstate},
    {"FK_CFOP_IND_INTERESTADUAL", Scope::Interstate},
    {"FK_CFOP_IND_INTERESTADUAL_NC", Scope::Interstate},
    {"FK_CFOP_INTERESTADUAL_SUB_TRIB", Scope::Interstate},
    {"FK_CFOP_IND_INTERESTADUAL_ST", Scope::Interstate},
    {"FK_CFOP_INTERESTADUAL_SUBTRIBNC", Scope::Interstate},
    {"FK_CFOP_INTERESTADUAL_SUBTRIBRA", Scope::Interstate},
    {"FK_CFOP_EXTERIOR", Scope::Foreign},
    {"FK_CFOP_IND_EXTERIOR", Scope::Foreign},
    {"FK_CFOP_SERVICO", Scope::Any},
};

// First digits a CFOP may have for an order kind and a column scope; empty
// when the kind's direction is not known here (the scope alone is checked).
QString allowedFirstDigits(int tipo, Scope scope)
{
    enum { Entry, Exit, Either } direction = Either;
    if (tipo == 1 || tipo == 12)
        direction = Entry;
    else if (tipo == 0 || tipo == 8 || tipo == 10 || tipo == 11 || tipo == 23)
        direction = Exit;
    if (tipo == 12) // an import is foreign whatever the column
        scope = Scope::Foreign;

    QString digits;
    const auto add = [&](const char *entry, const char *exit) {
        if (direction != Exit)
            digits += QLatin1String(entry);
        if (direction != Entry)
            digits += QLatin1String(exit);
    };
    switch (scope) {
    case Scope::Internal: add("1", "5"); break;
    case Scope::Interstate: add("2", "6"); break;
    case Scope::Foreign: add("3", "7"); break;
    case Scope::Any: add("123", "567"); break;
    }
    return digits;
}

TEST_F(SeedDataTest, OrderTypeCfopsExistAndMatchTheOperation)
{
    int checked = 0;
    for (const CfopColumn &column : kOrderTypeCfops) {
        const QString col = QString::fromLatin1(column.name);
        const auto found = rows(QStringLiteral("SELECT T.ID, T.TIPO, T.") + col +
                                QStringLiteral(", C.CFOP FROM TIPO_PEDIDO T LEFT JOIN CFOP C ON C.ID = T.") + col +
                                QStringLiteral(" WHERE T.") + col + QStringLiteral(" IS NOT NULL"));
        for (const QStringList &r : found) {
            SCOPED_TRACE(qPrintable(QStringLiteral("order type %1, %2 = %3").arg(r[0], col, r[2])));
            ++checked;
            ASSERT_FALSE(r[3].isEmpty()) << "CFOP not in the table";
            EXPECT_TRUE(allowedFirstDigits(r[1].toInt(), column.scope).contains(r[3].at(0)))
                << "CFOP " << qPrintable(r[3]) << " does not fit order kind " << qPrintable(r[1]);
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(SeedDataTest, CfopCodesAreWellFormed)
{
    static const QRegularExpression code(QStringLiteral("^[123567][0-9]{3}$"));
    const auto all = rows(QStringLiteral("SELECT ID, CFOP, NATUREZA_OPERACAO FROM CFOP ORDER BY ID"));
    ASSERT_FALSE(all.empty());
    for (const QStringList &r : all) {
        SCOPED_TRACE(qPrintable(r[1]));
        // Four digits of an entry or exit group; x.y00 are group headings.
        EXPECT_TRUE(code.match(r[1]).hasMatch() && !r[1].endsWith(QLatin1String("00")));
        // The id is the code, so no two rows can share one.
        EXPECT_EQ(r[0].toStdString(), r[1].toStdString());
        EXPECT_FALSE(r[2].trimmed().isEmpty());
        EXPECT_EQ(r[2].toStdString(), r[2].trimmed().toStdString());
    }
}

// Codes from every group, the counter-operations the return of a sale looks
// up, and the interstate-only and foreign-only codes.
TEST_F(SeedDataTest, CfopTableCoversEveryGroup)
{
    const int expected[] = {
        1101, 1124, 1153, 1202, 1257, 1306, 1360, 1407, 1411, 1451, 1506, 1556, 1605, 1653, 1664, 1910, 1926, 1933,
        1949, 2102, 2125, 2204, 2253, 2353, 2403, 2505, 2551, 2603, 2652, 2922, 2934, 2949, 3101, 3102, 3127, 3211,
        3503, 3551, 3653, 3930, 3949, 5101, 5102, 5109, 5124, 5156, 5210, 5258, 5307, 5359, 5360, 5405, 5415, 5451,
        5505, 5557, 5606, 5656, 5667, 5904, 5927, 5929, 5933, 5934, 5949, 6102, 6107, 6108, 6110, 6258, 6360, 6404,
        6415, 6505, 6603, 6667, 6917, 6949, 7101, 7127, 7211, 7251, 7358, 7501, 7504, 7667, 7930, 7949,
    };
    for (int cfop : expected) {
        SCOPED_TRACE(cfop);
        EXPECT_EQ(scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM CFOP WHERE CFOP = :C"), {{"C", QString::number(cfop)}})
                      .toInt(),
                  1);
    }
}

// An interstate code repeats the text of the same code within the state,
// except where the official table words them apart.
TEST_F(SeedDataTest, InterstateCfopsMirrorTheStateOnes)
{
    const QSet<QString> ownText = {QStringLiteral("6667")};
    const QSet<QString> interstateOnly = {QStringLiteral("6107"), QStringLiteral("6108"), QStringLiteral("6404")};
    const auto pairs = rows(QStringLiteral("SELECT C.CFOP, C.NATUREZA_OPERACAO, S.NATUREZA_OPERACAO FROM CFOP C "
                                           "LEFT JOIN CFOP S ON S.ID = C.ID - 1000 "
                                           "WHERE C.CFOP STARTING WITH '2' OR C.CFOP STARTING WITH '6'"));
    ASSERT_FALSE(pairs.empty());
    for (const QStringList &r : pairs) {
        SCOPED_TRACE(qPrintable(r[0]));
        if (interstateOnly.contains(r[0]))
            continue;
        ASSERT_FALSE(r[2].isEmpty()) << "no code within the state for it";
        if (!ownText.contains(r[0])) {
            EXPECT_EQ(r[1].toStdString(), r[2].toStdString());
        }
    }
}

TEST_F(SeedDataTest, IpiFrameworkCodes)
{
    const auto standard = rows(QStringLiteral("SELECT CODIGO, TIPO FROM CODIGO_ENQUADRAMENTO_IPI WHERE ID = 126"));
    ASSERT_EQ(standard.size(), 1u);
    EXPECT_EQ(standard[0].join(u'/').toStdString(), "999/4");

    const QMap<QChar, QString> groupOf = {{u'0', QStringLiteral("Imunidade")}, {u'1', QStringLiteral("Suspensão")},
                                          {u'3', QStringLiteral("Isenção")},  {u'6', QStringLiteral("Redução")},
                                          {u'9', QStringLiteral("Outros")}};
    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    QSet<QString> seen;
    for (const QStringList &r : rows(QStringLiteral("SELECT CODIGO, (CASE TIPO WHEN 0 THEN 'Imunidade' WHEN 1 THEN 'Suspensão' WHEN 2 THEN 'Isenção' "
                                                       "WHEN 3 THEN 'Redução' WHEN 4 THEN 'Outros' ELSE '' END) GRUPO, DESCRICAO "
                                                       "FROM CODIGO_ENQUADRAMENTO_IPI"))) {
        SCOPED_TRACE(qPrintable(r[0]));
        ASSERT_TRUE(threeDigits.match(r[0]).hasMatch());
        EXPECT_EQ(r[1].trimmed().toStdString(), groupOf.value(r[0].at(0)).toStdString()) << "group of the code";
        EXPECT_FALSE(r[2].trimmed().isEmpty());
        EXPECT_FALSE(seen.contains(r[0])) << "code twice";
        seen.insert(r[0]);
    }
    // Each group the product screen maps to an IPI CST has codes.
    for (const char *code : {"001", "101", "301"}) {
        EXPECT_TRUE(seen.contains(QLatin1String(code))) << code;
    }

    // A row added from the sequence must not take an id already in use.
    EXPECT_GE(scalar(*tr, QStringLiteral("SELECT GEN_ID(GEN_CODIGO_ENQUADRAMENTO_IPI_ID, 0) FROM RDB$DATABASE")).toInt64(),
              scalar(*tr, QStringLiteral("SELECT MAX(ID) FROM CODIGO_ENQUADRAMENTO_IPI")).toInt64());
}

// Origin digit 0 to 8 followed by each ICMS CST the engine accepts; the
// invoice-item trigger gives imports the fixed id 1100 ("100").
TEST_F(SeedDataTest, TaxSituationsCoverEveryOriginAndCst)
{
    const QStringList csts = {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                              QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("51"),
                              QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("70"), QStringLiteral("90")};
    QSet<QString> missing;
    for (int origem = 0; origem <= 8; ++origem)
        for (const QString &cst : csts)
            missing.insert(QString::number(origem) + cst);

    for (const QStringList &r : rows(QStringLiteral("SELECT ID, CODIGO, DESCRICAO FROM SITUACAO_TRIB"))) {
        SCOPED_TRACE(qPrintable(r[1]));
        ASSERT_EQ(r[1].size(), 3);
        EXPECT_TRUE(missing.remove(r[1])) << "not an origin with an ICMS CST, or twice";
        EXPECT_EQ(r[0].toInt(), 1000 + r[1].left(1).toInt() * 100 + r[1].mid(1).toInt());
        EXPECT_FALSE(r[2].trimmed().isEmpty());
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(QStringList(missing.values()).join(u' '));
}

TEST_F(SeedDataTest, ReformDefaultsAreInForceFor2026)
{
    // The classification the engine and the item trigger fall back to.
    for (const char *date : {"2026-01-01", "2026-12-31"}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM RTC_CLASSTRIB WHERE CST = '000' AND CCLASSTRIB = '000001' "
                                             "AND (DATA_INI IS NULL OR DATA_INI <= :D) AND (DATA_FIM IS NULL OR DATA_FIM >= :D)"),
                         {{"D", QDate::fromString(QLatin1String(date), Qt::ISODate)}})
                      .toInt(),
                  1);
    }

    // Every classification belongs to its CST (the engine refuses the pair
    // otherwise), appears once, and carries percentages.
    QSet<QString> seen;
    for (const QStringList &r :
         rows(QStringLiteral("SELECT CST, CCLASSTRIB, COALESCE(IBS_RED_N_ALIQUOTA, 0), COALESCE(CBS_RED_N_ALIQUOTA, 0), "
                             "COALESCE(IBS_DIF_N_ALIQUOTA, 0), COALESCE(CBS_DIF_N_ALIQUOTA, 0) FROM RTC_CLASSTRIB"))) {
        SCOPED_TRACE(qPrintable(r[0] + u'/' + r[1]));
        EXPECT_EQ(r[0].size(), 3);
        EXPECT_EQ(r[1].size(), 6);
        EXPECT_TRUE(r[1].startsWith(r[0]));
        EXPECT_FALSE(seen.contains(r[0] + r[1]));
        seen.insert(r[0] + r[1]);
        for (int i = 2; i < 6; ++i) {
            EXPECT_GE(r[i].toDouble(), 0);
            EXPECT_LE(r[i].toDouble(), 100);
        }
    }

    // The 2026 test-year rates reach the engine through the defaults:
    // CBS 0.9 %, state IBS 0.1 %, municipal IBS 0 on a base of 1000.
    const auto calc = rows(QStringLiteral("SELECT R_ERRO, R_CBS_VALOR, R_IBS_UF_VALOR, R_IBS_MUN_VALOR "
                                          "FROM FIS_CALC_RTC(DATE '2026-03-10', 2, 'SP', NULL, '000', '000001', 1000)"));
    ASSERT_EQ(calc.size(), 1u);
    EXPECT_EQ(calc[0][0].toStdString(), "N");
    EXPECT_DOUBLE_EQ(calc[0][1].toDouble(), 9);
    EXPECT_DOUBLE_EQ(calc[0][2].toDouble(), 1);
    EXPECT_DOUBLE_EQ(calc[0][3].toDouble(), 0);
}

} // namespace
