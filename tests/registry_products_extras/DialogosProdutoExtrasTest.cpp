// The product dialogs headless: cost history with its chart, supplier
// prices, prices per price table (save, answer No, cancel), the serial
// registration window and picker, and the last purchases with the monthly
// chart.

#include "registry/ProdutoTeste.h"

#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "registry/products/Cad_ProdutoSerie.h"
#include "data/AbsQuery.h"
#include "registry/products/Cns_ProdutoCustos.h"
#include "registry/products/Cns_UltimasComprasProduto.h"
#include "registry/products/ProdutoComum.h"
#include "platform/widgets/DBControls.h"
#include "ui/dialogs/ExceptionForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace produtoteste;

// The next modal box gets the button whose text is pBotao pressed.
void responder(const QString &pBotao, QString *pTexto = nullptr)
{
    auto *t = new QTimer;
    t->setInterval(20);
    auto tentativas = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, pBotao, pTexto, tentativas] {
        if (++*tentativas > 250) {
            t->stop();
            t->deleteLater();
            return;
        }
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            w = T_ExceptionForm::DialogoAberto();
        if (!w)
            return;
        if (pTexto) {
            if (auto *box = qobject_cast<QMessageBox *>(w))
                *pTexto = box->text();
            else
                for (auto *m : w->findChildren<QPlainTextEdit *>())
                    *pTexto += m->toPlainText();
        }
        for (auto *b : w->findChildren<QAbstractButton *>())
            if (b->text().remove(u'&') == pBotao) {
                t->stop();
                t->deleteLater();
                b->click();
                return;
            }
    });
    t->start();
}

class DialogosProdutoExtrasTest : public ProdutoTest {
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        base.Executar({
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, CUSTO) values (900, 'Café 500g', 0, 1, 10)"),
            L("insert into SYS_USUARIO (ID, NOME) values (7, 'Ana')"),
        });
    }
};

TEST_F(DialogosProdutoExtrasTest, CostHistoryListsEveryValueAndChartsTheLastTwentyOldestFirst)
{
    QStringList sql;
    for (int i = 1; i <= 30; ++i)
        sql << QStringLiteral("insert into PRODUTO_VALOR_COMPRA (ID, FK_PRODUTO, FK_USUARIO, DATA_HORA, ORIGEM, VALOR) "
                              "values (%1, 900, 7, dateadd(%1 day to timestamp '2026-01-01 10:00:00'), %2, %3)")
                   .arg(i)
                   .arg(i % 4)
                   .arg(10 + i);
    sql << L("insert into PRODUTO_VALOR_COMPRA (ID, FK_PRODUTO, DATA_HORA, VALOR) values (99, 901, current_timestamp, 1)");
    base.Executar(sql);
    TfCns_ProdutoCustos dialogo;
    dialogo.setProdutoID(900);
    dialogo.show();
    TCns_ProdutoCustos *c = dialogo.Consulta();
    EXPECT_EQ(c->DtSet()->RecordCount(), 30);
    c->DtSet()->First();
    EXPECT_EQ(c->DtSet()->FieldByName(L("VALOR"))->AsFloat(), 40.0) << "newest first";
    EXPECT_EQ(c->DtSet()->FieldByName(L("LKP_USUARIO"))->AsString(), L("Ana"));
    EXPECT_EQ(c->DtSet()->FieldByName(L("ORIGEM"))->DisplayText(), L("Cadastro de Produto"));
    const auto pontos = dialogo.Serie()->points();
    ASSERT_EQ(pontos.size(), 20);
    EXPECT_EQ(pontos.first().y(), 21.0);
    EXPECT_EQ(pontos.last().y(), 40.0);
    EXPECT_EQ(dialogo.Rotulos().first(), L("12/01/26"));
    // A product without values: an empty chart.
    TfCns_ProdutoCustos vazio;
    vazio.setProdutoID(12345);
    vazio.show();
    EXPECT_TRUE(vazio.Serie()->points().isEmpty());
    QTest::keyClick(&vazio, Qt::Key_Escape);
    EXPECT_FALSE(vazio.isVisible());
}

TEST_F(DialogosProdutoExtrasTest, SupplierPricesShowOnlyRegistrationsFlaggedAsSuppliers)
{
    base.Executar({
        L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR) values (20, 'Torrefação SA', 'Torra', 'S')"),
        L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR) values (21, 'Cliente Ltda', 'Cli', 'N')"),
        L("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRECO_COMPRA) values (1, 900, 20, 7.5)"),
        L("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRECO_COMPRA) values (2, 900, 21, 6)"),
    });
    TfCns_FornecedorPrecoCompra dialogo;
    dialogo.FProdutoId = 900;
    dialogo.show();
    EXPECT_EQ(dialogo.Lbl_Produto->text(), L("900 - Café 500g"));
    ASSERT_EQ(dialogo.Consulta()->DtSet()->RecordCount(), 1);
    EXPECT_EQ(dialogo.Consulta()->DtSet()->FieldByName(L("FANTASIA"))->AsString(), L("Torra"));
    TfCns_FornecedorPrecoCompra semDescricao;
    semDescricao.FProdutoId = 4444;
    semDescricao.show();
    EXPECT_EQ(semDescricao.Lbl_Produto->text(), L("4444"));
}

TEST_F(DialogosProdutoExtrasTest, PricePerTableIsSavedIntoTheProductOnlyWhenConfirmed)
{
    EXPECT_EQ(recusa([] { TCns_TabelaPrecoProduto::Execute(0); }), L("Produto não selecionado!"));
    const auto preco = [&] { return valor(L("select VALOR from PRODUTO_PRECO where FK_PRODUTO = 900 and FK_TABELA_PRECO = 2")); };
    {
        TfCns_TabelaPrecoProduto dialogo;
        dialogo.FProdutoID = 900;
        dialogo.show();
        EXPECT_EQ(dialogo.Lbl_Produto->text(), L("Café 500g"));
        EXPECT_EQ(dialogo.Preco()->DtSet()->RecordCount(), 2) << "one row per active table";
        ASSERT_TRUE(dialogo.Preco()->DtSet()->Locate(L("FK_TABELA_PRECO"), 2));
        dialogo.Preco()->Editar();
        dialogo.Preco()->Campo(L("VALOR"))->setAsFloat(15);
        QString pergunta;
        responder(L("No"), &pergunta);
        dialogo.Btn_Gravar->click();
        EXPECT_EQ(pergunta, L("O preço será alterado dentro do cadastro do produto. Deseja continuar?"));
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(preco(), QString()) << "nothing saved";
        responder(L("Yes"));
        dialogo.Btn_Gravar->click();
        EXPECT_FALSE(dialogo.isVisible());
    }
    EXPECT_EQ(preco().toDouble(), 15.0);
    {
        TfCns_TabelaPrecoProduto dialogo;
        dialogo.FProdutoID = 900;
        dialogo.show();
        ASSERT_TRUE(dialogo.Preco()->DtSet()->Locate(L("FK_TABELA_PRECO"), 2));
        dialogo.Preco()->Editar();
        dialogo.Preco()->Campo(L("VALOR"))->setAsFloat(99);
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible());
    }
    EXPECT_EQ(preco().toDouble(), 15.0);
}

TEST_F(DialogosProdutoExtrasTest, SerialWindowSavesOrCancelsBeforeClosing)
{
    base.Executar({L("update PRODUTO set CONTROLA_LOTE_SERIE = 'S' where ID = 900")});
    TfCad_ProdutoSerie janela;
    janela.show();
    QTest::keyClicks(janela.DBEd_NroSerie, L("SN"));
    janela.ProdutoSerie()->Campo(L("FK_PRODUTO"))->setAsInteger(900);
    // A serial typed but not saved: closing is refused.
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
    janela.DBEd_Produto->setText(L("900"));
    janela.SairProduto();
    EXPECT_EQ(janela.Lbl_ProdutoDescricao->text(), L("Café 500g"));
    FEscolhas[L("TPF_Consulta.Produto")] = 900;
    janela.EscolherProduto();
    EXPECT_EQ(FConsultas.value(L("TPF_Consulta.Produto")), 1);
    janela.DBEd_NroSerie->setText(L("SN-77"));
    janela.Btn_Gravar->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(valor(L("select NRO_SERIE from PRODUTO_NRO_SERIE where FK_PRODUTO = 900")), L("SN-77"));
    EXPECT_EQ(janela.ProdutoSerie()->Campo(L("NRO_SERIE"))->AsString(), L("SN-77"));

    TfCad_ProdutoSerie outra;
    outra.show();
    responder(L("Fechar"));
    outra.Btn_Gravar->click();
    EXPECT_TRUE(outra.isVisible()) << "an empty serial is not saved";
    EXPECT_TRUE(TProdutoCampos::Editando(outra.ProdutoSerie()) == false);
    outra.Btn_Cancelar->click();
    EXPECT_FALSE(outra.isVisible());
    EXPECT_EQ(outra.ProdutoSerie()->Campo(L("NRO_SERIE"))->AsString(), QString());
}

TEST_F(DialogosProdutoExtrasTest, LastPurchasesListTheEntriesAndChartTwelveMonths)
{
    const QDate hoje = QDate::currentDate();
    const QString mesAtual = QDate(hoje.year(), hoje.month(), 1).toString(L("yyyy-MM-dd"));
    base.Executar({
        L("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (901, 'Compra', 1, 'E')"),
        L("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (902, 'Bonificação', 5, 'E')"),
        L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (20, 'Torrefação SA', 'Torra')"),
        L("insert into PEDIDO (ID, NRO_PEDIDO, FK_TIPO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_USUARIO_PED, DATA_EMISSAO) "
          "values (1, 'C1', 901, 2, 1, 20, 7, '") + mesAtual + L("')"),
        L("insert into PEDIDO (ID, NRO_PEDIDO, FK_TIPO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_USUARIO_PED, DATA_EMISSAO) "
          "values (2, 'B1', 902, 2, 1, 20, 7, '") + mesAtual + L("')"),
        L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, FRETE_VALOR) "
          "values (1, 1, 900, 4, 10, 4, 8)"),
        L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (2, 2, 900, 3, 10)"),
    });
    TfCns_UltimasComprasProduto dialogo;
    dialogo.setProdutoID(900);
    dialogo.show();
    TCns_UltimosPedidosProduto *c = dialogo.Consulta();
    ASSERT_EQ(c->DtSet()->RecordCount(), 1) << "only purchases, imports and sales returns";
    EXPECT_EQ(c->DtSet()->FieldByName(L("TOTAL"))->AsFloat(), 11.0) << "(40 - 4 + 8) / 4";
    EXPECT_EQ(c->DtSet()->FieldByName(L("STATUS"))->DisplayText(), L("Baixado"));
    EXPECT_EQ(dialogo.Lbl_Consulta->text(), L("Consultar todas as entradas [F10]"));
    auto pontos = dialogo.Serie()->points();
    ASSERT_EQ(pontos.size(), 12);
    EXPECT_EQ(pontos.last().y(), 4.0);
    EXPECT_EQ(pontos.first().y(), 0.0) << "a month without purchases";
    EXPECT_TRUE(dialogo.Pnl_Filtros->isHidden());

    QTest::keyClick(&dialogo, Qt::Key_F10);
    EXPECT_EQ(c->DtSet()->RecordCount(), 2) << "every entry";
    EXPECT_EQ(dialogo.Serie()->points().last().y(), 7.0);
    EXPECT_EQ(dialogo.Lbl_Consulta->text(), L("Consultar apenas compras / devoluções de vendas [F9]"));

    QTest::keyClick(&dialogo, Qt::Key_F8);
    EXPECT_FALSE(dialogo.Pnl_Filtros->isHidden());
    dialogo.Cmb_Tipo->setCurrentIndex(0);
    dialogo.Dt_Inicial->setDate(hoje);
    dialogo.Dt_Final->setDate(hoje.addDays(-1));
    EXPECT_EQ(recusa([&] { dialogo.Pesquisar(); }), L("Insira uma Data válida."));
    // One date alone sets no period.
    dialogo.Dt_Final->setDate(dialogo.Dt_Final->minimumDate());
    dialogo.Pesquisar();
    EXPECT_EQ(c->DtSet()->RecordCount(), 1);
    EXPECT_EQ(c->DtSet()->FieldByName(L("NRO_PEDIDO"))->AsString(), L("C1"));

    // Companies: only active companies by a typed id, each once.
    for (int id : {1, 20, 1, 999})
        dialogo.AdicionarEmpresa(id);
    ASSERT_EQ(dialogo.Lst_Empresas->count(), 1);
    EXPECT_EQ(dialogo.Lst_Empresas->item(0)->data(Qt::UserRole).toInt(), 1);
    dialogo.Pesquisar();
    EXPECT_EQ(c->DtSet()->RecordCount(), 1) << "the order is of company 1";
    QTest::keyClick(&dialogo, Qt::Key_F4);
    EXPECT_EQ(dialogo.Lst_Empresas->count(), 0);
    EXPECT_FALSE(c->DtSet()->Active()) << "clearing closes the lookup";
}

} // namespace
