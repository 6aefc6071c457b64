// The customer analysis: the figures of the cards per company, their
// loading off the screen thread, the company combo, the printing of the
// cards and of the marked orders, the sold items, the financial labels and
// the loyalty balance.

#include "SuporteClientes.h"
#include "support/QtPrinters.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgImpressao.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/DataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "registry/customers/CampoCodigo.h"
#include "registry/customers/DashCliente.h"
#include "registry/customers/fOtr_AnaliseCliente.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace clientes;

class AnaliseClienteTest : public ClientesTeste {
protected:
    void SetUp() override
    {
        ClientesTeste::SetUp();
        for (const char *t : {"FIDELIDADE_PONTOS", "CADASTRO_CREDITO", "CADASTRO_CONSULTA_CREDITO", "CHEQUE"})
            Executar(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        Executar(QStringLiteral("delete from CONTA where ID between 7000 and 7999"));
        Executar(QStringLiteral("delete from PRODUTO where ID between 7000 and 7999"));
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (7521, 'Balança', 'BAL-1')"));
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (7522, 'Impressora', 'IMP-1')"));
        pedido(7901, kEmpresa, 100, 1, "2026-01-10", 7521, 2);
        pedido(7902, kEmpresa, 300, 4, "2026-02-10", 7522, 1);
        pedido(7903, kOutraEmpresa, 200, 1, "2026-03-10", 7521, 4);
        pedido(7904, kEmpresa, 1000, 3, "2026-03-11", 7522, 10);
        conta(7951, 0, 150, QDate::currentDate().addDays(-5));
        conta(7952, 0, 50, QDate::currentDate().addDays(5));
        conta(7953, 1, 80, QDate::currentDate().addDays(-40));
        Executar(QStringLiteral("insert into FIDELIDADE_PONTOS (ID, FK_CADASTRO, FK_EMPRESA, FK_PEDIDO, PONTOS_GANHOS, "
                                "PONTOS_USADOS) values (7961, ?, ?, 7901, 1234.5, 0)"),
                 {kCliente, kEmpresa});
        Executar(QStringLiteral("insert into FIDELIDADE_PONTOS (ID, FK_CADASTRO, FK_EMPRESA, PONTOS_GANHOS, PONTOS_USADOS, "
                                "VALIDADE) values (7962, ?, ?, 10, 0, '2020-01-01')"),
                 {kCliente, kEmpresa});
        Executar(QStringLiteral("insert into CADASTRO_CREDITO (ID, FK_CADASTRO, FK_EMPRESA, VALOR) values (7971, ?, ?, 25)"),
                 {kCliente, kEmpresa});
        FMultiEmpresa = GSysCfg()->Geral()->MultiEmpresa;
        FEmpresaConfigurada = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
        FImpressao = TfOtr_AnaliseCliente::Impressao();
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->MultiEmpresa = FMultiEmpresa;
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = FEmpresaConfigurada;
        TfOtr_AnaliseCliente::Impressao() = FImpressao;
        ClientesTeste::TearDown();
    }

    static void pedido(int pId, int pEmpresa, int pTotal, int pStatus, const char *pData, int pProduto, int pQtd)
    {
        Executar(QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, TOTAL_PEDIDO, STATUS, DATA_EMISSAO) "
                                "values (?, ?, ?, ?, ?, ?, ?)"),
                 {pId, QString::number(pId - 7900), pEmpresa, int(kCliente), pTotal, pStatus,
                  QDate::fromString(QLatin1String(pData), Qt::ISODate)});
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (?, ?, ?, "
                                "?, ?)"),
                 {pId, pId, pProduto, pQtd, pTotal / pQtd});
    }
    static void conta(int pId, int pStatus, int pValor, const QDate &pVencimento)
    {
        Executar(QStringLiteral("insert into CONTA (ID, DOCUMENTO, FK_CADASTRO, FK_EMPRESA, TIPO, STATUS, VALOR, DATA_VENCIMENTO) "
                                "values (?, ?, ?, ?, 0, ?, ?, ?)"),
                 {pId, QStringLiteral("DOC-%1").arg(pId), int(kCliente), int(kEmpresa), pStatus, pValor, pVencimento});
    }
    static QString figura(const char *pClasse, int pEmpresa)
    {
        const TDashCardDef &d = *CardDashCliente(QLatin1String(pClasse));
        const TDashResultado r = TFrm_DashCliente::Calcular(d, *TBaseDadosPadrao::BD(), kCliente, pEmpresa);
        if (d.Tipo == TDashTipo::Valor)
            return TFrm_DashCliente::Texto(d, r.Valor);
        QStringList l;
        for (const auto &[rotulo, valor] : r.Serie)
            l << rotulo + QLatin1Char('=') + TFrm_DashCliente::Texto(d, valor);
        return l.join(QLatin1Char(';'));
    }
    static bool esperarCards(TOtr_DashboardCadastroItemControllerFMX *c)
    {
        QSignalSpy espera(c, &TOtr_DashboardCadastroItemControllerFMX::Carregado);
        return !c->isLoading() || espera.wait(20000);
    }

    bool FMultiEmpresa = false;
    int FEmpresaConfigurada = 0;
    TImpressaoPedidosVenda FImpressao;
};

TEST_F(AnaliseClienteTest, CardFiguresPerCompany)
{
    struct Caso {
        const char *Card;
        int Empresa;
        const char *Esperado;
    };
    const Caso casos[] = {
        {"TFrm_DashClienteTicketMedioFMX", 0, "R$ 200,00"},
        {"TFrm_DashClienteTicketMedioFMX", kEmpresa, "R$ 200,00"},
        {"TFrm_DashClienteTicketMedioFMX", kOutraEmpresa, "R$ 200,00"},
        {"TFrm_DashClienteTotalPedidoFMX", 0, "3"},
        {"TFrm_DashClienteTotalPedidoFMX", kEmpresa, "2"},
        {"TFrm_DashClienteValorReceberFMX", 0, "R$ 200,00"},
        {"TFrm_DashClienteValorReceberFMX", kOutraEmpresa, "R$ 0,00"},
        {"TFrm_DashClienteTopProdutosVendidosFMX", 0, "Balança=6;Impressora=1"},
        {"TFrm_DashClienteTopProdutosVendidosFMX", kEmpresa, "Balança=2;Impressora=1"},
        {"TFrm_DashClienteContasReceberFMX", 0, "A Vencer=R$ 50,00;Vencidas=R$ 150,00"},
        {"TFrm_DashClienteFidelidadeFMX", 0, "1.234,5"},
        {"TFrm_DashClienteValeTrocaFMX", 0, "R$ 25,00"},
        {"TFrm_DashClienteLimiteCreditoFMX", 0, "-"},
        {"TFrm_DashClienteUltCnsCreditoFMX", 0, "Nenhuma consulta"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.Card) + " " + std::to_string(c.Empresa));
        EXPECT_EQ(figura(c.Card, c.Empresa), QString::fromUtf8(c.Esperado));
    }
    Executar(QStringLiteral("update CADASTRO set LIMITE_CREDITO = 1000 where ID = ?"), {kCliente});
    EXPECT_EQ(figura("TFrm_DashClienteLimiteCreditoFMX", 0), QStringLiteral("R$ 800,00"));
}

TEST_F(AnaliseClienteTest, CardsLoadOffTheScreenThreadAndRefuseASecondReload)
{
    QWidget pai;
    TOtr_DashboardCadastroItemControllerFMX controle;
    QList<TFrm_DashCliente *> cards;
    for (const TDashCardDef &d : CardsDashCliente()) {
        cards << new TFrm_DashCliente(d, &pai);
        controle.Add(cards.last());
    }
    ASSERT_TRUE(controle.Reload(true, kCliente, kEmpresa));
    EXPECT_TRUE(controle.isLoading());
    EXPECT_FALSE(controle.Reload(true, kCliente, 0));
    ASSERT_TRUE(esperarCards(&controle));
    EXPECT_FALSE(controle.isLoading());
    QHash<QString, QString> textos;
    for (TFrm_DashCliente *c : cards)
        textos.insert(c->objectName(), c->Lbl_Valor->text());
    EXPECT_EQ(textos.value(QStringLiteral("TFrm_DashClienteTotalPedidoFMX")), QStringLiteral("2"));
    EXPECT_EQ(textos.value(QStringLiteral("TFrm_DashClienteValeTrocaFMX")), QStringLiteral("R$ 25,00"));
    EXPECT_EQ(textos.value(QStringLiteral("TFrm_DashClienteContasReceberFMX")),
              QStringLiteral("A Vencer: R$ 50,00\nVencidas: R$ 150,00"));
    // Every card got its figure; a cleared controller reloads nothing.
    for (auto it = textos.cbegin(); it != textos.cend(); ++it)
        EXPECT_NE(it.value(), QStringLiteral("...")) << it.key().toStdString();
    controle.clearFrames();
    ASSERT_TRUE(controle.Reload(true, kCliente, 0));
    ASSERT_TRUE(esperarCards(&controle));
    EXPECT_EQ(cards.at(1)->Lbl_Valor->text(), QStringLiteral("2"));
}

TEST_F(AnaliseClienteTest, CompanyComboListsTheConfiguredCompany)
{
    // Inactive and not flagged as a company, but configured.
    Executar(QStringLiteral("update CADASTRO set STATUS = 2, CHK_EMPRESA = 'N' where ID = ?"), {kOutraEmpresa});
    GSysCfg()->Geral()->MultiEmpresa = false;
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = kOutraEmpresa;
    {
        TfOtr_AnaliseCliente d(nullptr, kCliente);
        EXPECT_FALSE(d.CmbBox_Empresas->isEnabled());
        EXPECT_TRUE(d.FListaEmpresasID.contains(kEmpresa));
        EXPECT_EQ(d.EmpresaSelecionada(), kOutraEmpresa);
        EXPECT_EQ(d.CmbBox_Empresas->itemText(d.CmbBox_Empresas->count() - 1), QStringLiteral("Todas"));
    }
    GSysCfg()->Geral()->MultiEmpresa = true;
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = 0;
    TfOtr_AnaliseCliente d(nullptr, kCliente);
    EXPECT_TRUE(d.CmbBox_Empresas->isEnabled());
    EXPECT_FALSE(d.FListaEmpresasID.contains(kOutraEmpresa));
    EXPECT_EQ(d.CmbBox_Empresas->currentText(), QStringLiteral("Todas"));
    EXPECT_EQ(d.EmpresaSelecionada(), 0);
}

TEST_F(AnaliseClienteTest, CardsPrintOnlyOnceLoaded)
{
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = 0;
    QStringList impressos;
    bool arquivoExistia = false;
    QString arquivo;
    TfOtr_AnaliseCliente::Impressao().Dashboard = [&](const QString &pCaption, const QString &pEmpresa, int pAltura,
                                                      int pLargura, const QString &pArquivo) {
        impressos << pCaption + QLatin1Char('|') + pEmpresa;
        arquivo = pArquivo;
        arquivoExistia = QFile::exists(pArquivo) && pAltura > 0 && pLargura > 0;
    };
    TfOtr_AnaliseCliente d(nullptr, kCliente);
    d.RecarregarCards();
    ASSERT_TRUE(d.FDashController->isLoading());
    try {
        d.ImprimirCards();
        ADD_FAILURE() << "printed while loading";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Aguarde o termino do carregamento para imprimir o dashboard!"));
    }
    EXPECT_TRUE(impressos.isEmpty());
    ASSERT_TRUE(esperarCards(d.FDashController));
    d.ImprimirCards();
    EXPECT_EQ(impressos, QStringList({QStringLiteral("7021 - Cliente O'Brien|")}));
    EXPECT_TRUE(arquivoExistia);
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("print_")));
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(AnaliseClienteTest, MarkedOrdersPrintByTheCompanyPrintKind)
{
    TfOtr_AnaliseCliente d(nullptr, kCliente);
    d.FiltrarPedidos();
    // Newest first; the cancelled order is a sales order too.
    ASSERT_EQ(d.DBGr_Pedidos->model()->rowCount(), 4);
    QList<int> padrao;
    QStringList outros;
    TfOtr_AnaliseCliente::Impressao().Padrao = [&](int id) { padrao << id; };
    TfOtr_AnaliseCliente::Impressao().Dinamico = [&](int r, const QString &l) { outros << QStringLiteral("din %1 %2").arg(r).arg(l); };
    TfOtr_AnaliseCliente::Impressao().Layout = [&](int l, int p, bool, bool s) {
        outros << QStringLiteral("lay %1 %2 %3").arg(l).arg(p).arg(s);
    };
    TfOtr_AnaliseCliente::Impressao().VerificaVias = [](int) {};
    TSysCfgEmpresaImpressao *cfg = GSysCfg()->Empresa(kEmpresa)->Impressao();
    const TSysCfgEmpresaImpressaoVenda anterior = cfg->Venda;

    cfg->Venda.TipoImpressao = TImpTpVnd_Fixo;
    try {
        d.ImprimirPedidos();
        ADD_FAILURE() << "printed without marks";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nenhum Registro Selecionado!"));
    }
    d.MarcaDesmarca(0);
    d.MarcaDesmarca(1);
    d.MarcaDesmarca(2);
    d.MarcaDesmarca(1);
    d.MarcaDesmarca(1);
    EXPECT_EQ(d.Marcados(), QSet<int>({7904, 7903, 7902}));

    cfg->Venda.TipoImpressao = TImpTpVnd_Dinamico;
    cfg->Venda.DinamicoID = 0;
    EXPECT_THROW(d.ImprimirPedidos(), TExceptionErroInterno);
    cfg->Venda.TipoImpressao = TImpTpVnd_Layout;
    cfg->Venda.LayoutID = 0;
    EXPECT_THROW(d.ImprimirPedidos(), TExceptionErroInterno);
    EXPECT_TRUE(outros.isEmpty());
    EXPECT_TRUE(d.DBGr_Pedidos->isEnabled());

    cfg->Venda.TipoImpressao = TImpTpVnd_Fixo;
    d.ImprimirPedidos();
    EXPECT_EQ(padrao, QList<int>({7904, 7903, 7902}));
    cfg->Venda.TipoImpressao = TImpTpVnd_Dinamico;
    cfg->Venda.DinamicoID = 33;
    d.ImprimirPedidos();
    cfg->Venda.TipoImpressao = TImpTpVnd_Layout;
    cfg->Venda.LayoutID = 44;
    d.ImprimirPedidos();
    EXPECT_EQ(outros, QStringList({QStringLiteral("din 33 7904,7903,7902,"), QStringLiteral("lay 44 7904 1"),
                                   QStringLiteral("lay 44 7903 0"), QStringLiteral("lay 44 7902 0")}));
    cfg->Venda = anterior;
}

TEST_F(AnaliseClienteTest, SoldItemsFinancesAndLoyalty)
{
    TfOtr_AnaliseCliente d(nullptr, kCliente);
    d.CmbBox_Status->setCurrentIndex(5); // "Faturado"
    d.FiltrarItens();
    ASSERT_EQ(d.DBGr_ItemPedido->model()->rowCount(), 1);
    d.CmbBox_Status->setCurrentIndex(0);
    d.Produto->setValor(7521);
    EXPECT_EQ(d.Produto->Label->text(), QStringLiteral("Balança"));
    d.FiltrarItens();
    EXPECT_EQ(d.DBGr_ItemPedido->model()->rowCount(), 2);
    d.Produto->Limpar();
    d.Ed_ItensDe->setText(QStringLiteral("01/02/2026"));
    d.Ed_ItensAte->setText(QStringLiteral("28/02/2026"));
    d.FiltrarItens();
    EXPECT_EQ(d.DBGr_ItemPedido->model()->rowCount(), 1);
    // A sub-group without group is cleared on leaving.
    d.SubGrupo->Edit->setText(QStringLiteral("7511"));
    d.SubGrupo->Sair();
    EXPECT_TRUE(d.SubGrupo->Edit->text().isEmpty());

    d.AbrirFinanceiro();
    EXPECT_EQ(d.Lbl_Limite->text(), QStringLiteral("SEM LIMITE PARA VENDAS A PRAZO"));
    EXPECT_EQ(d.Lbl_Credito->text(), QStringLiteral("R$ 25,00"));
    EXPECT_EQ(d.DBGr_Abertos->model()->rowCount(), 2);
    EXPECT_EQ(d.DBGr_Liquidados->model()->rowCount(), 1);
    Executar(QStringLiteral("update CADASTRO set LIMITE_CREDITO = 1000 where ID = ?"), {kCliente});
    d.AbrirFinanceiro();
    EXPECT_EQ(d.Lbl_Limite->text(), QStringLiteral("SALDO LIMITE DE COMPRAS A PRAZO: R$ 800,00"));

    d.show();
    EXPECT_EQ(d.Lbl_TotalPontos->text(), QStringLiteral("1.234,5000"));
    EXPECT_EQ(d.DBGrd_Fidelidade->model()->rowCount(), 2);
    EXPECT_DOUBLE_EQ(TfOtr_AnaliseCliente::getSaldo(kOutroCliente), 0.0);
    ASSERT_TRUE(esperarCards(d.FDashController));
}

} // namespace
