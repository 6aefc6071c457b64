// The sales-process frame of an order: the company's steps laid out in
// slots, each step's state from the order's log, the steps that may run
// now, and the clicks it reports to its owner.

#include "support/DatabaseFixtures.h"

#include "common/DadosGerais.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgVenda.h"
#include "lookup/queries/Cns_ProcessoVenda.h"
#include "lookup/queries/Frm_ProcessoVendaPedido.h"
#include "lookup/queries/fCns_ProcessoVendaPedido.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using F = TFrm_ProcessoVendaPedido;

class ProcessoVendaPedidoTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        for (const char *t : {"PEDIDO_STATUS_LOG", "PEDIDO_SEPARACAO", "PEDIDO"})
            Executar(QStringLiteral("delete from ") + QLatin1String(t));
        Executar(QStringLiteral("update or insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (9001, 'EMPRESA', 'EMP')"));
        Executar(QStringLiteral("update or insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9001, 'VENDA', 0)"));
        Executar(QStringLiteral("update or insert into PEDIDO_SITUACAO (ID, DESCRICAO) values (9001, 'AGUARDANDO CLIENTE')"));
        Executar(QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, "
                                "PROCESSO_ATUAL, PROCESSO_STATUS, DATA_EMISSAO) values (1, '1', 9001, 9001, 9001, 1, 0, 1, 1, "
                                "'2026-03-01')"));
        configurar(false, {});
    }
    void TearDown() override
    {
        configurar(false, {});
        nx::test::DefaultConnectionTest::TearDown();
    }
    static void configurar(bool pControla, std::vector<std::pair<TTipoControleProcessoVenda, TUtilizaProcVenda>> pEtapas)
    {
        GSysCfg()->Empresa(9001)->Venda()->ControlaProcessoVenda = pControla ? TCtrlPrVn_Sim : TCtrlPrVn_Nao;
        TSysCfgEmpresaProcessoVenda *pv = GSysCfg()->Empresa(9001)->ProcessoVenda();
        pv->ControlaERP = pControla;
        pv->ProcessosVendaOrdem.clear();
        for (const auto &[tipo, utiliza] : pEtapas) {
            TProcessosVendaOrdem p;
            p.Tipo = tipo;
            p.Utiliza = utiliza;
            pv->ProcessosVendaOrdem.push_back(p);
        }
    }
    static void log(int pId, TTipoControleProcessoVenda pEtapa, int pStatus, const QString &pObs, const QString &pQuando)
    {
        Executar(QStringLiteral("insert into PEDIDO_STATUS_LOG (ID, FK_PEDIDO, TIPO, STATUS, PROCESSO_STATUS, OBSERVACAO, "
                                "DATA_HORA, FK_PEDIDO_SITUACAO) values (?, 1, 3, ?, ?, ?, ?, 9001)"),
                 {pId, int(pEtapa), pStatus, pObs, pQuando});
    }
};

TEST_F(ProcessoVendaPedidoTest, ACompanyWithoutStepsShowsTheStartAndTheCancellation)
{
    F frame;
    frame.SetInformacao(0, 9001);
    EXPECT_EQ(frame.Slot(TTpCtrlPrVn_ProcessoInicial), 1);
    EXPECT_EQ(frame.Slot(TTpCtrlPrVn_PedidoCancelado), 2);
    EXPECT_FALSE(frame.TemSlot(TTpCtrlPrVn_LiberacaoFinanceira));
    EXPECT_EQ(frame.findChild<QLabel *>(QStringLiteral("Lbl_Processo1"))->text(), QStringLiteral("Iniciado"));
    EXPECT_EQ(frame.Estado(TTpCtrlPrVn_ProcessoInicial), F::EstNaoIniciado);
}

TEST_F(ProcessoVendaPedidoTest, EachStepShowsItsStateFromTheLogAndWhetherItMayRun)
{
    configurar(true, {{TTpCtrlPrVn_LiberacaoFinanceira, TUtlProcVenda_Sim},
                      {TTpCtrlPrVn_LiberacaoConferencia, TUtlProcVenda_Nao},
                      {TTpCtrlPrVn_LiberacaoSeparacao, TUtlProcVenda_Sim},
                      {TTpCtrlPrVn_LiberacaoFaturamento, TUtlProcVenda_Sim}});
    log(1, TTpCtrlPrVn_ProcessoInicial, 1, QStringLiteral("criado"), QStringLiteral("2026-03-01 08:00:00"));
    log(2, TTpCtrlPrVn_LiberacaoFinanceira, 2, QStringLiteral("limite excedido"), QStringLiteral("2026-03-02 09:30:15"));

    F frame;
    frame.SetInformacao(1, 9001);
    // Configured steps in order, the unused one left out, the cancellation last.
    EXPECT_EQ(frame.Slot(TTpCtrlPrVn_LiberacaoFinanceira), 2);
    EXPECT_EQ(frame.Slot(TTpCtrlPrVn_LiberacaoSeparacao), 3);
    EXPECT_EQ(frame.Slot(TTpCtrlPrVn_LiberacaoFaturamento), 4);
    EXPECT_EQ(frame.Slot(TTpCtrlPrVn_PedidoCancelado), 5);
    EXPECT_FALSE(frame.TemSlot(TTpCtrlPrVn_LiberacaoConferencia));

    struct Caso {
        TTipoControleProcessoVenda etapa;
        F::TEstadoEtapa estado;
        bool permite;
    };
    for (const Caso &c : std::vector<Caso>{{TTpCtrlPrVn_ProcessoInicial, F::EstFinalizado, false},
                                           {TTpCtrlPrVn_LiberacaoFinanceira, F::EstErro, false},
                                           {TTpCtrlPrVn_LiberacaoSeparacao, F::EstNaoIniciado, true},
                                           {TTpCtrlPrVn_LiberacaoFaturamento, F::EstNaoIniciado, true},
                                           {TTpCtrlPrVn_LiberacaoBaixa, F::EstNaoIniciado, true},
                                           {TTpCtrlPrVn_PedidoCancelado, F::EstNaoIniciado, false}}) {
        SCOPED_TRACE(int(c.etapa));
        EXPECT_EQ(frame.Estado(c.etapa), c.estado);
        EXPECT_EQ(frame.PermiteOperacao(c.etapa), c.permite);
    }
    // Picking may run because its picking order is still to be generated.
    EXPECT_TRUE(frame.OrdemSeparacao());
    EXPECT_EQ(frame.TextoData(TTpCtrlPrVn_ProcessoInicial), QStringLiteral("01/03/2026 08:00:00"));
    EXPECT_EQ(frame.TextoData(TTpCtrlPrVn_LiberacaoFinanceira), QStringLiteral("02/03/2026\r09:30:15"));
    EXPECT_EQ(frame.Dica(TTpCtrlPrVn_LiberacaoFinanceira), QStringLiteral("limite excedido"));
    EXPECT_EQ(frame.TextoSituacao(TTpCtrlPrVn_LiberacaoFinanceira), QStringLiteral("AGUARDANDO CLIENTE"));

    // Clicks name the step of the slot; a double click says whether it may run.
    std::vector<int> localizados;
    std::vector<std::pair<int, bool>> executados;
    frame.ProcessoVendaLocaliza = [&](TTipoControleProcessoVenda e) { localizados.push_back(int(e)); };
    frame.ProcessoVendaExecute = [&](TTipoControleProcessoVenda e, bool p) { executados.emplace_back(int(e), p); };
    frame.show();
    QTest::mouseClick(frame.findChild<QLabel *>(QStringLiteral("Lbl_Processo3")), Qt::LeftButton);
    QTest::mouseDClick(frame.findChild<QLabel *>(QStringLiteral("Img_Processo2")), Qt::LeftButton);
    QTest::mouseDClick(frame.findChild<QLabel *>(QStringLiteral("Lbl_Processo3")), Qt::LeftButton);
    ASSERT_FALSE(localizados.empty());
    EXPECT_EQ(localizados.front(), int(TTpCtrlPrVn_LiberacaoSeparacao));
    EXPECT_EQ(executados, (std::vector<std::pair<int, bool>>{{int(TTpCtrlPrVn_LiberacaoFinanceira), false},
                                                            {int(TTpCtrlPrVn_LiberacaoSeparacao), true}}));
}

TEST_F(ProcessoVendaPedidoTest, TheWindowShowsAnOrderAndTheLogOfTheStepClicked)
{
    configurar(true, {{TTpCtrlPrVn_LiberacaoFinanceira, TUtlProcVenda_Sim}});
    log(1, TTpCtrlPrVn_ProcessoInicial, 1, QStringLiteral("criado"), QStringLiteral("2026-03-01 08:00:00"));
    log(2, TTpCtrlPrVn_LiberacaoFinanceira, 0, QStringLiteral("em análise"), QStringLiteral("2026-03-02 09:00:00"));
    TfCns_ProcessoVendaPedido janela;
    janela.Ed_Pedido->setText(QStringLiteral("1"));
    janela.Btn_Consultar->click();
    EXPECT_EQ(janela.Frm_Processo->Estado(TTpCtrlPrVn_LiberacaoFinanceira), F::EstIniciado);
    EXPECT_TRUE(janela.Frm_Processo->PermiteOperacao(TTpCtrlPrVn_LiberacaoFinanceira));
    EXPECT_EQ(janela.Log()->QuantidadeRegistros(), 2);
    janela.MostrarLog(int(TTpCtrlPrVn_LiberacaoFinanceira));
    ASSERT_EQ(janela.Log()->QuantidadeRegistros(), 1);
    EXPECT_EQ(janela.Log()->Valor(QStringLiteral("OBSERVACAO")).toString(), QStringLiteral("em análise"));
    EXPECT_EQ(janela.Log()->Texto(QStringLiteral("PROCESSO_STATUS")), QStringLiteral("Iniciado"));
}

} // namespace
