#include "common/ConfiguracaoTipos.h"

#include "common/Captions.h"

#include <array>
#include <utility>

constexpr TCaption<TTipoPedidoTipo> kCaptionTipoPedidoTipo[] = {
    {TpPedTp_Venda, u"Venda"},
    {TpPedTp_Compra, u"Compra"},
    {TpPedTp_DevVenda, u"Devolução de Venda"},
    {TpPedTp_DevCompra, u"Devolução de Compra"},
    {TpPedTp_MovInterna, u"Movimentação Interna"},
    {TpPedTp_AquiServicos, u"Aquisição de Serviço"},
    {TpPedTp_Complementar, u"Complementar"},
    {TpPedTp_AjusteEstoque, u"Ajuste de Estoque"},
    {TpPedTp_OrcamentoVenda, u"Orçamento de Venda"},
    {TpPedTp_CompraConsumo, u"Consumo"},
    {TpPedTp_Transferencia, u"Transferência"},
    {TpPedTp_Remessa, u"Remessa"},
    {TpPedTp_Importacao, u"Importação"},
    {TpPedTp_Ativo, u"Ativo"},
    {TpPedTp_Amostra, u"Amostra"},
    {TpPedTp_ComplementarImportacao, u"Complementar de Importação"},
    {TpPedTp_Representacao, u"Representação"},
    {TpPedTp_AjusteFiscal, u"Ajuste Fiscal"},
    {TpPedTp_CreditoICMS, u"Crédito de ICMS"},
    {TpPedTp_Bonificacao, u"Bonificação"},
    {TpPedTp_PrestacaoServico, u"Prestação de Serviço"},
    {TpPedTp_MercadoriaNaoEntregue, u"Mercadoria não Entregue ao Destinatário"},
    {TpPedTp_RetornoRemessa, u"Retorno de Remessa"},
    {TpPedTp_Consignacao, u"Consignação"},
    {TpPedTp_ConsignacaoDevolucao, u"Consignação Devolução Real"},
    {TpPedTp_ConsignacaoDevolucaoSimbolica, u"Consignação Devolução Simbólica"},
    {TpPedTp_Encomenda, u"Encomenda"},
    {TpPedTp_Ajuste, u"Ajuste"},
    {TpPedTp_Comodato, u"Comodato"},
    {TpPedTp_ComodatoDevolucao, u"Comodato - Devolução"},
};
static_assert(CaptionsCobrem(kCaptionTipoPedidoTipo, TpPedTp_ComodatoDevolucao));
const QStringList CaptionTipoPedidoTipo = CaptionsDe(kCaptionTipoPedidoTipo);

constexpr TCaption<TPedidoOrigem> kCaptionPedidoOrigem[] = {
    {TPedOr_NolvexServer, u"NolvexServer"},
    {TPedOr_PDV, u"PDV"},
    {TPedOr_ECommerce, u"E-Commerce"},
    {TPedOr_NolvexWeb, u"Nolvex Web"},
    {TPedOr_Tablet, u"Nolvex Mobile"},
    {TPedOr_Gourmet, u"Gourmet"},
    {TPedOr_Consignacao, u"Consignação"},
    {TPedOr_GourmetMobile, u"GourmetMobile"},
    {TPedOr_Marketplace, u"Marketplace"},
    {TPedOr_PDVFidelidade, u"PDV - Uso de Fidelidade (Desativado)"},
    {TPedOr_QuirelServer, u"QuirelServer"},
    {TPedOr_Farmacia, u"Farmacia"},
    {TPedOr_FarmaciaServer, u"FarmaciaServer"},
    {TPedOr_VendasExternas, u"Vendas Externas"},
    {TPedOr_PDVKiosk, u"Nolvex Checkout"},
    {TPedOr_OS, u"Nolvex OS"},
    {TPedOr_PDVPAFNFCE, u"PDV PAF SC"},
};
static_assert(CaptionsCobrem(kCaptionPedidoOrigem, TPedOr_PDVPAFNFCE));
const QStringList CaptionPedidoOrigem = CaptionsDe(kCaptionPedidoOrigem);

constexpr TCaption<TPedidoEcmIntegracao> kCaptionPedidoEcmIntegracao[] = {
    {TPedEcmInt_Nenhum, u"Nenhum"},
    {TPedEcmInt_MercadoLivre, u"Mercado Livre"},
    {TPedEcmInt_SkyHub, u"Sky Hub"},
    {TPedEcmInt_GaleriaPage, u"Galeria Pagé"},
    {TPedEcmInt_Outro, u"Outro"},
    {TPedEcmInt_IFood, u"IFood"},
    {TPedEcmInt_Shopee, u"Shopee"},
};
static_assert(CaptionsCobrem(kCaptionPedidoEcmIntegracao, TPedEcmInt_Shopee));
const QStringList CaptionPedidoEcmIntegracao = CaptionsDe(kCaptionPedidoEcmIntegracao);

constexpr TCaption<TPedidoEcmMarketplace> kCaptionPedidoEcmMarketplace[] = {
    {TPedEcmMark_Nenhum, u"Nenhum"},
    {TPedEcmMark_LojasAmericanas, u"Lojas Americanas"},
    {TPedEcmMark_Submarino, u"Submarino"},
    {TPedEcmMark_SouBarato, u"SouBarato"},
    {TPedEcmMark_Shoptime, u"Shoptime"},
    {TPedEcmMark_Extra, u"Extra"},
    {TPedEcmMark_Zoom, u"Zoom"},
    {TPedEcmMark_RicardoEletro, u"Ricardo Eletro"},
    {TPedEcmMark_Amazon, u"Amazon"},
    {TPedEcmMark_Meli, u"Meli"},
    {TPedEcmMark_Carrefour, u"Carrefour"},
    {TPedEcmMark_MagazineLuiza, u"MagazineLuiza"},
    {TPedEcmMark_Outros, u"Outros"},
    {TPedEcmMark_GaleriaPage, u"Galeria Pagé"},
    {TPedEcmMark_IFood, u"IFood"},
    {TPedEcmMark_Shopee, u"Shoppe"},
};
static_assert(CaptionsCobrem(kCaptionPedidoEcmMarketplace, TPedEcmMark_Shopee));
const QStringList CaptionPedidoEcmMarketplace = CaptionsDe(kCaptionPedidoEcmMarketplace);

constexpr TCaption<TTipoSistemaTipo> kCaptionTipoSistemaTipo[] = {
    {TpSisTp_Generico, u"Genérico"},
    {TpSisTp_Especifico, u"Específico"},
};
static_assert(CaptionsCobrem(kCaptionTipoSistemaTipo, TpSisTp_Especifico));
const QStringList CaptionTipoSistemaTipo = CaptionsDe(kCaptionTipoSistemaTipo);

constexpr TCaption<TTipoConfiguracaoPix> kCaptionTipoConfiguracaoPix[] = {
    {TtpCfgPix_NolvexPix, u"Nolvex Pix"},
    {TtpCfgPix_Outros, u"Outros"},
};
static_assert(CaptionsCobrem(kCaptionTipoConfiguracaoPix, TtpCfgPix_Outros));
const QStringList CaptionTipoConfiguracaoPix = CaptionsDe(kCaptionTipoConfiguracaoPix);

constexpr TCaption<TTipoChavePIX> kCaptionTipoChavePIX[] = {
    {TTpChvPix_CNPJ_CPF, u"CNPJ/CPF"},
    {TTpChvPix_Celular, u"Telefone Celular"},
    {TTpChvPix_Email, u"E-Mail"},
    {TTpChvPix_ChaveAleatoria, u"Chave Aleatória"},
};
static_assert(CaptionsCobrem(kCaptionTipoChavePIX, TTpChvPix_ChaveAleatoria));
const QStringList CaptionTipoChavePIX = CaptionsDe(kCaptionTipoChavePIX);

constexpr TCaption<TTipoTrocaPDV> kCaptionTipoTrocaPDV[] = {
    {TTpTrcPDV_Completa, u"Completa"},
    {TTpTrcPDV_Simples, u"Simples"},
};
static_assert(CaptionsCobrem(kCaptionTipoTrocaPDV, TTpTrcPDV_Simples));
const QStringList CaptionTipoTrocaPDV = CaptionsDe(kCaptionTipoTrocaPDV);

constexpr TCaption<TVisualizacaoVendCliente> kCaptionVisualizacaoVendCliente[] = {
    {TVisuCli_SemControle, u"Sem controle"},
    {TVisuCli_Vendedor, u"Vendedor"},
    {TVisuCli_GrupoVenda, u"Grupo de venda"},
};
static_assert(CaptionsCobrem(kCaptionVisualizacaoVendCliente, TVisuCli_GrupoVenda));
const QStringList CaptionVisualizacaoVendCliente = CaptionsDe(kCaptionVisualizacaoVendCliente);

constexpr TCaption<TVisualizacaoVendVenda> kCaptionVisualizacaoVendVenda[] = {
    {TVisuVen_SemControle, u"Sem controle"},
    {TVisuVen_Vendedor, u"Vendedor"},
    {TVisuVen_ClientesVendedor, u"Clientes do vendedor"},
    {TVisuVen_ClientesGrupoVenda, u"Clientes do grupo de venda"},
};
static_assert(CaptionsCobrem(kCaptionVisualizacaoVendVenda, TVisuVen_ClientesGrupoVenda));
const QStringList CaptionVisualizacaoVendVenda = CaptionsDe(kCaptionVisualizacaoVendVenda);

constexpr TCaption<TModuloVendedor> kCaptionModuloVendedor[] = {
    {TMdlVnddr_Normal, u"Normal"},
    {TMdlVnddr_ItemUsuarioLogado, u"Por Item/ Usuário logado"},
    {TMdlVnddr_ItemSelecionado, u"Por Item/ Selecionar ao editar"},
    {TMdlVnddr_NormalUsuarioLogado, u"Normal/ Usuário logado"},
};
static_assert(CaptionsCobrem(kCaptionModuloVendedor, TMdlVnddr_NormalUsuarioLogado));
const QStringList CaptionModuloVendedor = CaptionsDe(kCaptionModuloVendedor);

constexpr TCaption<TControlaEmpresaPadrao> kCaptionControlaEmpresaPadrao[] = {
    {TCtlEmp_Parametros, u"Parâmetros"},
    {TCtlEmp_Usuario_Parametros, u"Usuário/Parâmetros"},
};
static_assert(CaptionsCobrem(kCaptionControlaEmpresaPadrao, TCtlEmp_Usuario_Parametros));
const QStringList CaptionControlaEmpresaPadrao = CaptionsDe(kCaptionControlaEmpresaPadrao);

constexpr TCaption<TConfiguraGrid> kCaptionConfiguraGrid[] = {
    {TSimConfiguraGrid, u"Sim"},
    {TNaoConfiguraGrid, u"Não"},
    {TPorUsuarioConfiguraGrid, u"Configurar por usuário"},
};
static_assert(CaptionsCobrem(kCaptionConfiguraGrid, TPorUsuarioConfiguraGrid));
const QStringList CaptionConfiguraGrid = CaptionsDe(kCaptionConfiguraGrid);

constexpr TCaption<TDataPadrao> kCaptionDataPadrao[] = {
    {TSessenta, u"Últimos 60 dias."},
    {TEmBranco, u"Em Branco"},
    {TTrintaDias, u"Últimos 30 dias."},
    {TCentOitenta, u"Últimos 180 dias."},
};
static_assert(CaptionsCobrem(kCaptionDataPadrao, TCentOitenta));
const QStringList CaptionDataPadrao = CaptionsDe(kCaptionDataPadrao);

constexpr TCaption<TModeloLayoutPDV> kCaptionModeloLayoutPDV[] = {
    {TML_PDV_Classico, u"Clássico"},
    {TML_PDV_Inovation, u"Inovation"},
    {TML_PDV_Touch, u"Touch"},
    {TML_PDV_ClassicoDashboard, u"Clássix"},
    {TML_PDV_NewTouch, u"OnTap"},
};
static_assert(CaptionsCobrem(kCaptionModeloLayoutPDV, TML_PDV_NewTouch));
const QStringList CaptionModeloLayoutPDV = CaptionsDe(kCaptionModeloLayoutPDV);

constexpr TCaption<TTypeDescontoAutomatico> kCaptionTypeDescontoAutomatico[] = {
    {TpDescAut_Grade, u"Desconto por grade"},
    {TpDescAut_ItemGrade, u"Desconto por item da grade"},
};
static_assert(CaptionsCobrem(kCaptionTypeDescontoAutomatico, TpDescAut_ItemGrade));
const QStringList CaptionTypeDescontoAutomatico = CaptionsDe(kCaptionTypeDescontoAutomatico);
const QStringList CaptionConsultaAutomaticaCNPJ = {
    QStringLiteral("Não consultar"),
    QStringLiteral("Consultar somente na Nfe"),
    QStringLiteral("Consultar somente Sintegra"),
    QStringLiteral("Consultar Nfe e Sintegra"),
};

QList<int> TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos(const TTipoPedidoTipos &pTipoPedidoTipos)
{
    QList<int> result;
    for (int i = TpPedTp_Venda; i <= TpPedTp_ComodatoDevolucao; ++i) {
        if (pTipoPedidoTipos.Contains(TTipoPedidoTipo(i)))
            result << i;
    }
    return result;
}

int TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(const QString &pSigla)
{
    static constexpr std::array<std::pair<const char *, int>, 27> kEstados = {{
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
        {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
        {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
        {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
    }};
    for (const auto &[sigla, codigo] : kEstados) {
        if (pSigla == QLatin1String(sigla))
            return codigo;
    }
    return 0;
}
