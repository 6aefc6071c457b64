// The balances of the product catalogue: the procedure that fills the work
// table for many products at once, counted as the single-product balance
// is, and the catalogue's balance options over it.

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"
#include "services/catalogo/Sel_ProdutoCatalogo.h"
#include "support/DatabaseFixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class SaldoCatalogoTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        const char *const comandos[] = {
            "UPDATE OR INSERT INTO PRODUTO_GRUPO (ID, DESCRICAO) VALUES (91, 'SALDOS') MATCHING (ID)",
            "UPDATE OR INSERT INTO PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) VALUES (91, 'SALDOS', 91) MATCHING (ID)",
            // 901 brand 5, supplier 950; 902 brand 6; 903 inactive; 904 never moved
            "UPDATE OR INSERT INTO PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_SUBGRUPO, FK_PRODUTO_MARCA) "
            "VALUES (901, 'PARAFUSO', 0, 91, 5) MATCHING (ID)",
            "UPDATE OR INSERT INTO PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_SUBGRUPO, FK_PRODUTO_MARCA) "
            "VALUES (902, 'PORCA', 0, 91, 6) MATCHING (ID)",
            "UPDATE OR INSERT INTO PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_SUBGRUPO, FK_PRODUTO_MARCA) "
            "VALUES (903, 'ARRUELA', 1, 91, 5) MATCHING (ID)",
            "UPDATE OR INSERT INTO PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_SUBGRUPO, FK_PRODUTO_MARCA) "
            "VALUES (904, 'PREGO', 0, 91, 6) MATCHING (ID)",
            "UPDATE OR INSERT INTO PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR) VALUES (901, 901, 950) MATCHING (ID)",
            "UPDATE OR INSERT INTO TIPO_PEDIDO (ID, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) "
            "VALUES (941, 'ENTRADA', 'S', 'E') MATCHING (ID)",
            "UPDATE OR INSERT INTO TIPO_PEDIDO (ID, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) "
            "VALUES (942, 'SAIDA', 'S', 'S') MATCHING (ID)",
            "UPDATE OR INSERT INTO TIPO_PEDIDO (ID, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) "
            "VALUES (943, 'ORCAMENTO', 'N', 'S') MATCHING (ID)",
            // company 1: a posted entry, an open exit, a cancelled exit, a quote,
            // an entry still open; company 2: a posted entry
            "UPDATE OR INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) VALUES (951, 1, 941, 2) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) VALUES (952, 1, 942, 1) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) VALUES (953, 1, 942, 3) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) VALUES (954, 1, 943, 1) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) VALUES (955, 1, 941, 1) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) VALUES (956, 2, 941, 4) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (961, 951, 901, 10) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (962, 952, 901, 3) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (963, 953, 901, 50) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (964, 954, 902, 20) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (965, 952, 902, 4) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (966, 955, 902, 30) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (967, 951, 903, 2) MATCHING (ID)",
            "UPDATE OR INSERT INTO PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) VALUES (968, 956, 901, 100) MATCHING (ID)",
        };
        for (const char *c : comandos)
            Executar(QString::fromUtf8(c));
    }

    // What one query of the default connection reads, as product -> value.
    static std::map<int, double> Ler(const QString &pSQL)
    {
        std::map<int, double> r;
        std::unique_ptr<TAbsTransaction> tr(Banco()->GetNewAbsTransaction());
        TAbsTransactionGuard nivel(*tr);
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        q->SQL().setText(pSQL);
        q->Open();
        for (; !q->Eof(); q->Next())
            r[q->Fields(0).AsInteger()] = q->Fields(1).AsFloat();
        nivel.Commit();
        return r;
    }

    static std::map<int, double> Preencher(const QString &pArgumentos)
    {
        Executar(QStringLiteral("EXECUTE PROCEDURE SP_GET_PRODUTO_SALDO_MULTI(") + pArgumentos + QStringLiteral(")"));
        return Ler(QStringLiteral("SELECT PRODUTO_ID, SALDO FROM ESTOQUE_TEMP WHERE PRODUTO_ID BETWEEN 901 AND 904"));
    }
};

TEST_F(SaldoCatalogoTest, TheProcedureFillsTheBalancesOfTheFilteredProducts)
{
    struct Caso {
        const char *nome;
        const char *argumentos;
        std::map<int, double> esperado;
    } casos[] = {
        {"every product of company 1", "1,0,0,0,'',2,0,'','',0,0,0", {{901, 7}, {902, -4}, {903, 2}, {904, 0}}},
        {"active only", "1,0,0,0,'',0,0,'','',0,0,0", {{901, 7}, {902, -4}, {904, 0}}},
        {"inactive only", "1,0,0,0,'',1,0,'','',0,0,0", {{903, 2}}},
        {"a brand", "1,0,0,5,'',2,0,'','',0,0,0", {{901, 7}, {903, 2}}},
        {"a supplier", "1,0,0,0,'',2,0,'','',950,0,0", {{901, 7}}},
        {"a group and a description", "1,91,0,0,'',2,0,'POR','',0,0,0", {{902, -4}}},
        {"the other company", "2,0,0,5,'',0,0,'','',0,0,0", {{901, 100}}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Preencher(QString::fromUtf8(c.argumentos)), c.esperado) << c.nome;
}

TEST_F(SaldoCatalogoTest, TheBalancesAgreeWithTheSingleProductBalance)
{
    const std::map<int, double> multi = Preencher(QStringLiteral("1,0,0,0,'',2,0,'','',0,0,0"));
    ASSERT_EQ(multi.size(), 4u);
    for (const auto &[produto, saldo] : multi) {
        const auto um = Ler(QStringLiteral("SELECT %1, SALDO FROM SP_GET_PRODUTO_SALDO(1, %1)").arg(produto));
        EXPECT_EQ(um.at(produto), saldo) << produto;
    }
}

TEST_F(SaldoCatalogoTest, TheCatalogueBalanceOptionsReadTheFilledBalances)
{
    auto s = makeUnique<TSel_ProdutoCatalogo>(Banco());
    struct Caso {
        const char *nome;
        quint8 saldo;
        double quantidade;
        std::map<int, double> esperado;
    } casos[] = {
        {"positive", 0, 0, {{901, 7}}},
        {"negative", 1, 0, {{902, -4}}},
        {"above 5", 2, 5, {{901, 7}}},
        {"below 1", 3, 1, {{902, -4}, {904, 0}}},
    };
    for (const Caso &c : casos) {
        s->FEmpresa = 1;
        s->AddGrupo(91);
        s->FSaldo = c.saldo;
        s->FQtdSaldo = c.quantidade;
        s->LoadFromDB();
        std::map<int, double> lidos;
        for (s->DtSet()->First(); !s->DtSet()->Eof(); s->DtSet()->Next())
            lidos[s->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger()] =
                s->DtSet()->FieldByName(QStringLiteral("SALDO"))->AsFloat();
        EXPECT_EQ(lidos, c.esperado) << c.nome;
    }
}

} // namespace
