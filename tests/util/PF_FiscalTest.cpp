#include "util/PF_Fiscal.h"

#include "common/Exceptions.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

std::string s(const QString &q) { return q.toStdString(); }

// Stands in for the CFOP table of the database and records every look-up.
class PF_FiscalCFOPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_anterior = TPF_Fiscal::CFOPCadastrado();
        TPF_Fiscal::CFOPCadastrado() = [this](const QString &cfop, TAbsTransaction *trans) {
            m_consultas << cfop;
            m_transacoes.push_back(trans);
            return m_cadastrados.contains(cfop);
        };
    }
    void TearDown() override { TPF_Fiscal::CFOPCadastrado() = m_anterior; }

    TPF_Fiscal::TCFOPCadastrado m_anterior;
    QSet<QString> m_cadastrados;
    QStringList m_consultas;
    std::vector<TAbsTransaction *> m_transacoes;
};

} // namespace

TEST(PF_Fiscal, SituacaoTributariaTable)
{
    EXPECT_EQ(s(TPF_Fiscal::SituacaoTributariaStrGet(Trbt_PIS, QStringLiteral("99"))), "99 - Outras Operações");
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_PIS, QStringLiteral("99")), 58);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_COFINS, QStringLiteral("99")), 91);
    EXPECT_EQ(s(TPF_Fiscal::SituacaoTributariaStrGet(Trbt_COFINS, QStringLiteral("99"))), "99 - Outras Operações");
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_IPI, QStringLiteral("50")), 19);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_ICMS, QStringLiteral("00")), 0);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_IPI, QStringLiteral("00")), 12);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_PIS, QStringLiteral("01")), 26);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_COFINS, QStringLiteral("01")), 59);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_ICMS, QStringLiteral("99")), -1);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(Trbt_ICMS, QStringLiteral("0")), -1);
    EXPECT_EQ(s(TPF_Fiscal::SituacaoTributariaStrGet(Trbt_ICMS, QStringLiteral("99"))), "");
    EXPECT_EQ(s(TPF_Fiscal::SituacaoTributariaStrGet(6)), "50 - Suspensão");
    EXPECT_EQ(s(TPF_Fiscal::SituacaoTributariaStrGet(31)), "06 - Operação Tributável – Alíquota zero");

    struct Caso { int indice; TTributo tributo; TSituacaoTributariaOperacao operacao; const char *codigo; };
    const Caso casos[] = {
        {11, Trbt_ICMS, SitTp_Outros, "90"},   {17, Trbt_IPI, SitTp_Entrada, "05"},
        {18, Trbt_IPI, SitTp_Entrada, "49"},   {25, Trbt_IPI, SitTp_Saida, "99"},
        {35, Trbt_PIS, SitTp_Saida, "49"},     {36, Trbt_PIS, SitTp_Entrada, "50"},
        {57, Trbt_PIS, SitTp_Entrada, "98"},   {58, Trbt_PIS, SitTp_Outros, "99"},
        {68, Trbt_COFINS, SitTp_Saida, "49"},  {90, Trbt_COFINS, SitTp_Entrada, "98"},
    };
    for (const Caso &c : casos) {
        const TSituacaoTributariaRec r = TPF_Fiscal::SituacaoTributaria(c.indice);
        EXPECT_EQ(r.Tributo, c.tributo) << c.indice;
        EXPECT_EQ(r.Operacao, c.operacao) << c.indice;
        EXPECT_EQ(s(r.Codigo), c.codigo) << c.indice;
    }
    EXPECT_THROW(TPF_Fiscal::SituacaoTributaria(92), TExceptionErroInterno);
}

TEST(PF_Fiscal, SituacaoTributariaRecGetMatchesTheExactText)
{
    const TSituacaoTributariaRec r = TPF_Fiscal::SituacaoTributariaRecGet(QStringLiteral("41 - Não tributada"));
    EXPECT_EQ(r.Tributo, Trbt_ICMS);
    EXPECT_EQ(s(r.Codigo), "41");

    // The PIS and COFINS rows share texts: the first one (PIS) is found.
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaRecGet(QStringLiteral("99 - Outras Operações")).Tributo, Trbt_PIS);

    TSituacaoTributariaRec inicial;
    inicial.Tributo = Trbt_COFINS;
    inicial.Codigo = QStringLiteral("xx");
    const TSituacaoTributariaRec nada = TPF_Fiscal::SituacaoTributariaRecGet(QStringLiteral("41 - não tributada"), inicial);
    EXPECT_EQ(nada.Tributo, Trbt_COFINS);
    EXPECT_EQ(s(nada.Codigo), "xx");
}

TEST(PF_Fiscal, SimplesNacional)
{
    EXPECT_EQ(s(TPF_Fiscal::SitSOSNTStrGet(0)), "101 - Tributada pelo Simples Nacional com permissão de crédito");
    EXPECT_EQ(s(TPF_Fiscal::SitSOSNTStrGet(6)), "300 - Imune");
    EXPECT_EQ(s(TPF_Fiscal::SitSOSNTStrGet(9)), "900 - Outros");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(TPF_Fiscal::SitSOSNTStrGetDesc(TPF_Fiscal::SitSOSNTStrGet(i)), i);
    EXPECT_EQ(TPF_Fiscal::SitSOSNTStrGetDesc(QStringLiteral("300 - imune")), -1);
    EXPECT_EQ(TPF_Fiscal::SitSOSNTStrGetDesc(QStringLiteral("300")), -1);
}

TEST(PF_Fiscal, CancellationLimits)
{
    struct Caso { const char *uf; int nfce, nfe; };
    const Caso casos[] = {
        {"AC", 1440, 1440}, {"SP", 30, 1440}, {"MT", 1440, 480}, {"PR", 30, 10080}, {"RS", 30, 10080},
        {"RN", 1440, 1440}, {"BA", 30, 1440}, {"EX", 0, 0}, {"sp", 0, 0}, {"XX", 0, 0},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TPF_Fiscal::GetTempoCancelamentoNFCe(QString::fromLatin1(c.uf)), c.nfce) << c.uf;
        EXPECT_EQ(TPF_Fiscal::GetTempoCancelamentoNFe(QString::fromLatin1(c.uf)), c.nfe) << c.uf;
    }
}

TEST(PF_Fiscal, EmissionFormPassesItsOrdinal)
{
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(TPF_Fiscal::NFEFormaEmissaoToDfeFormaEmissao(i), i);
}

TEST_F(PF_FiscalCFOPTest, FixedTableAnswersWithoutTheDatabase)
{
    struct Caso { const char *cfop; const char *inverso; };
    const Caso casos[] = {
        {"5.102", "1202"}, {"5.405", "1411"}, {"1102", "5202"}, {"2.920", "6921"}, {"3102", "7201"},
        {"6918", "2918"}, {"7.551", "3553"}, {" 5.101 ", "1201"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QString::fromLatin1(c.cfop), nullptr)), c.inverso) << c.cfop;
    EXPECT_TRUE(m_consultas.isEmpty());
}

TEST_F(PF_FiscalCFOPTest, OtherCodesSwapTheirGroup)
{
    m_cadastrados = {QStringLiteral("1933"), QStringLiteral("6120")};
    EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QStringLiteral("5.933"), nullptr)), "1933");
    EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QStringLiteral("5.949"), nullptr)), "1949");
    EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QStringLiteral("2120"), nullptr)), "6120");
    EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QStringLiteral("7.933"), nullptr)), "3949");
    EXPECT_EQ(m_consultas, (QStringList{QStringLiteral("1933"), QStringLiteral("1949"), QStringLiteral("6120"),
                                        QStringLiteral("3933")}));

    m_cadastrados.clear();
    EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QStringLiteral("5.933"), nullptr)), "1949");
    EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QStringLiteral("5.949"), nullptr)), "1949");

    auto *trans = reinterpret_cast<TAbsTransaction *>(this);
    TPF_Fiscal::GetCFOPInverso(QStringLiteral("1.999"), trans);
    EXPECT_EQ(m_transacoes.back(), trans);
}

TEST_F(PF_FiscalCFOPTest, MalformedOrUngroupedCodesGiveEmpty)
{
    for (const char *cfop : {"4.101", "510", "51021", "8101", "9.101", "0101", "5a02", "", "-510"})
        EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QString::fromLatin1(cfop), nullptr)), "") << cfop;
    EXPECT_TRUE(m_consultas.isEmpty());
}

TEST(PF_Fiscal, UnconnectedCFOPLookupIsReported)
{
    const auto anterior = TPF_Fiscal::CFOPCadastrado();
    TPF_Fiscal::CFOPCadastrado() = nullptr;
    EXPECT_THROW(TPF_Fiscal::GetCFOPInverso(QStringLiteral("5.933"), nullptr), TExceptionRecursoNaoDisponivel);
    EXPECT_EQ(s(TPF_Fiscal::GetCFOPInverso(QStringLiteral("5.102"), nullptr)), "1202");
    TPF_Fiscal::CFOPCadastrado() = anterior;
}
