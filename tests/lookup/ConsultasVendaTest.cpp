// The list queries over invoices, fiscal XML, service invoices, orders, the
// sales-process stages and deliveries, on a database: each one prepares and
// runs with its criteria set, user text travels as parameters, criteria are
// consumed by every search, the order-number rule, zero quantities, a lent
// transaction, and the sales-process configuration helpers.

#include "support/DatabaseFixtures.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgVenda.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "lookup/queries/Cns_NotaFiscal.h"
#include "lookup/queries/Cns_NotaFiscalNFE.h"
#include "lookup/queries/Cns_NotaServico.h"
#include "lookup/queries/Cns_Pedido.h"
#include "lookup/queries/Cns_PedidoEntrega.h"
#include "lookup/queries/Cns_ProcessoVenda.h"
#include "lookup/queries/PF_PedidoProcesso.h"

#include <QSet>

#include <functional>
#include <memory>

namespace {

const QDate kIni(2026, 1, 1);
const QDate kFim(2026, 12, 31);

class ConsultasVendaTest : public nx::test::DefaultConnectionTest {
public:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        FDono = std::make_unique<QObject>();
        for (const char *t : {"PEDIDO_ENTREGA", "PEDIDO_ITEM", "PEDIDO_STATUS_LOG", "PEDIDO_SEPARACAO", "PEDIDO_CONFERENCIA",
                              "NOTA_FISCAL_NFE", "NOTA_FISCAL", "PEDIDO"})
            Executar(QStringLiteral("delete from ") + QLatin1String(t));
        Executar(QStringLiteral("update or insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (9001, 'EMPRESA', 'EMP')"));
        Executar(QStringLiteral("update or insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (9002, 'O''BRIEN', 'OB')"));
        Executar(QStringLiteral("update or insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9001, 'VENDA', 0)"));
        Executar(QStringLiteral("update or insert into PRODUTO (ID, DESCRICAO) values (9001, 'PARAFUSO')"));
        int id = 1;
        for (const char *nro : {"123", "123A", "1234", "123AB", "0123", "A123"})
            pedido(id++, QString::fromLatin1(nro));
        configurarProcesso(false, {});
    }
    void TearDown() override
    {
        FDono.reset();
        configurarProcesso(false, {});
        nx::test::DefaultConnectionTest::TearDown();
    }

    static void pedido(int pId, const QString &pNro, int pStatus = PedSt_Baixado, const QString &pSeuNro = {})
    {
        Executar(QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, SEU_NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                "STATUS, DATA_EMISSAO, ORIGEM) values (?, ?, ?, 9001, 9002, 9001, ?, '2026-03-01', 0)"),
                 {pId, pNro, pSeuNro, pStatus});
    }

    static void configurarProcesso(bool pControla, std::vector<std::pair<TTipoControleProcessoVenda, TUtilizaProcVenda>> pEtapas)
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

    template <typename T>
    T *nova()
    {
        return make<T>(FDono.get());
    }

    static QStringList coluna(TBasePesquisaConsulta &c, const QString &pCampo)
    {
        QStringList r;
        TAbsQuery *q = c.Query();
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(pCampo).AsString();
        r.sort();
        return r;
    }

    std::unique_ptr<QObject> FDono;
};

// Every query with a broad set of its criteria, user text holding a quote:
// the statement prepares and runs on the schema, and the next statement of
// the same object carries none of those criteria.
TEST_F(ConsultasVendaTest, EveryQueryRunsWithItsCriteriaAndConsumesThem)
{
    configurarProcesso(true, {{TTpCtrlPrVn_LiberacaoFinanceira, TUtlProcVenda_Sim},
                              {TTpCtrlPrVn_LiberacaoSeparacao, TUtlProcVenda_Obrigatorio},
                              {TTpCtrlPrVn_LiberacaoConferencia, TUtlProcVenda_Sim},
                              {TTpCtrlPrVn_LiberacaoFaturamento, TUtlProcVenda_Sim},
                              {TTpCtrlPrVn_LiberacaoControleEntrega, TUtlProcVenda_Sim},
                              {TTpCtrlPrVn_LiberacaoConferenciaEntrega, TUtlProcVenda_Sim}});
    const QString aspas = QStringLiteral("O'B");
    struct Caso {
        const char *nome;
        std::function<TBasePesquisaConsulta *(ConsultasVendaTest &)> criar;
    };
    const std::vector<Caso> casos = {
        {"NotaFiscal", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscal>();
             c->setEmpresa(9001); c->setNroPedido(QStringLiteral("123")); c->setSeuNroPedido(aspas);
             c->setCfop(QStringLiteral("5102")); c->setNroDI(aspas); c->setSerie(QStringLiteral("1"));
             c->setUfCliente(27); c->setCodMunicipio(3550308); c->setProduto(9001); c->setModeloNota(ModNt_Outros);
             c->setStatusNota(NtSt_Impresso); c->setTipoData(NtDtTp_Emissao); c->setDataIni(kIni); c->setDataFim(kFim);
             c->setNotaImprime(TpNt_Imprime); c->setPossuiRetorno(0); c->setEntradaSaida(0); c->setComNFE(true);
             return c; }},
        {"NotaFiscalCancelarSubs", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscalCancelarSubs>();
             c->setEmpresa(9001); c->setNroPedido(aspas); c->setModelo(24); c->setFormaEmissaoStatus(1);
             c->setNroNotaPreenchido(true); c->setModeloNota(ModNt_NF); c->setStatusNota(NtSt_Impresso);
             c->setTipoData(NtDtTp_EntradaSaida); c->setDataIni(kIni); c->setDataFim(kFim);
             return c; }},
        {"NotaFiscalUltimaImpressa", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscalUltimaImpressa>();
             c->setEmpresa(9001); c->setModelo(33);
             return c; }},
        {"NotaFiscalNFE", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscalNFE>();
             c->setNotaFiscalId(1); c->setCancelada(true); c->setCartaCorrecao(true);
             return c; }},
        {"NotaFiscalNFEManDest", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscalNFEManDest>();
             c->FNotaFiscalNSU = 3;
             return c; }},
        {"NotaFiscalNsu", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscalNsu>();
             c->FEmpresaID = 9001; c->FChaveXML = aspas; c->FFiltroChaveXML = Contem; c->FNroNota = 123;
             c->FDataIni = QDateTime(kIni, QTime()); c->FDataFim = QDateTime(kFim, QTime());
             c->FSitSistema = 0; c->FNsuTipo = 1; c->FManifestacao = 2; c->FFornecedorEmissor = 9002;
             return c; }},
        {"NotaFiscalCorrecao", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscalCorrecao>();
             c->FEmpresaID = 9001; c->FCorrecao = aspas; c->FDataIni = kIni; c->FDataFim = kFim; c->setNotaID(1);
             return c; }},
        {"NotaFiscalCartaCorrecao", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaFiscalCartaCorrecao>();
             c->FEmpresaID = 9001; c->FClienteID = 9002;
             return c; }},
        {"NfeComprovanteEntrega", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NfeComprovanteEntrega>();
             c->setEmpresa(9001); c->setStatus(2); c->setDataTipo(1); c->setDataIni(kIni); c->setDataFin(kFim);
             return c; }},
        {"NfeComprovanteEntregaHistorico", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NfeComprovanteEntregaHistorico>();
             c->setNotaID(1); c->setEventoTipo(1);
             return c; }},
        {"NotaServico", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaServico>();
             c->setEmpresa(9001); c->setNroRPS(5); c->setEmissao(1); c->setTipoData(NtDtTp_Emissao);
             c->setDataIni(kIni); c->setDataFim(kFim); c->setOrdem(NtOr_DataEntradaSaida);
             return c; }},
        {"NotaServicoLote", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_NotaServicoLote>();
             c->setLoteID(1);
             return c; }},
        {"Pedido", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_Pedido>();
             c->setEmpresaId(9001); c->setNroPedido(aspas); c->setCadastroNome(aspas); c->setSeuNroPedido(aspas);
             c->setNroNota(10); c->setVendedorId(3); c->setTotalPedido(QStringLiteral("10,50"));
             c->setNroLote(aspas); c->setNroSerie(aspas); c->setPeriodo(PedPer_UltimaDataEntrega);
             c->setPeriodoInicial(kIni); c->setPeriodoFinal(kFim); c->setStatusTrocaDevolucao(true);
             return c; }},
        {"VendaPedido", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_VendaPedido>();
             c->setNroPed(aspas); c->setFicha(aspas); c->setMesa(QStringLiteral("12")); c->setObsFiscal(aspas); c->setUF(QStringLiteral("SP"));
             c->setListaCasamento(4); c->setTipoDuplicata(FiltroDupl_NaoGerada); c->setStatusConta(3);
             c->setPrioridadeEntrega(2); c->setRecorrenciaLote(5); c->setOrdem(FiltroPesq_Prioridade);
             return c; }},
        {"CompraPedido", [&](ConsultasVendaTest &t) { return t.nova<TCns_CompraPedido>(); }},
        {"PedidoLog", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_PedidoLog>();
             c->setId(1); c->setSomenteProcessos(true); c->setExibirProcessos(true);
             return c; }},
        {"CaixaItem", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_CaixaItem>();
             c->setPedidoID(1);
             return c; }},
        {"PedidoItemLiberacao", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_PedidoItemLiberacao>();
             c->setFK_Pedido(1);
             return c; }},
        {"LiberacaoFinanceira", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_ProcessoVendaLiberacaoFinanceira>();
             c->setEmpresaId(9001); c->setNroPedido(QStringLiteral("123")); c->setSeuNroPedido(aspas); c->setStatus(0);
             c->setPeriodoInicial(kIni); c->setPeriodoFinal(kFim);
             return c; }},
        {"Conferencia", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_VendaPedidoConferencia>();
             c->setEmpresaId(9001); c->setStatusConfB(true); c->setPrioridade(1); c->setTipoEntrega(2);
             return c; }},
        {"ConferenciaEntrega", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_VendaPedidoConferenciaEntrega>();
             c->setEmpresaId(9001);
             return c; }},
        {"Separacao", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_VendaPedidoSeparacao>();
             c->setEmpresaId(9001); c->setNroSeparacao(7); c->setCadastroNome(aspas);
             return c; }},
        {"SeparacaoSimples", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_VendaPedidoSeparacaoSimples>();
             c->setEmpresaId(9001);
             return c; }},
        {"OrdemSeparacao", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_VendaPedidoOrdemSeparacao>();
             c->setEmpresaId(9001); c->setCOO(1); c->setCCF(2); c->setPrioridade(0);
             return c; }},
        {"Faturamento", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_VendaPedidoFaturamento>();
             c->setEmpresaId(9001); c->setOrdenacao(TOrdFat_Prioridade);
             return c; }},
        {"PedidoLogProcessoVenda", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_PedidoLogProcessoVenda>();
             c->setId(1); c->setProcesso(TTpCtrlPrVn_LiberacaoSeparacao);
             return c; }},
        {"PedidoEntrega", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_PedidoEntrega>();
             c->setEmpresaId(9001); c->setNroEnvio(aspas); c->setPagamento(Tpagto_Pago); c->setStatus(5);
             c->setNroPedido(QStringLiteral("123")); c->setPeriodoInicial(kIni); c->setPeriodoFinal(kFim);
             c->setOrdenacao(TOrdEnt_Prioridade);
             return c; }},
        {"PedidoEntregaItens", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_PedidoEntregaItens>();
             c->setPedidoId(1); c->setProdutoId(9001);
             return c; }},
        {"PedidoEntregaCompletaItens", [&](ConsultasVendaTest &t) {
             auto *c = t.nova<TCns_PedidoEntregaCompletaItens>();
             c->setPedidoId(1);
             return c; }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBasePesquisaConsulta *c = caso.criar(*this);
        const QString comCriterios = c->RetornaSQL();
        EXPECT_FALSE(comCriterios.contains(aspas)) << "user text written into the statement";
        ASSERT_NO_THROW(c->Abrir()) << comCriterios.toStdString();
        EXPECT_TRUE(c->Query()->Active());
        // These two cannot search without their model or company.
        if (dynamic_cast<TCns_NotaFiscalUltimaImpressa *>(c) || dynamic_cast<TCns_NotaFiscalNsu *>(c)) {
            EXPECT_ANY_THROW(c->Abrir()) << "the required criterion went with the first search";
            continue;
        }
        const QString depois = c->RetornaSQL();
        EXPECT_LE(depois.size(), comCriterios.size());
        EXPECT_FALSE(c->Valores().values().contains(QVariant(aspas))) << depois.toStdString();
        ASSERT_NO_THROW(c->Abrir()) << depois.toStdString();
        c->Fechar(true);
    }
}

TEST_F(ConsultasVendaTest, AnOrderNumberFindsItselfAndItsSuffixedCopyOnly)
{
    struct Caso {
        const char *digitado;
        QStringList achados;
    };
    const std::vector<Caso> casos = {
        {"123", {QStringLiteral("123"), QStringLiteral("123A")}},
        {"1234", {QStringLiteral("1234")}},
        {"123A", {QStringLiteral("123A"), QStringLiteral("123AB")}},
        {"12", {}},
    };
    auto *pedidos = nova<TCns_Pedido>();
    auto *entregas = nova<TCns_ProcessoVendaLiberacaoFinanceira>();
    Executar(QStringLiteral("update PEDIDO set STATUS_LIBFINAN = 0"));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.digitado);
        pedidos->setNroPedido(QString::fromLatin1(caso.digitado));
        pedidos->Abrir();
        EXPECT_EQ(coluna(*pedidos, QStringLiteral("NRO_PEDIDO")), caso.achados);
        entregas->setNroPedido(QString::fromLatin1(caso.digitado));
        entregas->Abrir();
        EXPECT_EQ(coluna(*entregas, QStringLiteral("NRO_PEDIDO")), caso.achados);
    }
}

TEST_F(ConsultasVendaTest, CriteriaAreConsumedExceptTheOnesAScreenKeeps)
{
    auto *c = nova<TCns_Pedido>();
    c->setId(1);
    c->setCadastroNome(QStringLiteral("O'BRIEN"));
    c->setStatusNaoCancelado(true);
    c->Abrir();
    EXPECT_EQ(coluna(*c, QStringLiteral("NRO_PEDIDO")), QStringList{QStringLiteral("123")});
    c->Abrir();
    EXPECT_EQ(coluna(*c, QStringLiteral("NRO_PEDIDO")).size(), 6) << "the id went, the party name stayed";
    c->setCadastroNome(QStringLiteral("NINGUEM"));
    c->Abrir();
    EXPECT_TRUE(c->Vazio());

    auto *nf = nova<TCns_NotaFiscal>();
    nf->setOrdem(NtOr_NroNota);
    nf->Abrir();
    EXPECT_TRUE(nf->RetornaSQL().endsWith(QStringLiteral("Order by Nt.NRO_NOTA Desc, Nt.DATA_EMISSAO Desc, DATA_SAIDA_ENTRADA Desc")));
    const QString semCriterio = nf->RetornaSQL();
    EXPECT_FALSE(semCriterio.contains(QStringLiteral("Where"))) << semCriterio.toStdString();
}

TEST_F(ConsultasVendaTest, InvoiceStatusIsWorkedOutFromTheElectronicRecord)
{
    // 1 printed NF-e with its record, 2 printed NF-e without one, 3 printed
    // NF-e in pending contingency.
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_NOTA, STATUS, "
                            "EMISSAO_TIPO, MODELO_DOC_FISCAL, NFE_FORMA_EMISSAO_STATUS, DATA_EMISSAO) "
                            "select x.ID, 9001, 9002, 9001, x.ID, 1, 0, 24, x.C, '2026-03-01' from "
                            "(select 1 ID, 0 C from RDB$DATABASE union all select 2, 0 from RDB$DATABASE "
                            "union all select 3, 1 from RDB$DATABASE) x"));
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, XML_TIPO) values (1, 1, 'K1', 0)"));
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, XML_TIPO) values (2, 3, 'K3', 0)"));
    auto *nf = nova<TCns_NotaFiscal>();
    struct Caso {
        int status;
        QStringList notas;
    };
    for (const Caso &caso : std::vector<Caso>{{NtSt_Impresso, {QStringLiteral("1")}},
                                              {NtSt_NaoConfirmado, {QStringLiteral("2")}},
                                              {NtSt_ContingenciaNaoEnviada, {QStringLiteral("3")}}}) {
        SCOPED_TRACE(caso.status);
        nf->setStatusNota(caso.status);
        nf->Abrir();
        EXPECT_EQ(coluna(*nf, QStringLiteral("NRO_NOTA")), caso.notas);
    }
    nf->Abrir();
    QMap<QString, QString> textos;
    for (nf->Query()->First(); !nf->Query()->Eof(); nf->Query()->Next())
        textos.insert(nf->Valor(QStringLiteral("NRO_NOTA")).toString(), nf->Texto(QStringLiteral("STATUS")));
    EXPECT_EQ(textos.value(QStringLiteral("1")), QStringLiteral("Impresso"));
    EXPECT_EQ(textos.value(QStringLiteral("2")), QStringLiteral("Não Confirmado"));
    EXPECT_EQ(textos.value(QStringLiteral("3")), QStringLiteral("Contingência Não Transmitida"));
}

TEST_F(ConsultasVendaTest, AnItemOfQuantityZeroHasANetValueOfZero)
{
    Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO) "
                            "values (1, 1, 9001, 0, 10, 1)"));
    Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO) "
                            "values (2, 1, 9001, 2, 10, 5)"));
    auto *c = nova<TCns_PedidoItemLiberacao>();
    c->setFK_Pedido(1);
    ASSERT_NO_THROW(c->Abrir());
    // The item's own columns come first (PEDIDO_ITEM has a stored
    // PERCENTUAL_DESCONTO too): the computed one is the last of that name.
    const auto calculado = [c](const QString &pNome) {
        for (int i = c->Query()->FieldCount() - 1; i >= 0; --i)
            if (c->Query()->Fields(i).FieldName() == pNome)
                return c->Query()->Fields(i).AsFloat();
        return -1.0;
    };
    c->Query()->First();
    EXPECT_EQ(calculado(QStringLiteral("VALOR_UNITARIO_LIQUIDO")), 0.0);
    EXPECT_EQ(calculado(QStringLiteral("PERCENTUAL_DESCONTO")), 0.0);
    c->Query()->Next();
    EXPECT_DOUBLE_EQ(calculado(QStringLiteral("VALOR_UNITARIO_LIQUIDO")), 7.5);
    EXPECT_DOUBLE_EQ(calculado(QStringLiteral("PERCENTUAL_DESCONTO")), 25.0);
}

TEST_F(ConsultasVendaTest, AQueryOnALentTransactionNeverCommitsTheOwnersWork)
{
    std::unique_ptr<TAbsTransaction> tr(Banco()->GetNewAbsTransaction());
    tr->StartTransaction();
    Banco()->ExecuteSQL(tr.get(), QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO) "
                                                 "values (50, '999', 9001, 9002, 9001)"));
    auto *c = make<TCns_Pedido>(tr.get());
    c->setNroPedido(QStringLiteral("999"));
    c->Abrir();
    EXPECT_FALSE(c->Vazio()) << "the query sees its owner's work";
    c->Fechar(true);
    delete c;
    tr->Rollback();
    auto *depois = nova<TCns_Pedido>();
    depois->setId(50);
    depois->Abrir();
    EXPECT_TRUE(depois->Vazio());
}

TEST_F(ConsultasVendaTest, InvoiceAndNsuQueriesRefuseWhatTheyCannotAnswer)
{
    auto *ultima = nova<TCns_NotaFiscalUltimaImpressa>();
    ultima->setModelo(26);
    EXPECT_THROW(ultima->Abrir(), TExceptionRecursoNaoDisponivel);
    auto *nsu = nova<TCns_NotaFiscalNsu>();
    EXPECT_THROW(nsu->Abrir(), TExceptionValidacao);
    auto *pedidos = nova<TCns_Pedido>();
    pedidos->setTotalPedido(QStringLiteral("dez"));
    EXPECT_ANY_THROW(pedidos->Abrir());
    pedidos->Abrir();
    EXPECT_EQ(coluna(*pedidos, QStringLiteral("NRO_PEDIDO")).size(), 6) << "a failed search still consumes its criteria";
}

TEST_F(ConsultasVendaTest, SalesProcessStepsFollowTheCompanysConfiguration)
{
    using E = TTipoControleProcessoVenda;
    configurarProcesso(true, {{TTpCtrlPrVn_LiberacaoFinanceira, TUtlProcVenda_Sim},
                              {TTpCtrlPrVn_LiberacaoSeparacao, TUtlProcVenda_Obrigatorio},
                              {TTpCtrlPrVn_LiberacaoConferencia, TUtlProcVenda_Nao},
                              {TTpCtrlPrVn_LiberacaoFaturamento, TUtlProcVenda_Sim}});
    EXPECT_EQ(TPF_PedidoProcesso::PedidoProcessosAnterioresValidos(9001, TTpCtrlPrVn_LiberacaoFaturamento, true),
              (TArrayProcessos{TTpCtrlPrVn_LiberacaoFaturamento, TTpCtrlPrVn_LiberacaoSeparacao}));
    EXPECT_EQ(TPF_PedidoProcesso::PedidoProcessosAnterioresValidos(9001, TTpCtrlPrVn_LiberacaoFinanceira, true),
              (TArrayProcessos{TTpCtrlPrVn_LiberacaoFinanceira, TTpCtrlPrVn_ProcessoInicial}));
    EXPECT_EQ(TPF_PedidoProcesso::PedidoProcessoProximo(9001, TTpCtrlPrVn_LiberacaoFaturamento).Tipo,
              TTpCtrlPrVn_LiberacaoFaturamento);
    EXPECT_EQ(TPF_PedidoProcesso::PedidoProcessoAnterior(9001, TTpCtrlPrVn_LiberacaoFinanceira).Tipo,
              TTpCtrlPrVn_ProcessoInicial);
    EXPECT_EQ(TPF_PedidoProcesso::PedidoProcessoProximo(9001, TTpCtrlPrVn_LiberacaoSeparacao).Tipo,
              TTpCtrlPrVn_LiberacaoConferencia);

    // Order 1 has origin 0 (back office): controlled; origin 6 never is.
    EXPECT_TRUE(TPF_PedidoProcesso::SistemaControlaProcesso(1, -1, -1));
    EXPECT_FALSE(TPF_PedidoProcesso::SistemaControlaProcesso(1, 9001, 6));
    EXPECT_FALSE(TPF_PedidoProcesso::SistemaControlaProcesso(777, -1, -1)) << "an order that does not exist";

    // The conference step is switched off: its list refuses to open.
    auto *conf = nova<TCns_VendaPedidoConferencia>();
    conf->setEmpresaId(9001);
    EXPECT_THROW(conf->Abrir(), TExceptionValidacao);

    // Orders that finished picking reach invoicing; the others do not.
    Executar(QStringLiteral("update PEDIDO set STATUS = 2, PROCESSO_ATUAL = 2, PROCESSO_STATUS = 1 where ID = 1"));
    Executar(QStringLiteral("update PEDIDO set STATUS = 2, PROCESSO_ATUAL = 1, PROCESSO_STATUS = 1 where ID = 2"));
    auto *fat = nova<TCns_VendaPedidoFaturamento>();
    fat->setEmpresaId(9001);
    fat->Abrir();
    EXPECT_EQ(coluna(*fat, QStringLiteral("ID")), QStringList{QStringLiteral("1")});

    configurarProcesso(true, {});
    EXPECT_THROW(TPF_PedidoProcesso::PedidoProcessoAtualInfo(9001, E::TTpCtrlPrVn_LiberacaoFinanceira), TExceptionValidacao);
}

} // namespace
