// Balances and details of a product: one balance row per active company,
// the order item left out of its own balance, quotes and orders on demand
// reserving stock and the free balance shown; the barcodes, prices of
// active tables and suppliers of a product.

#include "ConsultaProdutoTeste.h"

#include "registry/products/Cns_ProdutoSaldo.h"
#include "data/AbsQuery.h"

#include <QDate>

namespace {

using namespace consultateste;

// Column pCampo of every row, as texts (pTexto: the shown text).
QStringList coluna(TBasePesquisaConsulta &c, const char *pCampo, bool pTexto = false)
{
    QStringList r;
    for (c.Query()->First(); !c.Query()->Eof(); c.Query()->Next())
        r << (pTexto ? c.Texto(L(pCampo)) : c.Valor(L(pCampo)).toString());
    return r;
}

using Cns_ProdutoSaldoTest = ConsultaProdutoTest;

TEST_F(Cns_ProdutoSaldoTest, OneRowPerActiveCompanyAndTheIgnoredItemLeavesTheBalance)
{
    auto saldo = makeUnique<TCns_ProdutoSaldo>(TBaseDadosPadrao::BD());
    saldo->setProdutoId(1);
    saldo->Abrir();
    // The inactive company 3 has no row.
    EXPECT_EQ(coluna(*saldo, "ID_EMPRESA"), (QStringList{L("1"), L("2")}));
    EXPECT_EQ(coluna(*saldo, "LKP_EMPFANTASIA"), (QStringList{L("Centro"), L("Norte")}));
    EXPECT_EQ(coluna(*saldo, "SALDO"), (QStringList{L("10"), L("7")}));

    const struct {
        int empresa;
        int produto;
        int ignorar;
        QStringList saldos;
    } casos[] = {
        {1, 1, 0, {L("10")}},
        {1, 1, 901, {L("0")}},   // the entry being edited
        {1, 3, 0, {L("-4")}},
        {1, 3, 902, {L("0")}},
        {2, 3, 0, {L("0")}},     // nothing moved there: still listed
        {3, 1, 0, {}},           // inactive company
    };
    for (const auto &c : casos) {
        saldo->setEmpresaId(c.empresa);
        saldo->setProdutoId(c.produto);
        saldo->setPedidoItemIgnorar(c.ignorar);
        saldo->Abrir();
        QStringList inteiros;
        for (const QString &s : coluna(*saldo, "SALDO"))
            inteiros << QString::number(s.toDouble());
        EXPECT_EQ(inteiros, c.saldos) << c.empresa << "/" << c.produto << "/" << c.ignorar;
    }
    saldo->Fechar(true);
}

TEST_F(Cns_ProdutoSaldoTest, QuotesAndOrdersOnDemandReserveStockUntilExpiredOrCancelled)
{
    const QDate hoje = QDate::currentDate();
    const QString orcamento = L("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS, "
                                "ORCAMENTO_PRAZO_VALIDADE) values (?, ?, 1, 908, 0, ?)");
    base.Executar({orcamento}, {910, 910, hoje.addDays(1)}); // valid
    base.Executar({orcamento}, {911, 911, hoje.addDays(-1)}); // expired
    base.Executar({L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (910, 910, 1, 3)"),
                   L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (911, 911, 1, 50)"),
                   L("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (912, 912, 1, 926, 0)"),
                   L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (912, 912, 1, 2)"),
                   L("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (913, 913, 1, 926, 3)"),
                   L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (913, 913, 1, 40)"),
                   // Another company's quote does not count here.
                   L("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (914, 914, 2, 908, 0)"),
                   L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (914, 914, 1, 30)")});
    auto estoque = makeUnique<TCns_EstoqueOrcamento>(TBaseDadosPadrao::BD());
    estoque->setID(1);
    estoque->Abrir();
    ASSERT_FALSE(estoque->Vazio());
    EXPECT_DOUBLE_EQ(estoque->Valor(L("SALDO")).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(estoque->Valor(L("RESERVADO")).toDouble(), 3.0); // the expired quote no longer counts
    EXPECT_DOUBLE_EQ(estoque->Valor(L("ENCOMENDA")).toDouble(), 2.0); // the cancelled one does not
    EXPECT_DOUBLE_EQ(estoque->Valor(L("SALDO_FINAL")).toDouble(), 0.0);
    EXPECT_EQ(estoque->Texto(L("Saldo_final")), L("5,00"));
    estoque->Fechar(true);

    // Active products only, each once, in the chosen order; by order number.
    const struct {
        std::function<void(TCns_EstoqueOrcamento &)> filtros;
        QStringList esperado;
    } casos[] = {
        {[](TCns_EstoqueOrcamento &e) { e.setOrdem(3); }, {L("1"), L("2"), L("3"), L("5"), L("6"), L("7"), L("8"), L("9"), L("10")}},
        {[](TCns_EstoqueOrcamento &e) { e.setDescricao(L("SEXTAVAD")); }, {L("1"), L("3")}},
        {[](TCns_EstoqueOrcamento &e) { e.setCodigoBarras(L("7891000000028")); }, {L("1")}},
        {[](TCns_EstoqueOrcamento &e) { e.setNroPedido(L("2")); }, {L("3")}},
        {[](TCns_EstoqueOrcamento &e) { e.setReferencia(L("CH'10")); }, {L("10")}},
    };
    for (const auto &c : casos) {
        c.filtros(*estoque);
        estoque->Abrir();
        EXPECT_EQ(coluna(*estoque, "ID"), c.esperado);
        estoque->Fechar(true);
    }
}

TEST_F(Cns_ProdutoSaldoTest, BarcodesPricesOfActiveTablesAndSuppliersOfAProduct)
{
    auto barras = makeUnique<TCns_ProdutoCodigoBarra>(TBaseDadosPadrao::BD());
    barras->setProdutoId(1);
    barras->Abrir();
    EXPECT_EQ(coluna(*barras, "CODIGO_BARRA").size(), 3);
    barras->Fechar(true);

    base.Executar({L("update PRODUTO set ITENS_CAIXA = 12 where ID = 1"),
                   L("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (9, 1, 3, 7)")});
    auto precos = makeUnique<TCns_ProdutoPreco>(TBaseDadosPadrao::BD());
    precos->setProdutoId(1);
    precos->Abrir();
    EXPECT_EQ(coluna(*precos, "LKP_TBDESCRICAO"), (QStringList{L("Varejo"), L("Atacado")}));
    QStringList conversao;
    for (const QString &v : coluna(*precos, "VALOR_CONVERSAO"))
        conversao << QString::number(v.toDouble());
    EXPECT_EQ(conversao, (QStringList{L("6"), L("4.8")}));
    precos->Fechar(true);

    auto fornecedores = makeUnique<TCns_ProdutoFonecedor>(TBaseDadosPadrao::BD());
    fornecedores->setProdutoId(1);
    fornecedores->Abrir();
    EXPECT_EQ(coluna(*fornecedores, "RAZAO_SOCIAL"), (QStringList{L("Metalúrgica Alfa"), L("Zeta Fixadores")}));
    fornecedores->Fechar(true);
}

} // namespace
