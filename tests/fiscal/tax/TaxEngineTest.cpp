#include "TaxFixture.h"

#include "platform/firebird/DatabaseError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace nx;
using taxtest::exec;
using taxtest::scalar;

namespace {

class TaxEngineTest : public ::testing::Test {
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

    double num(const QString &sql, taxtest::Params params = {}) { return scalar(*tr, sql, params).toDouble(); }

    // One column of a stored invoice item or header.
    fb::Value item(int id, const char *column)
    {
        return scalar(*tr, QStringLiteral("SELECT ") + QString::fromLatin1(column) +
                               QStringLiteral(" FROM NOTA_FISCAL_ITEM WHERE ID = :ID"),
                      {{"ID", id}});
    }
    fb::Value header(int id, const char *column)
    {
        return scalar(*tr, QStringLiteral("SELECT ") + QString::fromLatin1(column) +
                               QStringLiteral(" FROM NOTA_FISCAL WHERE ID = :ID"),
                      {{"ID", id}});
    }
    void execute(int invoice, const char *procedure = "NOTA_FISCAL_EXECUTE")
    {
        exec(*tr, QStringLiteral("EXECUTE PROCEDURE ") + QString::fromLatin1(procedure) + QStringLiteral("(:ID)"),
             {{"ID", invoice}});
    }

    std::unique_ptr<fb::Transaction> tr;
};

// The rounding the engine uses for every stored amount: half away from zero,
// after the binary noise of the double product is dropped.
TEST_F(TaxEngineTest, RoundingTrapsGiveTheExactDecimalResult)
{
    const QString sql = QStringLiteral(
        "SELECT PKG_FISCAL.R2(CAST(:A AS DOUBLE PRECISION) * CAST(:B AS DOUBLE PRECISION)) FROM RDB$DATABASE");
    struct Case {
        double a, b, expected;
    } cases[] = {
        {58.75, 0.18, 10.58},   // 10.574999... in binary
        {7, 1.15, 8.05},        // 8.049999... in binary
        {-10.575, 1, -10.58},   // halves go away from zero
        {1.005, 1, 1.01},
        {92233.72, 10000, 922337200.00}, // past the NUMERIC(18,4) x NUMERIC(18,10) overflow
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_DOUBLE_EQ(num(sql, {{"A", c.a}, {"B", c.b}}), c.expected);
    }
}

// Worked examples: one invoice item per vector, computed by
// NOTA_FISCAL_EXECUTE on 2026-03-10 and read back from the stored item.
struct Vector {
    const char *name;
    int empresa;
    int cliente;
    int produtoTipo;
    QString fiscal; // SET list for the product's fiscal row
    std::vector<const char *> extra;
    double qtd, preco, desconto, frete, ipi;
    std::vector<std::pair<const char *, double>> numbers;
    std::vector<std::pair<const char *, const char *>> texts;
};

const std::vector<Vector> &vectors()
{
    static const std::vector<Vector> v = {
        {"rounding trap 58.75 x 18 %", 1, 10, 0, {}, {}, 1, 58.75, 0, 0, -1,
         {{"ICMS_BASE", 58.75}, {"ICMS_VALOR", 10.58}}, {}},
        {"rounding trap 7 x 1.15", 1, 10, 0, {}, {}, 7, 1.15, 0, 0, -1,
         {{"ICMS_BASE", 8.05}, {"ICMS_VALOR", 1.45}}, {}},
        {"internal sale CST 000 with reform 2026", 1, 10, 0, {}, {}, 10, 25, 10, 20, -1,
         {{"FK_CFOP", 5102}, {"FK_SITUACAO_TRIB", 1000}, {"ICMS_BASE", 260}, {"ICMS_VALOR", 46.80}, {"PIS_BASE", 240},
          {"PIS_VALOR", 3.96}, {"COFINS_VALOR", 18.24}, {"IPI_VALOR", 0}, {"RTC_BC", 191}, {"CBS_PERCENTUAL", 0.9},
          {"CBS_VALOR", 1.72}, {"IBS_UF_VALOR", 0.19}, {"IBS_MUN_VALOR", 0}, {"TOTAL_ITEM_RTC", 260}},
         {{"RTC_CST", "000"}, {"RTC_CCLASSTRIB", "000001"}, {"CSOSN", "900"}}},
        {"reform with 60 % rate reduction", 1, 10, 0, {},
         {"INSERT INTO RTC_CLASSTRIB (ID, CST, CCLASSTRIB, IBS_RED_N_ALIQUOTA, CBS_RED_N_ALIQUOTA) "
          "VALUES (99, '200', '200099', 60, 60)",
          "INSERT INTO PRODUTO_RTC (ID, FK_PRODUTO, CST, CCLASSTRIB) VALUES (99, 500, '200', '200099')"},
         10, 25, 10, 20, -1,
         {{"RTC_BC", 191}, {"CBS_EFETIVA_ALIQUOTA", 0.36}, {"CBS_VALOR", 0.69}, {"IBS_UF_EFETIVA_ALIQUOTA", 0.04},
          {"IBS_UF_VALOR", 0.08}},
         {{"RTC_CST", "200"}}},
        {"interstate to a contributor SP-BA", 1, 11, 0, {}, {}, 100, 10, 0, 0, -1,
         {{"FK_CFOP", 6102}, {"ICMS_PERCENTUAL", 7}, {"ICMS_BASE", 1000}, {"ICMS_VALOR", 70}, {"PICMS_ICMS_VL_DEST", 0},
          {"PICMS_ICMS_PAR_AL", 0}},
         {}},
        {"DIFAL single base SP-RJ with FCP", 1, 12, 0, QStringLiteral("FK_FCP = 2"), {}, 1, 1000, 0, 50, -1,
         {{"FK_CFOP", 6108}, {"ICMS_PERCENTUAL", 12}, {"ICMS_VALOR", 126}, {"PICMS_BC_UF_DEST", 1050},
          {"PICMS_ICMS_AL_UF_DEST", 20}, {"PICMS_ICMS_VL_PAR_DEST", 84}, {"PICMS_CP_AL_UF_DEST", 2},
          {"PICMS_CP_VL_UF_DEST", 21}, {"PICMS_ICMS_PAR_AL", 100}, {"PICMS_ICMS_VL_PAR_REMT", 0}},
         {}},
        {"DIFAL double base SP-MG", 1, 13, 0, QStringLiteral("FK_FCP = 1"),
         {"UPDATE FIS_UF SET DIFAL_NC_METODO = 'D' WHERE UF = 'MG'"}, 1, 1000, 0, 50, -1,
         {{"ICMS_VALOR", 126}, {"PICMS_BC_UF_DEST", 1126.83}, {"PICMS_ICMS_VL_PAR_DEST", 76.83}}, {}},
        {"DIFAL single base SP-MG", 1, 13, 0, QStringLiteral("FK_FCP = 1"), {}, 1, 1000, 0, 50, -1,
         {{"PICMS_BC_UF_DEST", 1050}, {"PICMS_ICMS_VL_PAR_DEST", 63}}, {}},
        {"interstate ST with adjusted MVA SP-BA", 1, 11, 0,
         QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1, IPI_PERCENTUAL = 10"), {}, 10, 100,
         0, 0, -1,
         {{"FK_CFOP", 6403}, {"IPI_VALOR", 100}, {"ICMS_VALOR", 70}, {"IVA_PERCENTUAL", 75.4717},
          {"SUBS_TRIB_BASE", 1930.19}, {"SUBS_TRIB_VALOR", 325.69}, {"ICMS_PERCENTUAL_ALIQ_INTERNA", 20.5},
          {"FCP_ST_BASE", 1930.19}, {"FCP_ST_VALOR", 38.60}},
         {{"IPI_CST", "50"}}},
        {"interstate ST adjusted with FCP (code 0)", 1, 11, 0,
         QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1, IPI_PERCENTUAL = 10"),
         {"UPDATE BASE_LEGAL_DESCRICAO_CF SET NEW_ESPECIFICACAO_CALCULO = 0 WHERE ID = 1"}, 10, 100, 0, 0, -1,
         {{"IVA_PERCENTUAL", 80}, {"SUBS_TRIB_BASE", 1980}, {"SUBS_TRIB_VALOR", 335.90}, {"FCP_ST_VALOR", 39.60}}, {}},
        {"Simples Nacional CSOSN 101 credit", 2, 10, 0, {}, {}, 20, 15, 0, 0, -1,
         {{"ICMS_VALOR", 0}, {"ICMS_BASE", 0}, {"ICMS_SIMPLES_NACIONAL_PERC", 2.56}, {"ICMS_SIMPLES_NACIONAL_VALOR", 7.68},
          {"PIS_VALOR", 0}, {"COFINS_VALOR", 0}, {"RTC_BC", 0}},
         {{"CSOSN", "101"}, {"PIS_CST", "49"}, {"COFINS_CST", "49"}}},
        {"imported origin at 4 % SP-PR", 1, 14, 0, QStringLiteral("ORIGEM_MERCADORIA = 2"), {}, 50, 20, 0, 0, -1,
         {{"ICMS_PERCENTUAL", 4}, {"ICMS_VALOR", 40}, {"FK_SITUACAO_TRIB", 1200}}, {}},
        {"imported origin with ST SP-PR", 1, 14, 0,
         QStringLiteral("ORIGEM_MERCADORIA = 2, ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1"), {}, 50,
         20, 0, 0, -1, {{"ICMS_VALOR", 40}, {"IVA_PERCENTUAL", 66.9565}}, {}},
        {"internal ST with IPI in the ST base", 1, 10, 6,
         QStringLiteral("ICMS_CST_INTERNO = '10', FK_BL_DESC_INTERNO = 2, IPI_PERCENTUAL = 15"), {}, 100, 8, 0, 30, -1,
         {{"FK_CFOP", 5401}, {"IPI_BASE", 830}, {"IPI_VALOR", 124.50}, {"ICMS_BASE", 830}, {"ICMS_VALOR", 149.40},
          {"IVA_PERCENTUAL", 35}, {"SUBS_TRIB_BASE", 1288.58}, {"SUBS_TRIB_VALOR", 82.54}},
         {}},
        {"deferral CST 51", 1, 10, 0, QStringLiteral("ICMS_CST_INTERNO = '51', ICMS_DIF_PERCENTUAL = 33.33"), {}, 1, 1000,
         0, 0, -1, {{"ICMS_BASE", 1000}, {"ICMS_ALIQUOTA_DIFERIMENTO", 33.33}, {"ICMS_VALOR_DIFERIMENTO", 59.99},
                    {"ICMS_VALOR", 120.01}},
         {}},
        {"cumulative PIS and COFINS", 1, 10, 0, QStringLiteral("PIS_PERCENTUAL = 0.65, COFINS_PERCENTUAL = 3"), {}, 10, 25,
         10, 0, -1, {{"PIS_BASE", 240}, {"PIS_VALOR", 1.56}, {"COFINS_VALOR", 7.20}}, {}},
        {"PR partial deferral shows the net rate", 3, 14, 0,
         QStringLiteral("ICMS_CST_INTERNO = '90', ICMS_DIF_PERCENTUAL = 33.33, ICMS_TIPO_DIFERIMENTO = 1"),
         {"UPDATE ICMS_UF SET ICMS_PERCENTUAL = 19 WHERE FK_ICMS = 1 AND UF = 'PR'"}, 1, 1000, 0, 0, -1,
         {{"ICMS_PERCENTUAL", 19}, {"ICMS_TIPO_DIFERIMENTO", 1}, {"ICMS_VALOR", 126.70}}, {}},
        {"export: no ICMS, CST 41", 1, 15, 0, {}, {}, 2, 50, 0, 0, -1,
         {{"FK_CFOP", 7102}, {"FK_SITUACAO_TRIB", 1041}, {"ICMS_VALOR", 0}, {"ISENTAS_VALOR", 100}}, {}},
        // A Simples Nacional seller's ST deducts the own ICMS a seller under
        // the normal regime would owe, whatever rate group the product has.
        {"Simples Nacional internal ST, 0 % rate group", 2, 10, 0,
         QStringLiteral("ICMS_CST_INTERNO = '10', FK_BL_DESC_INTERNO = 2, FK_ICMS = 2"), {}, 10, 100, 0, 0, -1,
         // 1350 x 18 % = 243 less 1000 x 18 % = 180 (SP internal)
         {{"FK_CFOP", 5403}, {"ICMS_BASE", 0}, {"ICMS_VALOR", 0}, {"IVA_PERCENTUAL", 35}, {"SUBS_TRIB_BASE", 1350},
          {"SUBS_TRIB_VALOR", 63}, {"ICMS_SIMPLES_NACIONAL_VALOR", 25.60}},
         {{"CSOSN", "201"}}},
        {"Simples Nacional internal ST, taxed rate group", 2, 10, 0,
         QStringLiteral("ICMS_CST_INTERNO = '10', FK_BL_DESC_INTERNO = 2, FK_ICMS = 1"), {}, 10, 100, 0, 0, -1,
         {{"SUBS_TRIB_BASE", 1350}, {"SUBS_TRIB_VALOR", 63}}, {{"CSOSN", "201"}}},
        {"Simples Nacional interstate ST SP-BA, 0 % rate group", 2, 11, 0,
         QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1, FK_ICMS = 2"), {}, 10, 100, 0, 0,
         -1,
         // MVA 50 not adjusted; 1500 x 20.5 % = 307.50 less 1000 x 7 % = 70
         {{"FK_CFOP", 6403}, {"ICMS_VALOR", 0}, {"IVA_PERCENTUAL", 50}, {"SUBS_TRIB_BASE", 1500},
          {"SUBS_TRIB_VALOR", 237.50}, {"FCP_ST_BASE", 1500}, {"FCP_ST_VALOR", 30}},
         {{"CSOSN", "201"}}},
        {"Simples Nacional imported origin ST SP-PR at 4 %", 2, 14, 0,
         QStringLiteral("ORIGEM_MERCADORIA = 2, ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1, FK_ICMS = 2"),
         {}, 10, 100, 0, 0, -1,
         // 1400 x 19.5 % = 273 less 1000 x 4 % = 40
         {{"IVA_PERCENTUAL", 40}, {"SUBS_TRIB_BASE", 1400}, {"SUBS_TRIB_VALOR", 233}, {"FCP_ST_VALOR", 0}}, {}},
        // Quantity 0: codes and rates as for any item, every tax 0; vItem
        // keeps the charges typed on the item (0 - 10 + 20).
        {"quantity 0 internal", 1, 10, 0, {}, {}, 0, 25, 10, 20, -1,
         {{"FK_CFOP", 5102}, {"FK_SITUACAO_TRIB", 1000}, {"ICMS_PERCENTUAL", 18}, {"ICMS_BASE", 0}, {"ICMS_VALOR", 0},
          {"PIS_ALIQUOTA", 1.65}, {"PIS_BASE", 0}, {"PIS_VALOR", 0}, {"COFINS_VALOR", 0}, {"RTC_BC", 0}, {"CBS_VALOR", 0},
          {"IBS_UF_VALOR", 0}, {"TRIBUTOS_VALOR", 0}, {"FRETE_VALOR", 20}, {"TOTAL_ITEM_RTC", 10}},
         {}},
        {"quantity 0 with interstate ST", 1, 11, 0,
         QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1, IPI_PERCENTUAL = 10"), {}, 0, 100,
         0, 0, -1,
         {{"FK_CFOP", 6403}, {"ICMS_PERCENTUAL", 7}, {"IPI_PERCENTUAL", 10}, {"IPI_VALOR", 0}, {"ICMS_VALOR", 0},
          {"IVA_PERCENTUAL", 0}, {"SUBS_TRIB_BASE", 0}, {"SUBS_TRIB_VALOR", 0}, {"FCP_ST_VALOR", 0}},
         {}},
        {"quantity 0 with DIFAL SP-RJ", 1, 12, 0, QStringLiteral("FK_FCP = 2"), {}, 0, 1000, 0, 50, -1,
         {{"FK_CFOP", 6108}, {"ICMS_VALOR", 0}, {"PICMS_BC_UF_DEST", 0}, {"PICMS_ICMS_AL_UF_DEST", 20},
          {"PICMS_ICMS_VL_PAR_DEST", 0}, {"PICMS_CP_VL_UF_DEST", 0}},
         {}},
    };
    return v;
}

TEST_F(TaxEngineTest, WorkedExamples)
{
    for (const Vector &v : vectors()) {
        SCOPED_TRACE(v.name);
        exec(*tr, QStringLiteral("SAVEPOINT VETOR"));
        taxtest::insertProduct(*tr, 500, v.produtoTipo, v.fiscal);
        for (const char *sql : v.extra)
            exec(*tr, QString::fromUtf8(sql));
        taxtest::insertInvoice(*tr, 700, v.empresa, v.cliente);
        taxtest::insertItem(*tr, 700, 701, 500, v.qtd, v.preco, v.desconto, v.frete, v.ipi);
        execute(700);
        for (const auto &[column, expected] : v.numbers) {
            SCOPED_TRACE(column);
            EXPECT_NEAR(item(701, column).toDouble(), expected, 1e-9);
        }
        for (const auto &[column, expected] : v.texts) {
            SCOPED_TRACE(column);
            EXPECT_EQ(item(701, column).toString().trimmed(), QString::fromLatin1(expected));
        }
        exec(*tr, QStringLiteral("ROLLBACK TO SAVEPOINT VETOR"));
    }
}

TEST_F(TaxEngineTest, AdjustedMvaByCalculationCode)
{
    struct Case {
        double mva, inter, intra, fcp;
        int espec;
        double expected;
    } cases[] = {
        {50, 7, 20.5, 2, 1, 75.4717}, // 1.5 x 0.93 / 0.795 - 1
        {50, 7, 20.5, 2, 0, 80.0},    // FCP joins the internal rate
        {50, 7, 20.5, 2, 2, 50},      // not adjusted
        {50, 7, 20.5, 2, 3, 50},      // equivalence: kept
        {50, 7, 20.5, 2, 4, 50},      // only at 4 %
        {40, 4, 19.5, 0, 5, 66.9565}, // at 4 %, without FCP
        {40, 4, 17.5, 2, 4, 66.9565}, // at 4 %, FCP included: 17.5 + 2
        {50, 7, 20.5, 2, 6, 50},      // ST embedded in the own ICMS
        {40, 12, 18, 0, 1, 50.2439},  // purchase anticipation: 140 x 88 / 82 - 100
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.espec);
        EXPECT_NEAR(num(QStringLiteral("SELECT RETURNPRODUTOIVAAJUSTADO FROM SP_CALCULO_NOTA_GET_IVA_AJUST_4(:M, :I, :A, :F, :E)"),
                        {{"M", c.mva}, {"I", c.inter}, {"A", c.intra}, {"F", c.fcp}, {"E", c.espec}}),
                    c.expected, 1e-9);
    }
}

TEST_F(TaxEngineTest, ImportInvoiceBuildsTheIcmsBaseWithEveryCustomsCharge)
{
    taxtest::insertProduct(*tr, 500, 0, QStringLiteral("ORIGEM_MERCADORIA = 1, IPI_PERCENTUAL = 10"));
    taxtest::insertInvoice(*tr, 700, 1, 15, 2);
    exec(*tr, QStringLiteral("INSERT INTO NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, SISCOMEX) VALUES (1, 700, 154.23)"));
    taxtest::insertItem(*tr, 700, 701, 500, 100, 95, 0, 0, 10);
    exec(*tr, QStringLiteral("INSERT INTO NOTA_FISCAL_ITEM_IMPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, NRO_ADICAO, "
                             "VALOR_ADUANEIRO, II_PERCENTUAL) VALUES (1, 701, 1, 1, 10000, 16)"));
    execute(700, "NOTA_FISCAL_EXECUTE_IMP");

    EXPECT_DOUBLE_EQ(item(701, "II_BASE").toDouble(), 10000);
    EXPECT_DOUBLE_EQ(item(701, "II_VALOR").toDouble(), 1600);
    EXPECT_DOUBLE_EQ(item(701, "IPI_BASE").toDouble(), 11600);
    EXPECT_DOUBLE_EQ(item(701, "IPI_VALOR").toDouble(), 1160);
    EXPECT_DOUBLE_EQ(item(701, "PIS_VALOR").toDouble(), 210);
    EXPECT_DOUBLE_EQ(item(701, "COFINS_VALOR").toDouble(), 965);
    EXPECT_DOUBLE_EQ(item(701, "SISCOMEX_VALOR").toDouble(), 154.23);
    EXPECT_DOUBLE_EQ(item(701, "ICMS_BASE").toDouble(), 17181.99);
    EXPECT_DOUBLE_EQ(item(701, "ICMS_VALOR").toDouble(), 3092.76);
    EXPECT_EQ(item(701, "FK_CFOP").toInt(), 3102);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT IMPORTACAO_IMPOSTO FROM NOTA_FISCAL_OUTRO_IMPOSTO WHERE ID = 1")), 1600);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT PIS_PASEP FROM NOTA_FISCAL_OUTRO_IMPOSTO WHERE ID = 1")), 210);
    // An own import adds the ICMS to the invoice total.
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_NOTA").toDouble(), 9500 + 1160 + 3092.76);
}

TEST_F(TaxEngineTest, ImportApportionsSiscomexByCustomsValueWithTheRestOnTheLastItem)
{
    taxtest::insertProduct(*tr, 500, 0, {});
    taxtest::insertInvoice(*tr, 700, 1, 15, 2);
    exec(*tr, QStringLiteral("INSERT INTO NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, SISCOMEX) VALUES (1, 700, 100)"));
    for (int i = 1; i <= 3; ++i)
        taxtest::insertItem(*tr, 700, 700 + i, 500, 1, 10, 0, 0, 0);
    execute(700, "NOTA_FISCAL_EXECUTE_IMP");
    EXPECT_DOUBLE_EQ(item(701, "SISCOMEX_VALOR").toDouble(), 33.33);
    EXPECT_DOUBLE_EQ(item(702, "SISCOMEX_VALOR").toDouble(), 33.33);
    EXPECT_DOUBLE_EQ(item(703, "SISCOMEX_VALOR").toDouble(), 33.34);
}

// What the calculator of the order screen relies on.
TEST_F(TaxEngineTest, GetImpostosMarksMissingStWithMinusOne)
{
    taxtest::insertProduct(*tr, 500, 0, {});
    taxtest::insertProduct(*tr, 501, 0,
                           QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1"));
    const QString sql = QStringLiteral(
        "SELECT R_ERRO, R_SUBS_TRIB_BASE, R_SUBS_TRIB_VALOR, R_ICMS_VALOR, R_VALOR_IPI, R_TOTAL "
        "FROM GET_IMPOSTOS(1, 11, 1, 0, :P, 100, 10, 0, 0, 0, 0, 10, 0)");

    fb::Statement st(*tr, sql);
    st.setParam(QStringLiteral("P"), 500);
    st.openCursor(*tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toString(), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(st.value(1).toDouble(), 0);
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), -1);
    EXPECT_DOUBLE_EQ(st.value(3).toDouble(), 70);
    // IPI from the rate sent, the value derived (the client always sends 0).
    EXPECT_DOUBLE_EQ(st.value(4).toDouble(), 100);
    EXPECT_FALSE(st.fetch());

    st.setParam(QStringLiteral("P"), 501);
    st.openCursor(*tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_DOUBLE_EQ(st.value(1).toDouble(), 1930.19);
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 325.69);
    st.closeCursor();

    // A grid id of the price screen resolves to its product.
    exec(*tr, QStringLiteral("INSERT INTO PRODUTO_GRADE (ID, FK_PRODUTO) VALUES (9000, 500)"));
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT R_ICMS_VALOR FROM GET_IMPOSTOS(1, 11, 1, 0, 9000, 100, 10, 0, 0, 0, 0, 0, 0)")),
                     70);
}

TEST_F(TaxEngineTest, InconsistentFiscalDataIsReportedButValuesStillCome)
{
    exec(*tr, QStringLiteral("INSERT INTO PRODUTO (ID, DESCRICAO, TIPO) VALUES (502, 'Sem dados fiscais', 0)"));
    fb::Statement st(*tr, QStringLiteral("SELECT R_ERRO, R_MENSAGEM, R_SUBS_TRIB_VALOR, R_PIS_VALOR "
                                         "FROM GET_IMPOSTOS(1, 10, 1, 0, 502, 10, 1, 0, 0, 0, 0, 0, 0)"));
    st.openCursor(*tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toString(), QStringLiteral("S"));
    EXPECT_TRUE(st.value(1).toString().startsWith(QStringLiteral("E2")));
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), -1);
    EXPECT_DOUBLE_EQ(st.value(3).toDouble(), 0.17); // order-type PIS defaults
    st.closeCursor();

    EXPECT_EQ(scalar(*tr, QStringLiteral("SELECT R_ERRO FROM GET_IMPOSTOS_NOTA_FISCAL(1, 10, 1, 0, 502, 10, 1, 0, 0, 0, 0, 0, 0)"))
                  .toString(),
              QStringLiteral("S"));

    // The stored-invoice procedure raises, naming the product.
    taxtest::insertInvoice(*tr, 700, 1, 10);
    taxtest::insertItem(*tr, 700, 701, 502, 1, 10);
    try {
        execute(700);
        ADD_FAILURE() << "NOTA_FISCAL_EXECUTE did not raise";
    } catch (const fb::DatabaseError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Produto 502 - Sem dados fiscais")))
            << e.what();
    }
    // The bulk flag does not outlive the failed call: the item trigger works again.
    EXPECT_TRUE(scalar(*tr, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_TRANSACTION', 'FIS_BULK') FROM RDB$DATABASE"))
                    .isNull());
}

// Every entry point runs one item with freight 5: a normal item is taxed,
// quantity 0 is taxed nothing, a negative quantity or price is refused
// naming the product and the value.
TEST_F(TaxEngineTest, EntryPointsRefuseNegativeItemsAndTaxNothingAtQuantityZero)
{
    taxtest::insertProduct(*tr, 500, 0, {});
    taxtest::insertInvoice(*tr, 700, 1, 10);
    taxtest::insertItem(*tr, 700, 701, 500, 1, 10, 0, 5);
    taxtest::insertInvoice(*tr, 710, 1, 15, 2);
    taxtest::insertItem(*tr, 710, 711, 500, 1, 10, 0, 5);
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) "
                             "VALUES (800, 1, 10, 1, 0, DATE '2026-03-10')"));
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                             "FRETE_VALOR) VALUES (801, 800, 1, 500, 1, 10, 5)"));

    const auto store = [this](double qtd, double preco) {
        exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET QUANTIDADE = :Q, VALOR_UNITARIO = :V WHERE ID IN (701, 711)"),
             {{"Q", qtd}, {"V", preco}});
        exec(*tr, QStringLiteral("UPDATE PEDIDO_ITEM SET QUANTIDADE = :Q, VALOR_UNITARIO = :V WHERE ID = 801"),
             {{"Q", qtd}, {"V", preco}});
    };
    const auto invoiceItem = [this](int id, const char *column) { return item(id, column).toDouble(); };
    const QString getImpostos = QStringLiteral("SELECT R_ICMS_BASE FROM %1(1, 10, 1, 0, 500, :V, :Q, 0, 0, 5, 0, 0, 0)");
    const struct {
        const char *name;
        std::function<double(double qtd, double preco)> run; // the ICMS (or reform) base produced
    } entryPoints[] = {
        {"GET_IMPOSTOS",
         [&](double q, double v) { return num(getImpostos.arg(QStringLiteral("GET_IMPOSTOS")), {{"Q", q}, {"V", v}}); }},
        {"GET_IMPOSTOS_NOTA_FISCAL",
         [&](double q, double v) {
             return num(getImpostos.arg(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL")), {{"Q", q}, {"V", v}});
         }},
        {"NOTA_FISCAL_EXECUTE", [&](double, double) { execute(700); return invoiceItem(701, "ICMS_BASE"); }},
        {"NOTA_FISCAL_EXECUTE_IMP",
         [&](double, double) { execute(710, "NOTA_FISCAL_EXECUTE_IMP"); return invoiceItem(711, "ICMS_BASE"); }},
        {"NOTA_FISCAL_EXECUTE_RTC",
         [&](double, double) { execute(700, "NOTA_FISCAL_EXECUTE_RTC"); return invoiceItem(701, "RTC_BC"); }},
        {"SP_PEDIDO_RECALCULO_FISCAL",
         [&](double, double) {
             scalar(*tr, QStringLiteral("SELECT R_ERRO FROM SP_PEDIDO_RECALCULO_FISCAL(800)"));
             return num(QStringLiteral("SELECT VALOR_ICMS FROM PEDIDO_ITEM WHERE ID = 801"));
         }},
        {"SP_PEDIDO_REC_FISCAL_RETURN",
         [&](double, double) { return num(QStringLiteral("SELECT ICMS_BASE FROM SP_PEDIDO_REC_FISCAL_RETURN(800)")); }},
    };
    const struct {
        double qtd, preco;
        const char *refusal; // null: computed
    } items[] = {
        {1, 10, nullptr},
        {0, 10, nullptr},
        {-2, 10, "Produto 500 - Produto 500: a quantidade não pode ser negativa (-2,0000)"},
        {3, -0.5, "Produto 500 - Produto 500: o valor unitário não pode ser negativo (-0,5000)"},
    };
    for (const auto &entry : entryPoints) {
        for (const auto &it : items) {
            SCOPED_TRACE(std::string(entry.name) + " " + std::to_string(it.qtd) + " x " + std::to_string(it.preco));
            exec(*tr, QStringLiteral("SAVEPOINT ITEM"));
            store(it.qtd, it.preco);
            if (!it.refusal) {
                const double base = entry.run(it.qtd, it.preco);
                if (it.qtd > 0)
                    EXPECT_GT(base, 0);
                else
                    EXPECT_EQ(base, 0);
            } else {
                try {
                    entry.run(it.qtd, it.preco);
                    ADD_FAILURE() << "accepted";
                } catch (const fb::DatabaseError &e) {
                    EXPECT_TRUE(e.message().contains(QString::fromUtf8(it.refusal))) << e.message().toStdString();
                }
            }
            exec(*tr, QStringLiteral("ROLLBACK TO SAVEPOINT ITEM"));
        }
    }
}

// An item whose fiscal data is inconsistent keeps the taxes it holds: the
// engine's guess is reported, never stored or handed on as valid.
TEST_F(TaxEngineTest, OrderRecalculationKeepsTheTaxesOfAnItemInError)
{
    taxtest::insertProduct(*tr, 500, 0, {});
    exec(*tr, QStringLiteral("INSERT INTO PRODUTO (ID, DESCRICAO, TIPO) VALUES (502, 'Sem dados fiscais', 0)"));
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) "
                             "VALUES (800, 1, 11, 1, 0, DATE '2026-03-10')"));
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                             "VALUES (801, 800, 1, 500, 10, 100)"));
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                             "PERCENTUAL_IPI, VALOR_IPI, PERCENTUAL_ICMS, VALOR_ICMS, SUBS_TRIB_BASE, SUBS_TRIB_VALOR, "
                             "CBS_VALOR) VALUES (802, 800, 2, 502, 2, 50, 3, 1.5, 12, 12.34, 60, 5.55, 0.4)"));

    EXPECT_EQ(scalar(*tr, QStringLiteral("SELECT R_ERRO FROM SP_PEDIDO_RECALCULO_FISCAL(800)")).toString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT VALOR_ICMS FROM PEDIDO_ITEM WHERE ID = 801")), 70);
    const struct {
        const char *column;
        double expected;
    } kept[] = {{"PERCENTUAL_IPI", 3}, {"VALOR_IPI", 1.5}, {"PERCENTUAL_ICMS", 12}, {"VALOR_ICMS", 12.34},
                {"SUBS_TRIB_BASE", 60}, {"SUBS_TRIB_VALOR", 5.55}, {"CBS_VALOR", 0.4}};
    for (const auto &k : kept) {
        SCOPED_TRACE(k.column);
        EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT ") + QString::fromLatin1(k.column) +
                             QStringLiteral(" FROM PEDIDO_ITEM WHERE ID = 802")),
                         k.expected);
    }
    // 1000 + 100 products, 1.50 IPI and 5.55 ST of the kept item.
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT TOTAL_PEDIDO FROM PEDIDO WHERE ID = 800")), 1107.05);

    fb::Statement st(*tr, QStringLiteral("SELECT R_ERRO, R_MENSAGEM, ICMS_VALOR, SUBS_TRIB_VALOR, ICMS_BASE "
                                         "FROM SP_PEDIDO_REC_FISCAL_RETURN(800) WHERE ITEM_ID = 802"));
    st.openCursor(*tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toString(), QStringLiteral("S"));
    EXPECT_TRUE(st.value(1).toString().startsWith(QStringLiteral("E2"))) << st.value(1).toString().toStdString();
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(st.value(3).toDouble(), 5.55);
    EXPECT_DOUBLE_EQ(st.value(4).toDouble(), 0);
    st.closeCursor();
}

TEST_F(TaxEngineTest, GetImpostosNotaFiscalEchoesFreightAndInsurance)
{
    taxtest::insertProduct(*tr, 500, 0, {});
    fb::Statement st(*tr, QStringLiteral("SELECT * FROM GET_IMPOSTOS_NOTA_FISCAL(1, 11, 1, 0, 500, 12.5, 4, 1.5, 2, 7.35, 3.2, 0, 0)"));
    st.openCursor(*tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.columnCount(), 128); // R_ERRO, 126 fields, R_MENSAGEM
    EXPECT_EQ(st.value(QStringLiteral("R_ERRO")).toString(), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(st.value(QStringLiteral("R_FRETE_VALOR")).toDouble(), 7.35);
    EXPECT_DOUBLE_EQ(st.value(QStringLiteral("R_SEGURO_VALOR")).toDouble(), 3.2);
    EXPECT_EQ(st.value(QStringLiteral("R_FK_CFOP")).toInt(), 6102);
    // 50 + 1.50 + 7.35 + 3.20 - 2 at 7 %.
    EXPECT_DOUBLE_EQ(st.value(QStringLiteral("R_ICMS_BASE")).toDouble(), 60.05);
    EXPECT_DOUBLE_EQ(st.value(QStringLiteral("R_ICMS_VALOR")).toDouble(), 4.20);
    EXPECT_EQ(st.value(QStringLiteral("R_ICMS_TIPO_DIFERIMENTO")).type(), fb::Value::Type::Int32);
}

// The converter writes items without CFOP, CST and taxes; EXECUTE fills them
// and the header totals follow through the triggers.
TEST_F(TaxEngineTest, ExecuteFillsCodesAndTheHeaderTotals)
{
    taxtest::insertProduct(*tr, 500, 0, QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1, IPI_PERCENTUAL = 10"));
    taxtest::insertProduct(*tr, 501, 0, {});
    taxtest::insertInvoice(*tr, 700, 1, 11);
    taxtest::insertItem(*tr, 700, 701, 500, 10, 100);
    taxtest::insertItem(*tr, 700, 702, 501, 3, 33.33, 0.99, 5);
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET FK_CFOP = NULL, FK_SITUACAO_TRIB = NULL, CSOSN = NULL WHERE FK_NOTA_FISCAL = 700"));
    execute(700);

    EXPECT_EQ(item(701, "FK_CFOP").toInt(), 6403);
    EXPECT_EQ(item(702, "FK_CFOP").toInt(), 6102);
    EXPECT_EQ(item(701, "FK_SITUACAO_TRIB").toInt(), 1010);
    EXPECT_EQ(item(702, "CSOSN").toString(), QStringLiteral("900"));
    EXPECT_EQ(header(700, "FK_CFOP").toInt(), 6403);

    // 1000 + 99.99 products, 0.99 discount, 5 freight, 100 IPI, 325.69 ST, 38.60 FCP-ST.
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_PRODUTO").toDouble(), 1099.99);
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_ICMS_VALOR").toDouble(), 70 + 7.28);
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_SUBS_TRIB_VALOR").toDouble(), 325.69);
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_NOTA").toDouble(), 1099.99 - 0.99 + 5 + 100 + 325.69 + 38.60);
    // Reform values are informative in 2026: not in the invoice total.
    EXPECT_GT(header(700, "TOTAL_CBS").toDouble(), 0);
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_RTC").toDouble(), item(701, "TOTAL_ITEM_RTC").toDouble() + item(702, "TOTAL_ITEM_RTC").toDouble());

    // The touch of the program leaves everything as it is.
    const double total = header(700, "TOTAL_NOTA").toDouble();
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL SET ID = ID WHERE ID = 700"));
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET ID = ID WHERE FK_NOTA_FISCAL = 700"));
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL SET ID = ID WHERE ID = 700"));
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_NOTA").toDouble(), total);
    EXPECT_DOUBLE_EQ(item(701, "SUBS_TRIB_VALOR").toDouble(), 325.69);
}

TEST_F(TaxEngineTest, ExecuteLeavesManualAndIssuedInvoicesAlone)
{
    taxtest::insertProduct(*tr, 500, 0, {});
    taxtest::insertInvoice(*tr, 700, 1, 10);
    taxtest::insertItem(*tr, 700, 701, 500, 1, 100);
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET ICMS_VALOR = 1.23 WHERE ID = 701"));

    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL SET CALCULO_TIPO = 1, TOTAL_NOTA = 5 WHERE ID = 700"));
    execute(700);
    EXPECT_DOUBLE_EQ(item(701, "ICMS_VALOR").toDouble(), 1.23);
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_NOTA").toDouble(), 5); // manual totals are the user's

    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL SET CALCULO_TIPO = 0, STATUS = 1 WHERE ID = 700"));
    exec(*tr, QStringLiteral("INSERT INTO NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, EMISSAO_TIPO) VALUES (1, 700, 0)"));
    execute(700);
    EXPECT_DOUBLE_EQ(item(701, "ICMS_VALOR").toDouble(), 1.23);

    // Printed without XML: recalculated.
    exec(*tr, QStringLiteral("DELETE FROM NOTA_FISCAL_NFE WHERE ID = 1"));
    execute(700);
    EXPECT_DOUBLE_EQ(item(701, "ICMS_VALOR").toDouble(), 18);
}

// The old-build order simulation: a temporary invoice with a negative id.
TEST_F(TaxEngineTest, TemporaryInvoiceWithNegativeIdIsComputed)
{
    taxtest::insertProduct(*tr, 500, 0, QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1"));
    taxtest::insertInvoice(*tr, -42, 1, 11);
    taxtest::insertItem(*tr, -42, -43, 500, 10, 100, 0, 0, 10);
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET INFORMACOES_ADICIONAIS = 'CALCULO_ST_PEDIDO' WHERE ID = -43"));
    execute(-42);
    EXPECT_DOUBLE_EQ(item(-43, "SUBS_TRIB_VALOR").toDouble(), 325.69);
    EXPECT_DOUBLE_EQ(item(-43, "IPI_VALOR").toDouble(), 100);
}

TEST_F(TaxEngineTest, ExecuteRtcRecomputesOnlyTheReformColumns)
{
    taxtest::insertProduct(*tr, 500, 0, {});
    taxtest::insertInvoice(*tr, 700, 1, 10);
    taxtest::insertItem(*tr, 700, 701, 500, 10, 25, 10, 20);
    // Taxes typed by the user on a kind without automatic calculation.
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET ICMS_VALOR = 46.80, PIS_VALOR = 3.96, COFINS_VALOR = 18.24 WHERE ID = 701"));
    execute(700, "NOTA_FISCAL_EXECUTE_RTC");
    EXPECT_DOUBLE_EQ(item(701, "ICMS_VALOR").toDouble(), 46.80);
    EXPECT_DOUBLE_EQ(item(701, "RTC_BC").toDouble(), 191);
    EXPECT_DOUBLE_EQ(item(701, "CBS_VALOR").toDouble(), 1.72);
    EXPECT_DOUBLE_EQ(header(700, "TOTAL_IBS").toDouble(), 0.19);

    // An unknown CST/cClassTrib pair is refused.
    exec(*tr, QStringLiteral("UPDATE NOTA_FISCAL_ITEM SET RTC_CST = '000', RTC_CCLASSTRIB = '000999' WHERE ID = 701"));
    EXPECT_THROW(execute(700, "NOTA_FISCAL_EXECUTE_RTC"), fb::DatabaseError);
}

TEST_F(TaxEngineTest, OrderRecalculationStoresItemTaxesAndTotals)
{
    taxtest::insertProduct(*tr, 500, 0, QStringLiteral("ICMS_CST_INTERESTADUAL = '10', FK_BL_DESC_INTERESTADUAL = 1"));
    taxtest::insertProduct(*tr, 501, 0, {});
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                             "DISPESAS_DIVERSAS) VALUES (800, 1, 11, 1, 0, DATE '2026-03-10', 2.5)"));
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                             "PERCENTUAL_IPI, FRETE_VALOR) VALUES (801, 800, 1, 500, 10, 100, 10, 0)"));
    exec(*tr, QStringLiteral("INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                             "SUBS_TRIB_VALOR, FRETE_VALOR) VALUES (802, 800, 2, 501, 2, 50, 99, 4)"));

    EXPECT_EQ(scalar(*tr, QStringLiteral("SELECT R_ERRO FROM SP_PEDIDO_RECALCULO_FISCAL(800)")).toString(), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT SUBS_TRIB_VALOR FROM PEDIDO_ITEM WHERE ID = 801")), 325.69);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT VALOR_ICMS FROM PEDIDO_ITEM WHERE ID = 801")), 70);
    // No ST: stored as 0, never negative.
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT SUBS_TRIB_VALOR FROM PEDIDO_ITEM WHERE ID = 802")), 0);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT TOTAL_PEDIDO FROM PEDIDO WHERE ID = 800")),
                     1000 + 100 + 100 + 325.69 + 38.60 + 4 + 2.5);

    // The read-only variant returns the same values without storing them.
    fb::Statement st(*tr, QStringLiteral("SELECT ITEM_ID, ICMS_BASE, ICMS_ALIQUOTA, SUBS_TRIB_TIPO, SUBS_TRIB_VALOR "
                                         "FROM SP_PEDIDO_REC_FISCAL_RETURN(800)"));
    st.openCursor(*tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toInt(), 801);
    EXPECT_DOUBLE_EQ(st.value(1).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 7);
    EXPECT_EQ(st.value(3).type(), fb::Value::Type::Int32);
    EXPECT_DOUBLE_EQ(st.value(4).toDouble(), 325.69);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toInt(), 802);
    EXPECT_FALSE(st.fetch());

    // A posted order is left alone.
    exec(*tr, QStringLiteral("UPDATE PEDIDO SET STATUS = 2, TOTAL_PEDIDO = 1 WHERE ID = 800"));
    scalar(*tr, QStringLiteral("SELECT R_ERRO FROM SP_PEDIDO_RECALCULO_FISCAL(800)"));
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT TOTAL_PEDIDO FROM PEDIDO WHERE ID = 800")), 1);
}

TEST_F(TaxEngineTest, SeedDataTheClientAssumes)
{
    EXPECT_GE(num(QStringLiteral("SELECT BUILD_BD FROM PARAMETROS")), 116001);
    EXPECT_EQ(scalar(*tr, QStringLiteral("SELECT CODIGO FROM CODIGO_ENQUADRAMENTO_IPI WHERE ID = 126")).toString(),
              QStringLiteral("999"));
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM SITUACAO_TRIB")), 9 * 12);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM SITUACAO_TRIB WHERE CODIGO IN ('000', '100', '860')")), 3);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM RTC_CLASSTRIB WHERE CST = '000' AND CCLASSTRIB = '000001'")), 1);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM SYS_ICMS_INTERESTADUAL")), 27 * 27);
    // Res. SF 22/1989: 7 % from the South/Southeast to ES, 12 % back.
    EXPECT_EQ(num(QStringLiteral("SELECT ICMS_ALIQUOTA FROM SYS_ICMS_INTERESTADUAL WHERE UF_ORIGEM = 'RS' AND UF_DESTINO = 'ES'")), 7);
    EXPECT_EQ(num(QStringLiteral("SELECT ICMS_ALIQUOTA FROM SYS_ICMS_INTERESTADUAL WHERE UF_ORIGEM = 'ES' AND UF_DESTINO = 'RS'")), 12);
    EXPECT_EQ(num(QStringLiteral("SELECT ICMS_ALIQUOTA FROM SYS_ICMS_INTERESTADUAL WHERE UF_ORIGEM = 'MA' AND UF_DESTINO = 'MA'")), 23);
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM TIPO_PEDIDO WHERE TIPO = 0 AND FK_CFOP_ESTADUAL = 5102")), 1);
}

} // namespace
