// The lookups of the catalogue's filter edits: F5 asks the named lookup with
// its condition, and the chosen code lands in the edit or its list.

#include "services/catalogo/fSel_ProdutoCatalogo.h"
#include "services/consulta/PesquisaServicos.h"
#include "support/DatabaseFixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class ConsultasCatalogoTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO_GRUPO (ID, DESCRICAO) VALUES (5, 'FERRAGENS') MATCHING (ID)"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) "
                                "VALUES (5, 'PARAFUSOS', 5) MATCHING (ID)"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO TABELA_PRECO (ID, DESCRICAO, STATUS) VALUES (5, 'ATACADO', 0) "
                                "MATCHING (ID)"));
        TPesquisaServicos::PorNome() = [this](const QString &pNome, const TLookupCondicao &pCondicao) {
            pedidos.append({pNome, pCondicao.Texto, pCondicao.Valores});
            return QVariant(5);
        };
    }
    void TearDown() override
    {
        TPesquisaServicos::PorNome() = nullptr;
        DefaultConnectionTest::TearDown();
    }

    struct TPedido {
        QString Nome, Condicao;
        QVariantMap Valores;
    };
    QList<TPedido> pedidos;
};

TEST_F(ConsultasCatalogoTest, F5OpensTheNamedLookupOfEachEdit)
{
    TfSel_ProdutoCatalogo tela;
    tela.show();
    struct Caso {
        QLineEdit *edit;
        const char *consulta;
        const char *condicao;
    } casos[] = {
        {tela.BtnEd_TabelaPreco, "TPF_Consulta.TabelaPreco", "STATUS = 0"},
        {tela.BtnEd_TabelaPreco2, "TPF_Consulta.TabelaPreco", "STATUS = 0"},
        {tela.BtnEd_Fornecedor, "TPF_Consulta.FornecedorTodos", ""},
        {tela.BtnEd_Especificacao, "TPF_Consulta.Especificacoes", ""},
        {tela.BtnEd_Marca, "TPF_Consulta.ProdutoMarca", ""},
        {tela.BtnEd_Lista, "TPF_Consulta.ProdutoListaVenda", ""},
    };
    for (const Caso &c : casos) {
        pedidos.clear();
        c.edit->clear();
        QTest::keyClick(c.edit, Qt::Key_F5);
        ASSERT_EQ(pedidos.size(), 1) << c.consulta;
        EXPECT_EQ(pedidos[0].Nome, QLatin1String(c.consulta));
        EXPECT_EQ(pedidos[0].Condicao, QLatin1String(c.condicao)) << c.consulta;
        EXPECT_EQ(c.edit->text(), QStringLiteral("5")) << c.consulta;
    }
}

TEST_F(ConsultasCatalogoTest, TheGroupLookupsAddToTheirListsAndTheSubgroupNeedsAGroup)
{
    TfSel_ProdutoCatalogo tela;
    tela.show();
    // Without a group the subgroup lookup does not open: the user is told.
    bool avisado = false;
    QTimer fechar;
    QObject::connect(&fechar, &QTimer::timeout, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            avisado = true;
            m->close();
        }
    });
    fechar.start(20);
    QTest::keyClick(tela.Ed_SubGrupo, Qt::Key_F5);
    fechar.stop();
    EXPECT_TRUE(avisado);
    EXPECT_TRUE(pedidos.isEmpty());

    QTest::keyClick(tela.Ed_Grupo, Qt::Key_F5);
    ASSERT_EQ(tela.Mult_Grupo->count(), 1);
    EXPECT_EQ(tela.Mult_Grupo->item(0)->text(), QStringLiteral("FERRAGENS"));
    EXPECT_TRUE(tela.Ed_Grupo->text().isEmpty());

    QTest::keyClick(tela.Ed_SubGrupo, Qt::Key_F5);
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[1].Nome, QStringLiteral("TPF_Consulta.ProdutoSubgrupo"));
    EXPECT_EQ(pedidos[1].Condicao, QStringLiteral("SbGr.FK_PRODUTO_GRUPO IN (:GRUPO0)"));
    EXPECT_EQ(pedidos[1].Valores, (QVariantMap{{QStringLiteral("GRUPO0"), 5}}));
    ASSERT_EQ(tela.Mult_SubGrupo->count(), 1);
    EXPECT_EQ(tela.Mult_SubGrupo->item(0)->text(), QStringLiteral("PARAFUSOS"));
}

} // namespace
