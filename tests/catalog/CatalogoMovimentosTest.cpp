// Catalogue lookups of movements and codes run on rows: what their fixed
// conditions and their arguments let through, read straight from the
// statement the dialog would run.

#include "support/DatabaseFixtures.h"
#include "../ui/DialogosTeste.h"

#include "common/DadosGerais.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgVenda.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "lookup/catalog/PF_Consulta.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "lookup/catalog/PF_ConsultaEspecifica.h"
#include "lookup/engine/BarraFiltroConsulta.h"
#include "lookup/engine/fCns_Generica.h"
#include "platform/widgets/DBGrid.h"

#include <QComboBox>
#include <QTest>

namespace {

class CatalogoMovimentosTest : public nx::test::DefaultConnectionTest {
protected:
    static void inserir(std::initializer_list<const char *> pComandos)
    {
        for (const char *c : pComandos)
            Executar(QString::fromUtf8(c));
    }

    // The pCampo of every row the declaration lists.
    static QStringList linhas(const TConsultaDeclarada &pD, const QString &pCampo)
    {
        const TCondicaoConsulta c(pD.Definicao);
        std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        TAbsTransactionGuard guarda(*tr);
        TAbsQuery q;
        q.setAbsTransaction(tr.get());
        q.SQL().setText(MontarSQLConsulta(pD.Definicao, c.Texto(), QStringLiteral("\r")));
        for (auto it = c.Filtro().Valores.cbegin(); it != c.Filtro().Valores.cend(); ++it)
            q.ParamByName(it.key()).setValue(it.value());
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(pCampo).AsString();
        return r;
    }
};

TEST_F(CatalogoMovimentosTest, AccountItemsOfCostCentresAreActiveOnesWithTheirComposedCode)
{
    inserir({"insert into CAD_CONTAS (ID, NOME, TIPO) values (7, 'CENTROS', 0)",
             "insert into CAD_CONTAS (ID, NOME, TIPO) values (8, 'CONTABIL', 1)",
             "insert into CAD_CONTAS (ID, NOME, TIPO) values (9, 'SEM ITENS', 0)",
             "insert into CAD_CONTAS_ITEM (ID, NOME, CODIGO, STATUS, FK_CAD_CONTAS) values (71, 'LOJA', 3, 0, 7)",
             "insert into CAD_CONTAS_ITEM (ID, NOME, CODIGO, STATUS, FK_CAD_CONTAS) values (72, 'FABRICA', 10, 0, 7)",
             "insert into CAD_CONTAS_ITEM (ID, NOME, CODIGO, STATUS, FK_CAD_CONTAS) values (73, 'FECHADO', 11, 1, 7)",
             "insert into CAD_CONTAS_ITEM (ID, NOME, CODIGO, STATUS, FK_CAD_CONTAS) values (81, 'CAIXA', 1, 1, 8)"});
    struct Caso {
        const char *nome;
        int tipo;
        const char *campo;
        QStringList esperado;
    };
    for (const Caso &c : {Caso{"TPF_Consulta.CadContasItemCtsApagar", 0, "LKP_CODIGO_ITEM", {"7.03", "7.10"}},
                          Caso{"TPF_Consulta.CadContasItem", 1, "LKP_CODIGO_ITEM", {"8.01"}},
                          Caso{"TPF_Consulta.CadContas", 0, "CadCtaNome", {"CENTROS"}}}) {
        const QString nome = QString::fromUtf8(c.nome);
        EXPECT_EQ(linhas(TPF_Consulta::DeclararCadContas(nome, c.tipo), QString::fromUtf8(c.campo)), c.esperado) << c.nome;
    }
}

TEST_F(CatalogoMovimentosTest, ASerialNumberIsOfferedUntilANonCancelledSaleCitesItInAWarranty)
{
    inserir({"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (701, 'VENDA', 0)",
             "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (711, 'TELEVISOR', 0, 0)",
             "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (721, 711, 'S-1')",
             "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (722, 711, 'S-2')",
             "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (723, 711, 'S-3')",
             // the order asked about, a sale citing S-1, a cancelled one citing S-2
             "insert into PEDIDO (ID, FK_TIPO_PEDIDO, STATUS) values (731, 701, 1)",
             "insert into PEDIDO (ID, FK_TIPO_PEDIDO, STATUS) values (732, 701, 2)",
             "insert into PEDIDO (ID, FK_TIPO_PEDIDO, STATUS) values (733, 701, 3)",
             "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (741, 731, 711, 1)",
             "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (742, 732, 711, 1)",
             "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (743, 733, 711, 1)",
             "insert into PEDIDO_ITEM_GARANTIA (ID, FK_PEDIDO_ITEM, FK_PRODUTO_NRO_SERIE) values (751, 742, 721)",
             "insert into PEDIDO_ITEM_GARANTIA (ID, FK_PEDIDO_ITEM, FK_PRODUTO_NRO_SERIE) values (752, 743, 722)"});
    const TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.ItensGarantiaVenda", {{QStringLiteral("PEDIDO"), 731}});
    EXPECT_EQ(linhas(d, QStringLiteral("NRO_SERIE")), (QStringList{"S-2", "S-3"}));
    EXPECT_EQ(linhas(d, QStringLiteral("NRO_ID")), (QStringList{"722", "723"}));
}

TEST_F(CatalogoMovimentosTest, TaxReformCodesAreThoseValidTodayAndOfTheGivenCodeOnly)
{
    const QDate hoje = QDate::currentDate();
    const auto dia = [](const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); };
    const struct {
        const char *cst, *classe;
        QDate inicio, fim;
    } regras[] = {{"510", "510001", hoje.addDays(-10), {}},
                  {"510", "510002", hoje.addDays(-10), hoje.addDays(10)},
                  {"520", "520001", hoje.addDays(-10), {}},
                  {"530", "530001", hoje, {}},                 // starts today: not yet
                  {"540", "540001", hoje.addDays(-10), hoje}}; // ended today
    int id = 761;
    for (const auto &r : regras)
        Executar(QStringLiteral("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, "
                                "DATA_INI, DATA_FIM) values (?, ?, 'D', ?, 'D', ?, ?)"),
                 {id++, QString::fromLatin1(r.cst), QString::fromLatin1(r.classe), dia(r.inicio),
                  r.fim.isValid() ? QVariant(dia(r.fim)) : QVariant()});
    struct Caso {
        const char *nome, *campo, *coluna;
        QString valor;
        QStringList esperado;
    };
    // Codes of this test only: the database brings its own rules.
    const auto deste = [](QStringList pCodigos) {
        pCodigos.removeIf([](const QString &c) { return !c.startsWith(u'5'); });
        return pCodigos;
    };
    for (const Caso &c : {Caso{"TPF_Consulta.RTC_CST", "CCLASSTRIB", "CST", {}, {"510", "520"}},
                          Caso{"TPF_Consulta.RTC_CST", "CCLASSTRIB", "CST", QStringLiteral("520001"), {"520"}},
                          Caso{"TPF_Consulta.RTC_cClassTrib", "CST", "CCLASSTRIB", {}, {"510001", "510002", "520001"}},
                          Caso{"TPF_Consulta.RTC_cClassTrib", "CST", "CCLASSTRIB", QStringLiteral("510"), {"510001", "510002"}},
                          // a typed code is a value, never SQL
                          Caso{"TPF_Consulta.RTC_cClassTrib", "CST", "CCLASSTRIB", QStringLiteral("5'1"), {}}}) {
        const TConsultaDeclarada d = TPF_Consulta::DeclararRTC(QString::fromUtf8(c.nome), QString::fromUtf8(c.campo), c.valor);
        EXPECT_EQ(deste(linhas(d, QString::fromUtf8(c.coluna))), c.esperado) << c.nome << " " << c.valor.toStdString();
    }
}

TEST_F(CatalogoMovimentosTest, CestCodesOfAClassificationNeedAnActiveLink)
{
    inserir({"insert into CEST (ID, CODIGO, DESCRICAO, STATUS) values (771, '0100100', 'A', 0)",
             "insert into CEST (ID, CODIGO, DESCRICAO, STATUS) values (772, '0100200', 'B', 0)",
             "insert into CEST (ID, CODIGO, DESCRICAO, STATUS) values (773, '0100300', 'C', 1)",
             "insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST, STATUS) values (781, 12, 771, 0)",
             "insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST, STATUS) values (782, 12, 772, 1)",
             "insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST, STATUS) values (783, 12, 773, 0)"});
    EXPECT_EQ(linhas(TPF_Consulta::DeclararCEST(0, {}), QStringLiteral("CODIGO")),
              (QStringList{"0100100", "0100200"}));
    EXPECT_EQ(linhas(TPF_Consulta::DeclararCEST(12, {}), QStringLiteral("CODIGO")), QStringList{"0100100"});
    EXPECT_EQ(TPF_Consulta::DeclararCEST(12, QStringLiteral("CANETA")).Definicao.FormCaption,
              QStringLiteral("Consulta de CEST - CANETA - [ESC] para sair"));
    EXPECT_EQ(TPF_Consulta::DeclararCEST(0, QStringLiteral("  ")).Definicao.FormCaption,
              QStringLiteral("Consulta de CEST - [ESC] para sair"));
}

TEST_F(CatalogoMovimentosTest, LastSalesAreOfTheLoggedInCompanyUnlessReturnsFromOthersAreAllowed)
{
    if (!DadosGerais)
        TDadosGerais::INICIALIZAR();
    DadosGerais->setEmpresaID(791);
    inserir({"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (791, 'LOJA A', 1)",
             "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (792, 'LOJA B', 1)",
             "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (793, 'VENDA', 0)",
             "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (794, 'COMPRA', 1)",
             "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_SAIDA_ENTRADA) "
             "values (7951, '1', 791, 791, 793, 2, '2026-01-01')",
             "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_SAIDA_ENTRADA) "
             "values (7952, '2', 792, 791, 793, 4, '2026-01-02')",
             "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_SAIDA_ENTRADA) "
             "values (7953, '3', 791, 791, 793, 1, '2026-01-03')",
             "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_SAIDA_ENTRADA) "
             "values (7954, '4', 791, 791, 794, 2, '2026-01-04')",
             "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_SAIDA_ENTRADA) "
             "values (7955, '5', 791, 791, 793, 4, '2026-01-05')"});
    auto &permite = GSysCfg()->Geral()->Venda()->PDV()->PermiteDevolucaoOutraEmpresa;
    const auto antes = permite;
    struct Caso {
        decltype(antes) permite;
        int qtde;
        QStringList esperado;
        bool colunaEmpresa;
    };
    for (const Caso &c : {Caso{TPDE_Nao, 5, {"7955", "7951"}, false}, Caso{TPDE_Sim, 5, {"7955", "7952", "7951"}, true},
                          Caso{TPDE_Sim, 2, {"7955", "7952"}, true}}) {
        permite = c.permite;
        const TConsultaDeclarada d =
            TPF_Consulta::DeclararUltimasVendas(u"TPF_Consulta.PedidoVendaUltimoIDPedido", 0, c.qtde, {});
        EXPECT_EQ(linhas(d, QStringLiteral("ID")), c.esperado) << int(c.permite) << " " << c.qtde;
        EXPECT_EQ(d.Colunas.first().Field == QLatin1String("FK_EMPRESA"), c.colunaEmpresa) << int(c.permite);
    }
    permite = antes;
}

TEST_F(CatalogoMovimentosTest, TeamsAreTheActiveOnesAndOnlyTheUsersWhenOneIsGiven)
{
    inserir({"insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (801, 'ALFA', 0)",
             "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (802, 'BETA', 0)",
             "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (803, 'GAMA', 1)",
             "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (811, 802, 3)",
             "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (812, 803, 3)"});
    EXPECT_EQ(linhas(TPF_ConsultaEspecifica::DeclararEquipe(0), QStringLiteral("DESCRICAO")), (QStringList{"ALFA", "BETA"}));
    EXPECT_EQ(linhas(TPF_ConsultaEspecifica::DeclararEquipe(3), QStringLiteral("DESCRICAO")), QStringList{"BETA"});
}

TEST_F(CatalogoMovimentosTest, MonthlyFeesOfAClientAndOfTheGroupItHeads)
{
    inserir({"insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (821, 'SUPORTE', 0, 1)",
             // own fees: active, of type 2 (left out), inactive
             "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) values (831, 10, 821, 0, 0, 0)",
             "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) values (832, 10, 821, 0, 2, 0)",
             "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) values (833, 10, 821, 1, 0, 0)",
             // fees of others whose central company is 10: client types 4, 6, 3 count, 5 does not
             "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_EMPRESA_CENTRAL, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) "
             "values (834, 11, 10, 821, 0, 0, 4)",
             "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_EMPRESA_CENTRAL, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) "
             "values (835, 12, 10, 821, 0, 0, 3)",
             "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_EMPRESA_CENTRAL, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) "
             "values (836, 13, 10, 821, 0, 0, 5)"});
    QStringList ids =
        linhas(TCatalogo::Declarar(u"TPF_ConsultaEspecifica.Mensalidade", {{QStringLiteral("CLIENTE"), 10}}), QStringLiteral("ID"));
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"831", "834", "835"}));
}

TEST_F(CatalogoMovimentosTest, CashPeriodsFollowTheirCompanyTerminalAndDays)
{
    inserir({"insert into SYS_USUARIO (ID, NOME) values (841, 'OPERADOR')",
             "insert into TERMINAL (ID, COD_TERMINAL) values (842, 1)",
             "insert into TERMINAL (ID, COD_TERMINAL) values (843, 0)",
             "insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA, FECHAMENTO_DATA_HORA) "
             "values (851, 2, 842, 841, '2026-01-02 08:00:00', '2026-01-02 18:00:00')",
             "insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA, FECHAMENTO_DATA_HORA) "
             "values (852, 2, 842, 841, '2026-01-03 08:00:00', null)",
             "insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA, FECHAMENTO_DATA_HORA) "
             "values (853, 3, 843, 841, '2026-01-02 09:00:00', '2026-01-02 17:00:00')"});
    const QDateTime nenhum, dia2(QDate(2026, 1, 2), QTime()), manha(QDate(2026, 1, 2), QTime(8, 30)),
        noite(QDate(2026, 1, 3), QTime(23, 0));
    struct Caso {
        bool gourmet;
        int empresa, terminal;
        QDateTime abertura, fechamento;
        QStringList esperado;
    };
    for (const Caso &c : {Caso{false, 0, 0, nenhum, nenhum, {"852", "853", "851"}},
                          Caso{false, 2, 842, dia2, nenhum, {"851"}},
                          // closed on day 2: the period still open is not listed
                          Caso{false, 0, 0, nenhum, dia2, {"853", "851"}},
                          // one date alone sets no period; terminals with code 0 are left out
                          Caso{true, 0, 0, manha, nenhum, {"851", "852"}},
                          Caso{true, 0, 0, manha, noite, {"852"}}}) {
        const QString nome = c.gourmet ? QStringLiteral("TPF_Consulta.CaixaGourmet") : QStringLiteral("TPF_Consulta.Caixa");
        TConsultaDeclarada d = TCatalogo::Declarar(nome);
        const TLookupCondicao w = TPF_Consulta::CondicaoCaixa(c.gourmet, c.empresa, c.terminal, c.abertura, c.fechamento);
        d.Definicao.SQLFiltro = w.Texto;
        d.Definicao.SQLFiltroValores = w.Valores;
        EXPECT_EQ(linhas(d, QStringLiteral("ID")), c.esperado) << c.gourmet << " " << c.empresa << " " << w.Texto.toStdString();
    }
}

} // namespace

namespace {

// The orders with payments and sellers in the classic dialog: the seller
// columns the configuration asks for come before the situation, and the
// status options open on "Todos".
TEST_F(CatalogoMovimentosTest, OrdersWithPaymentsShowTheSellerColumnsAndOpenTheStatusOnTodos)
{
    if (!DadosGerais)
        TDadosGerais::INICIALIZAR();
    TConsultaGenerica::INICIALIZAR();
    TSysCfgGeralVenda *venda = GSysCfg()->Geral()->Venda();
    const bool externo = venda->VendedorExterno, obrigatorio = venda->VendedorObrigatorio;
    venda->VendedorExterno = true;
    venda->VendedorObrigatorio = false;
    QStringList campos, filtros, opcoes;
    QString opcao;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_Generica *>(w);
        ASSERT_TRUE(d);
        for (int i = 0; i < d->DBGrid->ColumnCount(); ++i)
            campos << d->DBGrid->Columns(i).FieldName;
        QComboBox *por = d->Panel->CmbBox_FiltrarPor;
        for (int i = 0; i < por->count(); ++i)
            filtros << por->itemText(i);
        por->setCurrentIndex(int(filtros.indexOf(QStringLiteral("Status"))));
        QComboBox *tipo = d->Panel->CmbBox_TextTipo;
        for (int i = 0; i < tipo->count(); ++i)
            opcoes << tipo->itemText(i);
        opcao = tipo->currentText();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(TPF_Consulta::PedidoPgtoVendedor(QStringLiteral("Pedidos"), {}, true), 0);
    venda->VendedorExterno = externo;
    venda->VendedorObrigatorio = obrigatorio;
    EXPECT_EQ(campos.mid(campos.indexOf(QStringLiteral("PAGAMENTOS"))),
              (QStringList{"PAGAMENTOS", "VENDEDOR", "VENDEDOR_EXTERNO", "LKP_PEDIDO_SITUACAO"}));
    EXPECT_EQ(filtros, (QStringList{"Razão social", "Nro. Pedido", "Ficha", "Seu Nro. Pedido", "Data Emissão",
                                    "Data Entrada/Saida", "Status", "Nro. Nota"}));
    EXPECT_EQ(opcoes, (QStringList{"Faturado", "Baixado", "Cancelado", "Todos"}));
    EXPECT_EQ(opcao, QStringLiteral("Todos"));
}

} // namespace
