#include "common/TipoComumVendas.h"

#include "common/Captions.h"

constexpr TCaption<TPedidoBaixaParcial> kCaptionPedidoBaixaParcial[] = {
    {PedBx_Total, u"Baixa Normal"},
    {PedBx_Parcial, u"Baixa Parcial dos Itens"},
};
static_assert(CaptionsCobrem(kCaptionPedidoBaixaParcial, PedBx_Parcial));
const QStringList CaptionPedidoBaixaParcial = CaptionsDe(kCaptionPedidoBaixaParcial);

constexpr TCaption<TPedidoCalculoTipo> kCaptionPedidoCalculoTipo[] = {
    {TPedidoCalculoTipo(0), u"Digita Itens/Produtos"},
    {TPedidoCalculoTipo(1), u"Somente Valores (Sem Produtos)"},
};
static_assert(CaptionsEmOrdem(kCaptionPedidoCalculoTipo));
const QStringList CaptionPedidoCalculoTipo = CaptionsDe(kCaptionPedidoCalculoTipo);

constexpr TCaption<TPedidoEntregaTipoData> kCaptionPedidoEntregaTipoData[] = {
    {TpdEntTpDt_Abertura, u"Data de Abertura"},
    {TpdEntTpDt_Envio, u"Data de Envio"},
};
static_assert(CaptionsCobrem(kCaptionPedidoEntregaTipoData, TpdEntTpDt_Envio));
const QStringList CaptionPedidoEntregaTipoData = CaptionsDe(kCaptionPedidoEntregaTipoData);

constexpr TCaption<TEntregaTipo> kCaptionEntregaTipo[] = {
    {TEntCompleta, u"Completa"},
    {TEntParcial, u"Parcial"},
};
static_assert(CaptionsCobrem(kCaptionEntregaTipo, TEntParcial));
const QStringList CaptionEntregaTipo = CaptionsDe(kCaptionEntregaTipo);

constexpr TCaption<TTipoDevolucao> kCaptionTipoDevolucao[] = {
    {TTipoDevolucao(0), u"Selecionar Pedido"},
    {TTipoDevolucao(1), u"Digitação Manual"},
};
static_assert(CaptionsEmOrdem(kCaptionTipoDevolucao));
const QStringList CaptionTipoDevolucao = CaptionsDe(kCaptionTipoDevolucao);

constexpr TCaption<TTipoControleProcessoVenda> kCaptionTipoControleProcessoVenda[] = {
    {TTpCtrlPrVn_ProcessoInicial, u"Processo Inicial"},
    {TTpCtrlPrVn_LiberacaoFinanceira, u"Liberação Financeira"},
    {TTpCtrlPrVn_LiberacaoSeparacao, u"Separação"},
    {TTpCtrlPrVn_LiberacaoConferencia, u"Conferência"},
    {TTpCtrlPrVn_LiberacaoBaixa, u"Baixa"},
    {TTpCtrlPrVn_LiberacaoFaturamento, u"Faturamento"},
    {TTpCtrlPrVn_LiberacaoControleEntrega, u"Controle de Entrega"},
    {TTpCtrlPrVn_PedidoCancelado, u"Pedido Cancelado"},
    {TTpCtrlPrVn_LiberacaoConferenciaEntrega, u"Conferência de Entrega"},
};
static_assert(CaptionsCobrem(kCaptionTipoControleProcessoVenda, TTpCtrlPrVn_LiberacaoConferenciaEntrega));
const QStringList CaptionTipoControleProcessoVenda = CaptionsDe(kCaptionTipoControleProcessoVenda);

constexpr TCaption<TOrcamentoStatus> kCaptionOrcamentoStatus[] = {
    {TOrcSt_Digitacao, u"Digitação"},
    {TOrcSt_Aprovado, u"Aprovado"},
    {TOrcSt_Aprovado_Parcial, u"Parcialmente Aprovado"},
    {TOrcSt_Reprovado, u"Reprovado"},
    {TOrcSt_Abandonado, u"Abandonado"},
};
static_assert(CaptionsCobrem(kCaptionOrcamentoStatus, TOrcSt_Abandonado));
const QStringList CaptionOrcamentoStatus = CaptionsDe(kCaptionOrcamentoStatus);

constexpr TCaption<TOSTipoPrimeiroPedido> kCaptionOSTipoPrimeiroPedido[] = {
    {TOSTipoPrimeiroPedido(0), u"Abrir pedido com os Serviços"},
    {TOSTipoPrimeiroPedido(1), u"Abrir pedido com os Produtos"},
};
static_assert(CaptionsEmOrdem(kCaptionOSTipoPrimeiroPedido));
const QStringList CaptionOSTipoPrimeiroPedido = CaptionsDe(kCaptionOSTipoPrimeiroPedido);

constexpr TCaption<TOSTipoSistemaAbrirPedido> kCaptionOSTipoSistemaAbrirPedido[] = {
    {TOsTpSstmAbrir_NolvexServer, u"Nolvex Server"},
    {TOsTpSstmAbrir_PDV, u"PDV"},
};
static_assert(CaptionsCobrem(kCaptionOSTipoSistemaAbrirPedido, TOsTpSstmAbrir_PDV));
const QStringList CaptionOSTipoSistemaAbrirPedido = CaptionsDe(kCaptionOSTipoSistemaAbrirPedido);

constexpr TCaption<TTipoRefeicaoGourmet> kCaptionTipoRefeicaoGourmet[] = {
    {TTpRfGrm_Refeicao, u"Refeição"},
    {TTpRfGrm_Montagem, u"Montagem de Refeição"},
    {TTpRfGrm_Grade, u"Refeição com Porções Diferentes"},
    {TTpRfGrm_Pizza, u"Pizza"},
};
static_assert(CaptionsCobrem(kCaptionTipoRefeicaoGourmet, TTpRfGrm_Pizza));
const QStringList CaptionTipoRefeicaoGourmet = CaptionsDe(kCaptionTipoRefeicaoGourmet);

constexpr TCaption<TFreteTipo> kCaptionFreteTipo[] = {
    {TFrtTp_Correios, u"Correios"},
    {TFrtTp_Intelipost, u"Intelipost"},
    {TFrtTp_DLog, u"DLog"},
};
static_assert(CaptionsCobrem(kCaptionFreteTipo, TFrtTp_DLog));
const QStringList CaptionFreteTipo = CaptionsDe(kCaptionFreteTipo);

constexpr TCaption<TFreteModoConsulta> kCaptionFreteModoConsulta[] = {
    {TFrtMdCns_Simulado, u"Dimensões dos produtos (Projeção)"},
    {TFrtMdCns_Real, u"Digitar volumes"},
};
static_assert(CaptionsCobrem(kCaptionFreteModoConsulta, TFrtMdCns_Real));
const QStringList CaptionFreteModoConsulta = CaptionsDe(kCaptionFreteModoConsulta);

constexpr TCaption<TConsignacaoTipoMovimento> kCaptionConsignacaoTipoMovimento[] = {
    {TConsignacaoTipoMovimento(0), u"Remessa Consignação"},
    {TConsignacaoTipoMovimento(1), u"Entrada Simbólica"},
    {TConsignacaoTipoMovimento(2), u"Venda"},
    {TConsignacaoTipoMovimento(3), u"Devolução Real"},
};
static_assert(CaptionsEmOrdem(kCaptionConsignacaoTipoMovimento));
const QStringList CaptionConsignacaoTipoMovimento = CaptionsDe(kCaptionConsignacaoTipoMovimento);

constexpr TCaption<TComodatoTipoMovimento> kCaptionComodatoTipoMovimento[] = {
    {TComodatoTipoMovimento(0), u"Remessa"},
    {TComodatoTipoMovimento(1), u"Devolução"},
    {TComodatoTipoMovimento(2), u"Venda"},
    {TComodatoTipoMovimento(3), u"Ajuste"},
};
static_assert(CaptionsEmOrdem(kCaptionComodatoTipoMovimento));
const QStringList CaptionComodatoTipoMovimento = CaptionsDe(kCaptionComodatoTipoMovimento);
