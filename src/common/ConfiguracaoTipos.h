#pragma once
// Enumerations of the configuration and of the order model, with the texts
// the screens show for them. They are stored as ordinals in the database:
// a value keeps its number for ever and new values are only appended.

#include <QString>
#include <QStringList>
#include <QList>
#include <initializer_list>

// Kind of an order type (TIPO_PEDIDO.TIPO).
enum TTipoPedidoTipo : int {
    TpPedTp_Venda = 0,
    TpPedTp_Compra = 1,
    TpPedTp_DevVenda = 2,
    TpPedTp_DevCompra = 3,
    TpPedTp_MovInterna = 4,
    TpPedTp_AquiServicos = 5,
    TpPedTp_Complementar = 6,
    TpPedTp_AjusteEstoque = 7,
    TpPedTp_OrcamentoVenda = 8,
    TpPedTp_CompraConsumo = 9,
    TpPedTp_Transferencia = 10,
    TpPedTp_Remessa = 11,
    TpPedTp_Importacao = 12,
    TpPedTp_Ativo = 13,
    TpPedTp_Amostra = 14,
    TpPedTp_ComplementarImportacao = 15,
    TpPedTp_Representacao = 16,
    TpPedTp_AjusteFiscal = 17,
    TpPedTp_CreditoICMS = 18,
    TpPedTp_Bonificacao = 19,
    TpPedTp_PrestacaoServico = 20,
    TpPedTp_MercadoriaNaoEntregue = 21,
    TpPedTp_RetornoRemessa = 22,
    TpPedTp_Consignacao = 23,
    TpPedTp_ConsignacaoDevolucao = 24,
    TpPedTp_ConsignacaoDevolucaoSimbolica = 25,
    TpPedTp_Encomenda = 26,
    TpPedTp_Ajuste = 27,
    TpPedTp_Comodato = 28,
    TpPedTp_ComodatoDevolucao = 29,
};
extern const QStringList CaptionTipoPedidoTipo;

// Channel an order came from.
enum TPedidoOrigem : int {
    TPedOr_NolvexServer = 0,
    TPedOr_PDV = 1,
    TPedOr_ECommerce = 2,
    TPedOr_NolvexWeb = 3,
    TPedOr_Tablet = 4,
    TPedOr_Gourmet = 5,
    TPedOr_Consignacao = 6,
    TPedOr_GourmetMobile = 7,
    TPedOr_Marketplace = 8,
    TPedOr_PDVFidelidade = 9,
    TPedOr_QuirelServer = 10,
    TPedOr_Farmacia = 11,
    TPedOr_FarmaciaServer = 12,
    TPedOr_VendasExternas = 13,
    TPedOr_PDVKiosk = 14,
    TPedOr_OS = 15,
    TPedOr_PDVPAFNFCE = 16,
};
extern const QStringList CaptionPedidoOrigem;

// Integration an e-commerce order came through.
enum TPedidoEcmIntegracao : int {
    TPedEcmInt_Nenhum = 0,
    TPedEcmInt_MercadoLivre = 1,
    TPedEcmInt_SkyHub = 2,
    TPedEcmInt_GaleriaPage = 3,
    TPedEcmInt_Outro = 4,
    TPedEcmInt_IFood = 5,
    TPedEcmInt_Shopee = 6,
};
extern const QStringList CaptionPedidoEcmIntegracao;

// Marketplace of an e-commerce order.
enum TPedidoEcmMarketplace : int {
    TPedEcmMark_Nenhum = 0,
    TPedEcmMark_LojasAmericanas = 1,
    TPedEcmMark_Submarino = 2,
    TPedEcmMark_SouBarato = 3,
    TPedEcmMark_Shoptime = 4,
    TPedEcmMark_Extra = 5,
    TPedEcmMark_Zoom = 6,
    TPedEcmMark_RicardoEletro = 7,
    TPedEcmMark_Amazon = 8,
    TPedEcmMark_Meli = 9,
    TPedEcmMark_Carrefour = 10,
    TPedEcmMark_MagazineLuiza = 11,
    TPedEcmMark_Outros = 12,
    TPedEcmMark_GaleriaPage = 13,
    TPedEcmMark_IFood = 14,
    TPedEcmMark_Shopee = 15,
};
extern const QStringList CaptionPedidoEcmMarketplace;

enum TImpressaoTipo : int { TImpTp_Local = 0, TImpTp_Rede = 1 };

enum TSerialParity : int { TSrPrt_None = 0, TSrPrt_Odd = 1, TSrPrt_Even = 2, TSrPrt_Mark = 3, TSrPrt_Space = 4 };

enum TSerialStopBits : int { TSrStpBt_One = 0, TSrStpBt_One5 = 1, TSrStpBt_Two = 2 };

enum TSerialHandShake : int { TSrHdSk_None = 0, TSrHdSk_XON_XOFF = 1, TSrHdSk_RTS_CTS = 2, TSrHdSk_DTR_DSR = 3 };

enum TTipoSistemaTipo : int { TpSisTp_Generico = 0, TpSisTp_Especifico = 1 };
extern const QStringList CaptionTipoSistemaTipo;

enum TTipoConfiguracaoPix : int { TtpCfgPix_NolvexPix = 0, TtpCfgPix_Outros = 1 };
extern const QStringList CaptionTipoConfiguracaoPix;

enum TTipoChavePIX : int { TTpChvPix_CNPJ_CPF = 0, TTpChvPix_Celular = 1, TTpChvPix_Email = 2, TTpChvPix_ChaveAleatoria = 3 };
extern const QStringList CaptionTipoChavePIX;

enum TTipoTrocaPDV : int { TTpTrcPDV_Completa = 0, TTpTrcPDV_Simples = 1 };
extern const QStringList CaptionTipoTrocaPDV;

enum TVisualizacaoVendCliente : int { TVisuCli_SemControle = 0, TVisuCli_Vendedor = 1, TVisuCli_GrupoVenda = 2 };
extern const QStringList CaptionVisualizacaoVendCliente;

enum TVisualizacaoVendVenda : int { TVisuVen_SemControle = 0, TVisuVen_Vendedor = 1, TVisuVen_ClientesVendedor = 2, TVisuVen_ClientesGrupoVenda = 3 };
extern const QStringList CaptionVisualizacaoVendVenda;

enum TVisualizacaoVendedor : int {
    TVisuVend_Nao = 0,
    TVisuVend_Vendas_Clientes = 1,
    TVisuVend_Vendas = 2,
    TVisuVend_Clientes = 3,
    TVisuVend_Grupo_Vendas_Clientes = 4,
    TVisuVend_Grupo_Vendas = 5,
    TVisuVend_Grupo_Clientes = 6,
    TVisuVend_Grupo_Vendas_Vendedor_Cliente_Grupo = 7,
};

enum TModuloVendedor : int { TMdlVnddr_Normal = 0, TMdlVnddr_ItemUsuarioLogado = 1, TMdlVnddr_ItemSelecionado = 2, TMdlVnddr_NormalUsuarioLogado = 3 };
extern const QStringList CaptionModuloVendedor;

enum TBits : int { TBits_32 = 0, TBits_64 = 1, TBits_AcessoRemoto = 2 };

enum TControlaEmpresaPadrao : int { TCtlEmp_Parametros = 0, TCtlEmp_Usuario_Parametros = 1 };
extern const QStringList CaptionControlaEmpresaPadrao;

enum TConfiguraGrid : int { TSimConfiguraGrid = 0, TNaoConfiguraGrid = 1, TPorUsuarioConfiguraGrid = 2 };
extern const QStringList CaptionConfiguraGrid;

enum TDataPadrao : int { TSessenta = 0, TEmBranco = 1, TTrintaDias = 2, TCentOitenta = 3 };
extern const QStringList CaptionDataPadrao;

enum TModeloLayoutPDV : int { TML_PDV_Classico = 0, TML_PDV_Inovation = 1, TML_PDV_Touch = 2, TML_PDV_ClassicoDashboard = 3, TML_PDV_NewTouch = 4 };
extern const QStringList CaptionModeloLayoutPDV;

enum TTypeDescontoAutomatico : int { TpDescAut_Grade = 0, TpDescAut_ItemGrade = 1 };
extern const QStringList CaptionTypeDescontoAutomatico;

enum TAspectRatio : int { TAspRt_16_9 = 0, TAspRt_4_3 = 1 };
// Texts of the setting Geral.ConsultaAutomaticaCNPJ, 0 to 3.
extern const QStringList CaptionConsultaAutomaticaCNPJ;

// Set of order-type kinds, one bit per ordinal.
class TTipoPedidoTipos {
public:
    constexpr TTipoPedidoTipos() = default;
    constexpr TTipoPedidoTipos(std::initializer_list<TTipoPedidoTipo> values)
    {
        for (const TTipoPedidoTipo v : values)
            Include(v);
    }
    constexpr void Include(TTipoPedidoTipo v) { m_bits |= bit(v); }
    constexpr void Exclude(TTipoPedidoTipo v) { m_bits &= ~bit(v); }
    constexpr bool Contains(TTipoPedidoTipo v) const { return (m_bits & bit(v)) != 0; }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const TTipoPedidoTipos &) const = default;

private:
    static constexpr quint32 bit(TTipoPedidoTipo v) { return quint32(1) << int(v); }
    quint32 m_bits = 0;
};

class TPF_ConfiguracaoTipos {
public:
    // Ordinals of the members, ascending.
    static QList<int> GetArrayFromTTipoPedidoTipos(const TTipoPedidoTipos &pTipoPedidoTipos);
    // IBGE code of the state whose two-letter abbreviation is exactly
    // pSigla (upper case, not trimmed); 0 for any other text.
    static int SiglaEstatoToCodIBGE(const QString &pSigla);
};
