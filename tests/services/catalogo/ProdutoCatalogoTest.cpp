#include "common/Exceptions.h"
#include "platform/db/Field.h"
#include "services/catalogo/Sel_ProdutoCatalogo.h"
#include "services/catalogo/fSel_ProdutoCatalogo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include "support/DatabaseFixtures.h"

#include <gtest/gtest.h>

namespace {

class ProdutoCatalogoTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO_GRUPO (ID, DESCRICAO) VALUES (1, 'BEBIDAS') MATCHING (ID)"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO_GRUPO (ID, DESCRICAO) VALUES (2, 'LIMPEZA') MATCHING (ID)"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) VALUES (1, 'AGUAS', 1) "
                                "MATCHING (ID)"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) VALUES (2, 'SABAO', 2) "
                                "MATCHING (ID)"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO TABELA_PRECO (ID, DESCRICAO, STATUS) VALUES (1, 'VAREJO', 0) MATCHING (ID)"));
        const struct {
            int Id;
            const char *Descricao;
            int Tipo, Status, Subgrupo;
            double Valor;
        } produtos[] = {
            {7, "AGUA D'OURO", 0, 0, 1, 2.5},  {12, "AGUA COM GAS", 6, 0, 1, 3.0}, {13, "SABAO EM PO", 14, 0, 2, 12.0},
            {14, "SABAO VELHO", 16, 1, 2, 9.0}, {15, "MATERIA PRIMA", 1, 0, 2, 1.0},
        };
        for (const auto &p : produtos) {
            Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO (ID, DESCRICAO, TIPO, STATUS, FK_PRODUTO_SUBGRUPO) VALUES "
                                    "(?, ?, ?, ?, ?) MATCHING (ID)"),
                     {p.Id, QString::fromUtf8(p.Descricao), p.Tipo, p.Status, p.Subgrupo});
            Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) VALUES (?, ?, "
                                    "1, ?) MATCHING (ID)"),
                     {p.Id, p.Id, p.Valor});
        }
    }
    static QList<int> ids(TSel_ProdutoCatalogo &s)
    {
        QList<int> r;
        for (s.DtSet()->First(); !s.DtSet()->Eof(); s.DtSet()->Next())
            r << s.DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
        return r;
    }
};

TEST_F(ProdutoCatalogoTest, TheFiltersSelectTheProductsAndAreClearedAfterEachSearch)
{
    auto s = makeUnique<TSel_ProdutoCatalogo>(Banco());
    struct TCaso {
        const char *Nome;
        std::function<void(TSel_ProdutoCatalogo &)> Filtrar;
        QList<int> Esperados;
    };
    const TCaso casos[] = {
        {"no filter: the sold types, active", [](TSel_ProdutoCatalogo &) {}, {12, 7, 13}},
        {"every status", [](TSel_ProdutoCatalogo &c) { c.FStatus = 2; }, {12, 7, 13, 14}},
        // The status stays from one search to the next; the filters do not.
        {"a group",
         [](TSel_ProdutoCatalogo &c) {
             c.FStatus = 0;
             c.AddGrupo(2);
         },
         {13}},
        {"a description with a quote", [](TSel_ProdutoCatalogo &c) { c.FDescricao = QStringLiteral("D'OURO"); }, {7}},
        {"description alternatives",
         [](TSel_ProdutoCatalogo &c) { c.FDescricoes = {QStringLiteral("GAS"), QStringLiteral("PO")}; }, {12, 13}},
        {"a price range ordered by price",
         [](TSel_ProdutoCatalogo &c) {
             c.FTabelaPreco = 1;
             c.Fvlini = 2.6;
             c.FOrdem = 4;
         },
         {12, 13}},
        {"the next search keeps the order but not the range",
         [](TSel_ProdutoCatalogo &c) { c.FTabelaPreco = 1; }, {7, 12, 13}},
    };
    for (const TCaso &c : casos) {
        c.Filtrar(*s);
        s->LoadFromDB();
        EXPECT_EQ(ids(*s), c.Esperados) << c.Nome;
    }
    // Without computed balances the query has no preamble and no balance.
    EXPECT_FALSE(s->FFiltro.contains(QStringLiteral("executar_antes")));
    s->DtSet()->First();
    EXPECT_TRUE(s->DtSet()->FieldByName(QStringLiteral("SALDO"))->IsNull());
    s->FSaldo = 0;
    EXPECT_TRUE(s->RetornaSQL().startsWith(QStringLiteral("/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(")));
    EXPECT_TRUE(s->RetornaFiltro().contains(QStringLiteral("(SALDO.SALDO > 0)")));
}

TEST_F(ProdutoCatalogoTest, ThePrintTakesTheMarkedProducts)
{
    auto s = makeUnique<TSel_ProdutoCatalogo>(Banco());
    s->FTabelaPreco = 1;
    s->FOrdem = 1;
    s->LoadFromDB();
    ASSERT_EQ(ids(*s), (QList<int>{7, 12, 13}));
    s->DtSet()->First();
    s->MarcaDesmarca();
    s->DtSet()->Next();
    s->MarcaDesmarca();
    EXPECT_EQ(s->ProdutosIDs(), QStringLiteral("-7-12-"));

    s->FTipoImpressao = 1;
    try {
        s->Execute();
        ADD_FAILURE() << "printed";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Layout de impressão inválido."));
    }
    std::map<QString, QVariant> parametros;
    TSel_ProdutoCatalogo::ImprimirDinamico() = [&parametros](int, const QString &pCaption,
                                                             const std::map<QString, QVariant> &p) {
        EXPECT_EQ(pCaption, QStringLiteral("Catálogo de Produtos"));
        parametros = p;
    };
    s->FDinamicoID = 5;
    s->FDataInicial = QStringLiteral("01/03/2026");
    s->Execute();
    EXPECT_EQ(parametros[QStringLiteral("PRODUTOSIDS")].toString(), QStringLiteral("-7-12-"));
    EXPECT_EQ(parametros[QStringLiteral("DATA_INI")].toString(), QStringLiteral("01/03/2026"));
    TSel_ProdutoCatalogo::ImprimirDinamico() = nullptr;
    s->FTipoImpressao = 0;
    s->FModelo = 16;
    EXPECT_THROW(s->Execute(), TExceptionRecursoNaoDisponivel);
}

TEST_F(ProdutoCatalogoTest, TheScreenLocksTheOrderOfTheGroupLayoutsAndAsksForMarkedProducts)
{
    TfSel_ProdutoCatalogo tela;
    EXPECT_EQ(tela.CmbBox_Saldo->currentText(), QStringLiteral("Não Calcula"));
    tela.CmBox_Modelo->setCurrentIndex(11);
    EXPECT_EQ(tela.CmbBox_Ordem->currentText(), QStringLiteral("Grupo / Subgrupo"));
    EXPECT_FALSE(tela.CmbBox_Ordem->isEnabled());
    tela.CmBox_Modelo->setCurrentIndex(0);
    EXPECT_TRUE(tela.CmbBox_Ordem->isEnabled());
    EXPECT_EQ(tela.CmbBox_Ordem->currentText(), QStringLiteral("Grupo / Subgrupo"));
    EXPECT_THROW(tela.Pesquisar(), TExceptionValidacao); // no price table
    tela.BtnEd_TabelaPreco->setText(QStringLiteral("1"));
    tela.BtnEd_Empresa->setText(QStringLiteral("1"));
    tela.Ed_Descricao->setText(QStringLiteral("d'ouro"));
    tela.CmbBox_Ordem->setCurrentIndex(0);
    tela.Pesquisar();
    EXPECT_EQ(ids(*tela.Selecao), QList<int>{7});
    // Dates left as the empty mask skip the period check; nothing marked stops.
    try {
        tela.GerarCatalogo();
        ADD_FAILURE() << "generated";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Por favor selecione um Produto!"));
    }
    tela.MkEd_DtInicio->setText(QStringLiteral("10/03/2026"));
    tela.MkEd_DtFim->setText(QStringLiteral("01/03/2026"));
    tela.Selecao->MarcaDesmarcaTodos(true);
    try {
        tela.GerarCatalogo();
        ADD_FAILURE() << "generated";
    } catch (const TExceptionValidacao &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Período inválido!")));
    }
}

} // namespace
