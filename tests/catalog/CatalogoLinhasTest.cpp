// Catalogue lookups run on rows: the stock procedures count what the order
// types move, the product lookups keep box bar codes and inactive products
// out, and the stock modes restrict the list and add balance columns.

#include "support/DatabaseFixtures.h"
#include "../ui/DialogosTeste.h"

#include "common/DadosGerais.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"
#include "lookup/catalog/PF_Consulta.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "lookup/engine/BarraFiltroConsulta.h"
#include "lookup/engine/fCns_Generica.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"

#include <QComboBox>
#include <QTest>

namespace {

class CatalogoLinhasTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        TConsultaGenerica::INICIALIZAR();
        FModo = GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar;
        static bool carregado = false;
        if (carregado)
            return;
        carregado = true;
        for (const char *s : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (801, 'LOJA UM', 'UM', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (802, 'LOJA DOIS', 'DOIS', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (803, 'LOJA FECHADA', 'F', 'S', 2)",
                 // 811 with stock, 812 without, 813 inactive, 814 a service
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (811, 'PRODX CANETA', 0, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (812, 'PRODX LAPIS', 0, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (813, 'PRODX BORRACHA', 1, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (814, 'PRODX CONSERTO', 0, 1)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (821, 811, '7891', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (822, 811, '9999', 'S')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (823, 812, '7892', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (824, 813, '7893', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (825, 814, '7894', 'N')",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (831, 811, 1, 10)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (832, 812, 1, 20)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (833, 813, 1, 30)",
                 // order types: entry, exit, a quote (moves no stock)
                 "insert into TIPO_PEDIDO (ID, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (841, 'ENTRADA', 'S', 'E')",
                 "insert into TIPO_PEDIDO (ID, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (842, 'SAIDA', 'S', 'S')",
                 "insert into TIPO_PEDIDO (ID, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (843, 'ORCAMENTO', 'N', 'S')",
                 // posted entry of 5; an open entry of 7 does not count yet
                 "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (851, 801, 841, 2)",
                 "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (852, 801, 841, 1)",
                 // an open exit of 2 counts; a cancelled one does not
                 "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (853, 801, 842, 1)",
                 "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (854, 801, 842, 3)",
                 "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (855, 801, 843, 1)",
                 // the other company: an entry of 4
                 "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (856, 802, 841, 4)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (861, 851, 811, 5)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (862, 852, 811, 7)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (863, 853, 811, 2)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (864, 854, 811, 100)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (865, 855, 811, 50)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (866, 856, 811, 4)",
                 // batches of 811: A took 5 in and 2 out, B nothing yet
                 "insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (871, 811, 'A', '2027-01-01')",
                 "insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (872, 811, 'B', '2026-06-01')",
                 "insert into PEDIDO_ITEM_LOTE (ID, FK_PEDIDO_ITEM, FK_PRODUTO_LOTE, QUANTIDADE) values (881, 861, 871, 5)",
                 "insert into PEDIDO_ITEM_LOTE (ID, FK_PEDIDO_ITEM, FK_PRODUTO_LOTE, QUANTIDADE) values (882, 863, 871, 2)",
             })
            Executar(QString::fromUtf8(s));
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = FModo;
        nx::test::DefaultConnectionTest::TearDown();
    }

    static QStringList coluna(nx::db::DataSet *pDs, const QString &pCampo)
    {
        QStringList r;
        for (pDs->First(); !pDs->Eof(); pDs->Next())
            r << pDs->FieldByName(pCampo)->AsString();
        return r;
    }

    // Searches the classic dialog with the text of its first filter,
    // keeps the rows' pCampos and chooses the first row (or leaves).
    static void buscarEEscolher(const QString &pTexto, const QStringList &pCampos, QList<QStringList> &pLinhas,
                                bool pEscolher = true)
    {
        teste::NoProximoModal([=, &pLinhas](QWidget *w) {
            auto *d = qobject_cast<TfCns_Generica *>(w);
            ASSERT_TRUE(d);
            d->Panel->CmbBox_FiltrarPor->setCurrentIndex(0);
            d->Panel->CmbBox_TextTipo->setCurrentIndex(Contem);
            d->Panel->Ed_TextValorCampo->setText(pTexto);
            d->Panel->Ed_TextValorCampo->setFocus();
            QTest::keyClick(d->Panel->Ed_TextValorCampo, Qt::Key_Return);
            nx::db::DataSet *ds = d->ConsultaDataSet();
            for (const QString &c : pCampos)
                pLinhas << coluna(ds, c);
            ds->First();
            d->DBGrid->setFocus();
            QTest::keyClick(d->DBGrid, pEscolher ? Qt::Key_Return : Qt::Key_Escape);
        });
    }

    static double saldo(int pEmpresa, int pProduto, int pIgnorar = 0)
    {
        return TBaseDadosPadrao::BD()
            ->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                        QStringLiteral("(select SALDO from SP_GET_PRODUTO_SALDO(%1, %2, %3))")
                            .arg(pEmpresa)
                            .arg(pProduto)
                            .arg(pIgnorar))
            .toDouble();
    }

    quint8 FModo = 0;
};

TEST_F(CatalogoLinhasTest, TheStockProceduresCountWhatTheOrderTypesMove)
{
    struct Caso {
        int empresa, produto, ignorar;
        double esperado;
    };
    for (const Caso &c : {Caso{801, 811, 0, 3}, // 5 posted in, 2 open out
                          Caso{801, 811, 863, 5}, // the exit item being edited is left out
                          Caso{802, 811, 0, 4}, Caso{801, 812, 0, 0}})
        EXPECT_DOUBLE_EQ(saldo(c.empresa, c.produto, c.ignorar), c.esperado)
            << c.empresa << "/" << c.produto << " ignorando " << c.ignorar;

    const QStringList lotes = TPF_DataBase::GetArrayRegsInSQL(
        QStringLiteral("SP_GET_NRO_LOTE(801, 811)"), QStringLiteral("NRO_LOTE || '=' || cast(QUANTIDADE as integer)"),
        QStringLiteral("1 = 1"));
    EXPECT_EQ(lotes, (QStringList{QStringLiteral("B=0"), QStringLiteral("A=3")})) << "earliest validity first";
}

TEST_F(CatalogoLinhasTest, OrderNumbersSortByTheNumberTheirTextHolds)
{
    const std::pair<const char *, qint64> casos[] = {
        {"123", 123}, {"PV-00123/A", 123}, {"", 0}, {"SEM", 0}, {"2024.07", 202407}};
    for (const auto &[texto, numero] : casos)
        EXPECT_EQ(TBaseDadosPadrao::BD()
                      ->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                                  QStringLiteral("(select SAIDA from SP_GET_NUMBER('%1'))").arg(QLatin1String(texto)))
                      .toLongLong(),
                  numero)
            << texto;
}

TEST_F(CatalogoLinhasTest, StockModesRestrictTheListAndAddBalanceColumns)
{
    struct Caso {
        quint8 modo;
        QStringList ids;
        QStringList saldos; // of SaldoEmpresa801, empty when the column is not made
    };
    const QList<Caso> casos{
        // services are listed here; by description: CANETA, CONSERTO, LAPIS
        {0, {QStringLiteral("811"), QStringLiteral("814"), QStringLiteral("812")},
         {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0")}},
        {1, {QStringLiteral("811"), QStringLiteral("814"), QStringLiteral("812")}, {}},
        {2, {QStringLiteral("811")}, {QStringLiteral("3")}},
        {3, {QStringLiteral("811")}, {}},
    };
    for (const Caso &c : casos) {
        GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = c.modo;
        TConsultaGenerica::INICIALIZAR();
        QList<QStringList> linhas;
        const bool comColuna = !c.saldos.isEmpty();
        buscarEEscolher(QStringLiteral("PRODX"),
                        comColuna ? QStringList{QStringLiteral("ID"), QStringLiteral("SaldoEmpresa801")}
                                  : QStringList{QStringLiteral("ID")},
                        linhas);
        const QString escolhido = TPF_Consulta::ProdutoEmpresaEstoque(
            TLookupCondicao(QStringLiteral("Pr.ID > :MINIMO"), {{QStringLiteral("MINIMO"), 800}}), 801, 1);
        ASSERT_FALSE(linhas.isEmpty()) << "modo " << int(c.modo);
        EXPECT_EQ(linhas.value(0), c.ids) << "modo " << int(c.modo);
        if (comColuna) {
            QStringList saldos = linhas.value(1);
            for (QString &s : saldos)
                s = QString::number(s.toDouble());
            EXPECT_EQ(saldos, c.saldos) << "modo " << int(c.modo);
        }
        EXPECT_EQ(escolhido, QStringLiteral("7891")) << "the chosen product's bar code is the result";
    }
}

TEST_F(CatalogoLinhasTest, BarcodeLookupsLeaveBoxCodesInactiveProductsAndServicesOut)
{
    GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = 1;
    QList<QStringList> comPreco, semPreco;
    buscarEEscolher(QStringLiteral("PRODX"), {QStringLiteral("CODIGO_BARRA")}, comPreco);
    EXPECT_EQ(TPF_Consulta::ProdutoCodigoBarra(1, {}, 801), QStringLiteral("7891"));
    EXPECT_EQ(comPreco.value(0), (QStringList{QStringLiteral("7891"), QStringLiteral("7892")}));

    buscarEEscolher(QStringLiteral("PRODX"), {QStringLiteral("CODIGO_BARRA")}, semPreco);
    EXPECT_EQ(TPF_ConsultaComum::ProdutoCodigoBarraSemPreco(), QStringLiteral("7891"));
    EXPECT_EQ(semPreco.value(0), (QStringList{QStringLiteral("7891"), QStringLiteral("7892")}));

    // Leaving without a choice gives the empty text.
    QList<QStringList> nada;
    buscarEEscolher(QStringLiteral("PRODX"), {}, nada, false);
    EXPECT_EQ(TPF_ConsultaComum::ProdutoReferenciaSemPreco(), QString());
}

TEST_F(CatalogoLinhasTest, PartyLookupsFilterByRoleStatusAndTypedDocument)
{
    QList<QStringList> empresas, inativas;
    buscarEEscolher(QStringLiteral("LOJA"), {QStringLiteral("ID")}, empresas);
    EXPECT_EQ(TPF_ConsultaComum::Empresa(), 802) << "ordered by name: LOJA DOIS first";
    EXPECT_EQ(empresas.value(0), (QStringList{QStringLiteral("802"), QStringLiteral("801")}));

    buscarEEscolher(QStringLiteral("LOJA"), {QStringLiteral("ID")}, inativas);
    EXPECT_EQ(TPF_ConsultaComum::Cadastro(QStringLiteral("Inativos"), TLookupCondicao(QStringLiteral("Cad.CHK_EMPRESA = 'S'")),
                                          true, false, false),
              803);
    EXPECT_EQ(inativas.value(0), QStringList{QStringLiteral("803")});
}

} // namespace
