#include "common/Constante.h"

#include "common/Captions.h"
#include "common/TipoComumCadastro.h"
#include "common/TipoComumFiscal.h"
#include "common/TipoComumImpressao.h"
#include "common/TipoComumSistema.h"
#include "common/TipoComumVendas.h"
#include "platform/settings/Paths.h"

#include <atomic>

QString PastaSistema;
QString ArquivoPesquisaIni;
QString ArquivoLog;
QString MascaraValor;

void TConstanteInitialization::INICIALIZAR()
{
    PastaSistema = nx::Paths::BaseFolder();
    ArquivoPesquisaIni = nx::Paths::SearchIniFile();
    ArquivoLog = nx::Paths::ErrorLogFile();
    MascaraValor = QStringLiteral(",0.00");
}

QString CaptionEnumerado(const QStringList &pLista, int pOrdinal)
{
    return (pOrdinal >= 0 && pOrdinal < pLista.size()) ? pLista.at(pOrdinal) : QString();
}

const QStringList NomesMeses = {
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
    QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"),
    QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro"),
};

const QStringList NomesMesesAbreviados = {
    QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"), QStringLiteral("Abr"),
    QStringLiteral("Maio"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
    QStringLiteral("Set"), QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez"),
};

constexpr TCaption<TStringFiltro> kCaptionStringFiltro[] = {
    {Contem, u"Contendo:"},
    {IgualA, u"Igual a:"},
    {IniciaCom, u"Começando por:"},
    {TerminaCom, u"Terminando por:"},
};
static_assert(CaptionsCobrem(kCaptionStringFiltro, TerminaCom));
const QStringList CaptionStringFiltro = CaptionsDe(kCaptionStringFiltro);

constexpr TCaption<TNumericoFiltro> kCaptionNumericoFiltro[] = {
    {Maior, u"Maior"},
    {MaiorOuIgual, u"Maior Ou Igual"},
    {Igual, u"Igual"},
    {MenorOuIgual, u"Menor Ou Igual"},
    {Menor, u"Menor"},
    {Diferente, u"Diferente"},
};
static_assert(CaptionsCobrem(kCaptionNumericoFiltro, Diferente));
const QStringList CaptionNumericoFiltro = CaptionsDe(kCaptionNumericoFiltro);

const QStringList CaptionStatusEntrega = {
    QStringLiteral("Enviado"), QStringLiteral("Entregue"), QStringLiteral("Aguardando Coleta"),
};

const QStringList SiglasUF = {
    QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"), QStringLiteral("SC"),
    QStringLiteral("RS"), QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"),
    QStringLiteral("RJ"), QStringLiteral("PR"), QStringLiteral("PI"), QStringLiteral("PE"),
    QStringLiteral("PB"), QStringLiteral("PA"), QStringLiteral("MT"), QStringLiteral("MS"),
    QStringLiteral("MG"), QStringLiteral("MA"), QStringLiteral("GO"), QStringLiteral("ES"),
    QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"), QStringLiteral("AP"),
    QStringLiteral("AM"), QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP"),
};

const QStringList CaptionEntradaSaida = {QStringLiteral("Saída"), QStringLiteral("Entrada")};

constexpr TCaption<TUsuarioTipo> kCaptionUsuarioTipo[] = {
    {UsTp_Usuario, u"Usuário"},
    {UsTp_Administrador, u"Administrador"},
};
static_assert(CaptionsCobrem(kCaptionUsuarioTipo, UsTp_Administrador));
const QStringList CaptionUsuarioTipo = CaptionsDe(kCaptionUsuarioTipo);

const QStringList CaptionAtivoInativo = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};

const QStringList MensagensConfirmacao = {
    QStringLiteral("Deseja realmente excluir %s?"),
    QStringLiteral("Deseja confirmar a inclusão ou a edição %s?"),
    QStringLiteral("Deseja confirmar a inclusão %s?"),
    QStringLiteral("Deseja confirmar a edição %s?"),
    QStringLiteral("Deseja cancelar a inclusão ou a edição %s?"),
    QStringLiteral("Deseja cancelar a inclusão %s?"),
    QStringLiteral("Deseja cancelar a edição %s?"),
    QStringLiteral("Deseja efetuar o cancelamento %s?"),
    QStringLiteral("Deseja efetuar a impressão %s?"),
};

const QStringList MensagensErroInterno = {
    QStringLiteral("Violação do padrao singleton!"),
    QStringLiteral("Recurso não Disponível!"),
    QStringLiteral("Falha na definição de classe!"),
};

const QStringList CaptionBooleano = {QStringLiteral("Não"), QStringLiteral("Sim")};

constexpr TCaption<TSimNao> kCaptionSimNao[] = {
    {tSim, u"Sim"},
    {tNao, u"Não"},
};
static_assert(CaptionsCobrem(kCaptionSimNao, tNao));
const QStringList CaptionSimNao = CaptionsDe(kCaptionSimNao);

const QStringList CaptionAutomaticoSimNao = {
    QStringLiteral("Automático"), QStringLiteral("Sim"), QStringLiteral("Não"),
};

const QStringList LetraSimNao = {QStringLiteral("S"), QStringLiteral("N")};

constexpr TCaption<TImpressaoModeloFrete> kCaptionModeloEtiqueta[] = {
    {TImpTpFrt_Fixo_10_10, u"Fixo (10 * 10)"},
    {TImpTpFrt_Fixo_10_15, u"Fixo (10 * 15)"},
    {TImpTpFrt_Dinamico, u"Dinâmico"},
};
static_assert(CaptionsCobrem(kCaptionModeloEtiqueta, TImpTpFrt_Dinamico));
const QStringList CaptionModeloEtiqueta = CaptionsDe(kCaptionModeloEtiqueta);

constexpr TCaption<TImpressaoModeloCatalogo> kCaptionModeloCatalogo[] = {
    {TImpTpCtlg_Fixo, u"Fixo"},
    {TImpTpCtlg_Dinamico, u"Dinâmico"},
};
static_assert(CaptionsCobrem(kCaptionModeloCatalogo, TImpTpCtlg_Dinamico));
const QStringList CaptionModeloCatalogo = CaptionsDe(kCaptionModeloCatalogo);

constexpr TCaption<TObservacaoTipo> kCaptionObservacaoTipo[] = {
    {ObsTp_NotaFiscal, u"Nota Fiscal"},
    {ObsTp_PedidoVenda, u"Pedido de Venda"},
    {ObsTp_PedidoCompra, u"Pedido de Compra"},
    {ObsTp_ContasPagar, u"Contas a Pagar"},
    {ObsTp_ContasReceber, u"Contas a Receber"},
    {ObsTp_PedidoOrdemServico, u"Ordem de Serviço"},
    {ObsTp_SPED, u"SPED"},
    {ObsTp_MovimentoCaixa, u"Movimento de Caixa"},
    {ObsTp_PedidoVendaClassItem, u"Pedido de Venda - Class. Item"},
    {ObsTp_PedidoVendaCancelado, u"Pedido de Venda Cancelado"},
    {ObsTp_PedidoVendaItemExcluido, u"Pedido de Venda - Item Excluído"},
    {ObsTp_PedidoCompraClassItem, u"Pedido de Compra - Class. Item"},
    {ObsTp_Geral, u"Geral"},
};
static_assert(CaptionsCobrem(kCaptionObservacaoTipo, ObsTp_Geral));
const QStringList CaptionObservacaoTipo = CaptionsDe(kCaptionObservacaoTipo);

constexpr TCaption<TTravaVendaEstoque> kCaptionTravaVendaEstoque[] = {
    {TravaVendaEst_Nao, u"Não"},
    {TravaVendaEst_Avisa, u"Somente avisar"},
    {TravaVendaEst_Sim, u"Sim"},
    {TravaVendaEst_ComSenha, u"Permite apenas com usuário administrador"},
};
static_assert(CaptionsCobrem(kCaptionTravaVendaEstoque, TravaVendaEst_ComSenha));
const QStringList CaptionTravaVendaEstoque = CaptionsDe(kCaptionTravaVendaEstoque);

constexpr TCaption<TVlrLimiteVendasTipo> kCaptionLimiteVendas[] = {
    {VlrLimiteVenda_Nenhum, u"Nenhum"},
    {VlrLimiteVenda_Mensal, u"Mensal"},
    {VlrLimiteVenda_Acumulativo, u"Acumulativo"},
};
static_assert(CaptionsCobrem(kCaptionLimiteVendas, VlrLimiteVenda_Acumulativo));
const QStringList CaptionLimiteVendas = CaptionsDe(kCaptionLimiteVendas);

const QStringList CaptionLimiteVendasPor = {QStringLiteral("Cliente"), QStringLiteral("Grupo de Empresas")};

constexpr TCaption<TCadastroAgendaStatus> kCaptionAgendaStatus[] = {
    {CadAgeSt_Programado, u"Programado"},
    {CadAgeSt_Realizado, u"Realizado"},
    {CadAgeSt_Cancelado, u"Cancelado"},
};
static_assert(CaptionsCobrem(kCaptionAgendaStatus, CadAgeSt_Cancelado));
const QStringList CaptionAgendaStatus = CaptionsDe(kCaptionAgendaStatus);

constexpr TCaption<TPercentualTipo> kCaptionPercentualTipo[] = {
    {PerTp_Normal, u"Com Base no Valor de Custo, Lucro = ( ( (ValorVenda * 100) / ValorCusto ) - 100 )"},
    {PerTp_BaseadoPrecoVenda, u"Com Base no Valor de Venda, Lucro = ( ( ( (ValorCusto * 100) / ValorVenda) * -1) +100 )"},
};
static_assert(CaptionsCobrem(kCaptionPercentualTipo, PerTp_BaseadoPrecoVenda));
const QStringList CaptionPercentualTipo = CaptionsDe(kCaptionPercentualTipo);

constexpr TCaption<TCadRegimeApuracaoICMS> kCaptionRegimeApuracaoICMS[] = {
    {CadRegICMS_Nenhum, u"Nenhum"},
    {CadRegICMS_RPA, u"Lucro Presumido"},
    {CadRegICMS_SIMPLES_NACIONAL, u"Simples Nacional"},
    {CadRegICMS_LucroReal, u"Lucro Real"},
    {CadRegICMS_Mei, u"MEI"},
};
static_assert(CaptionsCobrem(kCaptionRegimeApuracaoICMS, CadRegICMS_Mei));
const QStringList CaptionRegimeApuracaoICMS = CaptionsDe(kCaptionRegimeApuracaoICMS);

constexpr TCaption<TCadFiscalPerfil> kCaptionFiscalPerfil[] = {
    {CadFsPerfil_A, u"A"},
    {CadFsPerfil_B, u"B (Em Desenvolvimento)"},
    {CadFsPerfil_C, u"C (Em Desenvolvimento)"},
};
static_assert(CaptionsCobrem(kCaptionFiscalPerfil, CadFsPerfil_C));
const QStringList CaptionFiscalPerfil = CaptionsDe(kCaptionFiscalPerfil);

constexpr TCaption<TCadFiscalTipoAtividade> kCaptionFiscalTipoAtividade[] = {
    {CadFsTipoAt_Industrial, u"0 - Industrial ou equiparado a industrial"},
    {CadFsTipoAt_PrestServic, u"1 - Prestador de serviços"},
    {CadFsTipoAt_Atvd_Comerc, u"2 - Atividade de comércio"},
    {CadFsTipoAt_Atvd_Financeira, u"3 - Atividade financeira"},
    {CadFsTipoAt_Atvd_Imobiliaria, u"4 - Atividade imobiliária"},
    {CadFsTipoAt_Outros, u"5 - Outros"},
};
static_assert(CaptionsCobrem(kCaptionFiscalTipoAtividade, CadFsTipoAt_Outros));
const QStringList CaptionFiscalTipoAtividade = CaptionsDe(kCaptionFiscalTipoAtividade);

constexpr TCaption<TAlinhamento> kCaptionAlinhamento[] = {
    {alnDireita, u"Esquerda"},
    {alnEsquerda, u"Direita"},
    {alnCentralizado, u"Centro"},
};
static_assert(CaptionsCobrem(kCaptionAlinhamento, alnCentralizado));
const QStringList CaptionAlinhamento = CaptionsDe(kCaptionAlinhamento);

namespace {

constexpr std::array<int, 66> codigosProduto()
{
    std::array<int, 66> codigos{};
    for (int &c : codigos)
        c = CodigoProdutoDesconhecido;
    codigos[TpMdlSis_PDV] = 201;
    codigos[TpMdlSis_Nolvex] = 3001;
    return codigos;
}

std::atomic<int> g_codigoProdutoExecutavel{3001};

} // namespace

const std::array<int, 66> CodigosProdutoSistema = codigosProduto();

int GetCodigoProdutoExecutavel()
{
    return g_codigoProdutoExecutavel.load();
}

void SetCodigoProdutoExecutavel(int pCodigo)
{
    g_codigoProdutoExecutavel.store(pCodigo);
}

const QList<int> ClientesInstalacaoTeste = {9999, 12345, 54321};
const QList<int> ClientesInstalacaoNolvex = {1, 4, 5, 6, 4776503};
