#pragma once
// Shared types of sales: orders, point of sale, discounts, the staged sales
// process, delivery, quotations, service orders, freight.
//
// The ordinal of every value is part of the data format: a value keeps its
// number for ever and new values are only appended.

#include "common/TipoComumSistema.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// time after which an idle order is cancelled
enum TTempoCancelamentoPedidoOcioso : int {
    TmpCnclPedOcs_60Segundos = 0,
    TmpCnclPedOcs_120Segundos = 1,
    TmpCnclPedOcs_180Segundos = 2,
};

// profit percentage formula, on cost or on price ("FORMULA_PERCENTUAL")
enum TPercentualTipo : int { PerTp_Normal = 0, PerTp_BaseadoPrecoVenda = 1 };

// rounding of recalculated values
enum TRecalculo : int { Rclcl_Nenhum = 0, Rclcl_Arredondar = 1, Rclcl_Truncar = 2 };

// block of sales without stock (no, warn, yes, with password)
enum TTravaVendaEstoque : int {
    TravaVendaEst_Nao = 0,
    TravaVendaEst_Avisa = 1,
    TravaVendaEst_Sim = 2,
    TravaVendaEst_ComSenha = 3,
};

// customer sales limit: none, monthly, cumulative ("UTILIZA_LIMITE_VENDAS_CLIENTE")
enum TVlrLimiteVendasTipo : int { VlrLimiteVenda_Nenhum = 0, VlrLimiteVenda_Mensal = 1, VlrLimiteVenda_Acumulativo = 2 };

// status of an order type
enum TStatusTpPedido : int { TtpPed_Finalizado = 0, TtpPed_Aberto = 1 };

// key field of the point-of-sale customer search ("CAMPO_CHAVE_PDV")
enum TCampoChavePDV : int { TCmpChvPDV_CPF = 0, TCmpChvPDV_Email = 1, TCmpChvPDV_Fone = 2, TCmpChvPDV_Celular = 3 };

// kind of an order log entry
enum TLogPedidoTipo : int {
    LogPed_DeletouPedido = 0,
    LogPed_DeletouPedidoItem = 1,
    LogPed_CancelouPedido = 2,
    LogPed_CancelouBaixaPedido = 3,
};

// price of a pizza with several flavours: highest or divided ("PIZZA_VALOR")
enum TPizzaValor : int { TMaior = 0, TDivideValor = 1 };

// generation of service passwords: none, sequential, random ("GERACAO_SENHA")
enum TGeracaoSenha : int { GrcSnh_Nao = 0, GrcSnh_Sequencial = 1, GrcSnh_Aleatorio = 2 };

// code typed at the point of sale ("DIGITA_CODIGO")
enum TDigitaCodigo : int {
    TCodigoBarra = 0,
    TReferencia = 1,
    TId = 2,
    TCodigoBarra_Referencia = 3,
    TReferencia_CodigoBarra = 4,
};

// order-on-request model ("PDV_MODELO_ENCOMENDA")
enum TModeloEncomenda : int { TMdEnc_Simplificado = 0, TMdEnc_Analitico = 1 };

// receipt of store credit at the point of sale ("PDV_RECEBIMENTO_CREDIARIO")
enum TPDVCrediarioRecebimento : int { TPDVCredRec_ContaReceberDetalhado = 0, TPDVCredRec_ContaReceberTEF = 1 };

// customer registration at the point of sale ("PDV_CAD_CLIENTE")
enum TPdv_CadCliente : int { TPDVCdClnt_Completo = 0, TPDVCdClnt_Simples = 1 };

// kind of delivery
enum TEntregaTipo : int { TEntCompleta = 0, TEntParcial = 1 };

// kind of an automatic order discount rule
enum TPedidoDesconto : int {
    TPdDs_LeveXpagueY = 0,
    TPdDs_AcimaXdescontoY = 1,
    TPdDs_AcimaXtrocaTabela = 2,
    TPdDs_PercentualDescontoEcommerce = 3,
    TPdDs_PercentualDesconto = 4,
    TPdDs_VariedadeProdutosXTrocaTabela = 5,
    TPdDs_XQtdProdutosTrocaTabela = 6,
    TPdDs_ValorDesconto = 7,
    TPdDs_XValorTrocaTabela = 8,
    TPdDs_PercentualDescontoPorTabela = 9,
    TPdDs_LeveXpagueYPorGrade = 10,
    TPdDs_CompreXGanheYEcommerce = 11,
    TPdDs_MultiProduto_LeveXPagueY = 12,
    TPdDs_MultiProduto_PrecoFixo = 13,
    TPdDs_MultiProduto_PresenteAdicional = 14,
    TPdDs_MultiProduto_DescontoAdicional = 15,
    TPdDs_MultiProduto_DescontoVariavel = 16,
    TPdDs_MultiProduto_DescontoFixo = 17,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutos = 18,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce = 19,
};

// customer discount rule in sales
enum TVendaDescontoTipo : int {
    TVendaDescTp_Nenhum = 0,
    TVendaDescTp_ClienteSempre = 1,
    TVendaDescTp_ClienteQuandoZero = 2,
    TVendaDescTP_DescontoAutomatico = 3,
};

// delivery control: none, complete, simple ("CONTROLE_ENTREGA")
enum TControleEntregaTipo : int { TCtrlEnt_Nenhum = 0, TCtrlEnt_Completo = 1, TCtrlEnt_Simples = 2 };

// orders under delivery control ("CONTROLE_ENTREGA_FILTRO")
enum TControleEntregaFiltro : int {
    TCtrlEntFlt_Todos = 0,
    TCtrlEntFlt_SomenteCliente = 1,
    TCtrlEntFlt_SomenteComEndereco = 2,
};

// what happens to merged sales orders ("TIPO_JUNTAR_PEDIDO")
enum TPedidoJuntarTipo : int { TPedJnt_CancelarPedido = 0, TPedJnt_ExcluirPedido = 1 };

// what happens to merged purchase orders ("TIPO_JUNTAR_PEDIDO_COMPRA")
enum TPedidoCompraJuntarTipo : int { TPedCompJnt_CancelarPedido = 0, TPedCOmpJnt_ExcluirPedido = 1 };

// main supplier update on purchases ("COMPRA_ALTERA_FORNEC")
enum TPedidoCompraAlteraFornecedor : int { TPedCompAltFrn_AtualizaFornecedor = 0, TPedCOmpAltFrn_MantemFornecedor = 1 };

// status of a quotation
enum TOrcamentoStatus : int {
    TOrcSt_Digitacao = 0,
    TOrcSt_Aprovado = 1,
    TOrcSt_Aprovado_Parcial = 2,
    TOrcSt_Reprovado = 3,
    TOrcSt_Abandonado = 4,
};

// invoice print at the conference step
enum TImpressaoNFeConferencia : int {
    TImprNC_Nao = 0,
    TImprNC_ImprimePre = 1,
    TImprNC_ImprimeDefault = 2,
    TImprNC_ImprimeDanfeSimplPre = 3,
    TImprNC_ImprimeDanfeSimplDefault = 4,
};

// reason kind: order cancellation or item deletion
enum TJustificativaTipo : int { TJstTp_CancelamentoPedido = 0, TJstTp_ExclusaoItem = 1 };

// delivery priority
enum TPrioridadeEntrega : int { TPrdEnt_Baixa = 0, TPrdEnt_Media = 1, TPrdEnt_Alta = 2, TPrdEnt_Urgente = 3 };

// label print at the conference step
enum TImpressaoEtqConferencia : int { TImprEC_ImprimePre = 0, TImprEC_ImprimeDefault = 1 };

// service-order category: car service or electronics ("ORDEM_SERVICO_CATEGORIA")
enum TCategoriaOrdemServico : int { TCtgOrSrv_AutoCenter = 0, TCtgOrSrv_EletroEletronicos = 1 };

// returns at another company ("DEV_VENDA_MULT_EMPRESA")
enum TPermiteDevolucaoEmpresa : int { TPDE_Sim = 0, TPDE_Nao = 1 };

// copy of a sales order: update values or copy as is ("COPIA_PEDIDO_VENDA")
enum TCopiaPedidoVenda : int { TCpPddVnd_AtualizaValor = 0, TCpPddVnd_CopiaIdentico = 1 };

// order conference model ("MODELO_CONFE_PEDIDO")
enum TModeloConferenciaPedido : int { TModConfPedido_Resumido = 0, TModConfPedido_Analitico = 1 };

// minimum sale value lock ("TRAVA_VALOR_MINIMO_VENDA")
enum TTravaValorMinVenda : int { TTrvVlrMnVnd_Nao = 0, TTrvVlrMnVnd_ValorTotal = 1, TTrvVlrMnVnd_ValorUnitario = 2 };

// minimum quantity lock ("TRAVA_QTDE_MINIMA_VENDA")
enum TTravaQtdeMinVenda : int { TTrvQtdMnVnd_Nao = 0, TTrvQtdMnVnd_Sim = 1 };

// maximum quantity lock ("TRAVA_QTDE_MAXIMA_VENDA")
enum TTravaQtdeMaxVenda : int { TTrvQtdMxVnd_Nao = 0, TTrvQtdMxVnd_Sim = 1 };

// list kind: school, sales, wedding ("TIPO_LISTA")
enum TTipoLista : int { TMdCns_ListaEscolar = 0, TMdCns_ListaVendas = 1, TMdCns_ListaCasamento = 2 };

// list order ("ORDEM_LISTA")
enum TOrdemLista : int { TOrdmLst_Alfabetica = 0, TOrdmLst_PorSequencia = 1 };

// sales-process control off/on
enum TControleProcessoVenda : int { TCtrlPrVn_Nao = 0, TCtrlPrVn_Sim = 1 };

// picking mode of the sales process
enum TModoProcessoVendaSeparacao : int { TMdProcVndSep_Sequencia = 0, TMdProcVndSep_Localizacao = 1 };

// financial release of an order: none, released, refused
enum TStatusPedidoLiberacaoFinanceira : int {
    TStPedLibFin_SemLiberacao = 0,
    TStPedLibFin_Liberado = 1,
    TStPedLibFin_LiberacaoRecusada = 2,
};

// steps of the sales process (release steps of an order)
enum TTipoControleProcessoVenda : int {
    TTpCtrlPrVn_ProcessoInicial = 0,
    TTpCtrlPrVn_LiberacaoFinanceira = 1,
    TTpCtrlPrVn_LiberacaoSeparacao = 2,
    TTpCtrlPrVn_LiberacaoConferencia = 3,
    TTpCtrlPrVn_LiberacaoBaixa = 4,
    TTpCtrlPrVn_LiberacaoFaturamento = 5,
    TTpCtrlPrVn_LiberacaoControleEntrega = 6,
    TTpCtrlPrVn_PedidoCancelado = 7,
    TTpCtrlPrVn_LiberacaoConferenciaEntrega = 8,
};

// status of a sales-process step
enum TStatusControleProcessoVenda : int { TSitCtrlPrVn_Iniciado = 0, TSitCtrlPrVn_Finalizado = 1, TSitCtrlPrVn_EmErro = 2 };

// use of a sales-process step (yes, no, mandatory)
enum TUtilizaProcVenda : int { TUtlProcVenda_Sim = 0, TUtlProcVenda_Nao = 1, TUtlProcVenda_Obrigatorio = 2 };

// picking kind of the sales process
enum TTipoSeparacaoProcVenda : int { TTpSpProcVenda_Simples = 0, TTpSpProcVenda_Completa = 1 };

// which date an order delivery uses
enum TPedidoEntregaTipoData : int { TpdEntTpDt_Abertura = 0, TpdEntTpDt_Envio = 1 };

// automatic customer approval at the point of sale ("APROVACAO_AUTOMATICA_PDV")
enum TAprovacaoClienteAutomaticaPDV : int { TAprvClntAtmtcPdv_Sim = 0, TAprvClntAtmtcPdv_Nao = 1 };

// service-order screen generation ("ORDEM_SERVICO_UTILIZA")
enum TInterfaceOS : int { TIntOS_Nao = 0, TIntOS_Novo = 1, TIntOS_Legado = 2 };

// meal kind of the restaurant mode
enum TTipoRefeicaoGourmet : int { TTpRfGrm_Refeicao = 0, TTpRfGrm_Montagem = 1, TTpRfGrm_Grade = 2, TTpRfGrm_Pizza = 3 };

// discount limit of the flexible discount ("LIMITE_DESCONTO_FLEX")
enum TLimiteDescontoFlex : int {
    TLmtDscFlx_Nenhum = 0,
    TLmtDscFlx_Vendedor = 1,
    TLmtDscFlx_Produto = 2,
    TLmtDscFlx_Menor = 3,
};

// kind of an order discount
enum TPedDescontoTipo : int { TPdDscTp_Normal = 0, TPdDscTp_Flex = 1 };

// seller that receives the flexible discount ("TIPO_DESCONTO_FLEX")
enum TDescFlexTipo : int {
    TDscFlxTp_VendInterno = 0,
    TDscFlxTp_VendExterno = 1,
    TDscFlxTp_VendInternoExterno = 2,
    TDscFlxTp_VendExternoInterno = 3,
    TDscFlxTp_Ambos = 4,
};

// customer-card numbers ("UTILIZA_NRO_FICHA")
enum TNroFichaComanda : int { TFichaNao = 0, TFichaSim = 1, TFichaSimIntegrado = 2 };

// One step of the staged sales process; the three status fields hold order
// situation ids (null when not set).
struct TProcessosVendaOrdem {
    TTipoControleProcessoVenda Tipo = TTpCtrlPrVn_ProcessoInicial;
    TUtilizaProcVenda Utiliza = TUtlProcVenda_Sim;
    int Ordem = 0;
    QVariant StatusPadraoInicio;
    QVariant StatusPadraoSucesso;
    QVariant StatusPadraoErro;
    TTipoSeparacaoProcVenda TipoSeparacao = TTpSpProcVenda_Simples;
    TImpressaoNFeConferencia TipoImprNFe = TImprNC_Nao;
    TImpressaoEtqConferencia TipoImprETQ = TImprEC_ImprimePre;
};

// An automatic order discount rule. Quantities, percentages and values are
// the extended reals of the rule tables.
struct TRecordPedidoDesconto {
    int EMPRESA = 0;
    int ID = 0;
    TPedidoDesconto TIPO = TPdDs_LeveXpagueY;
    int PRODUTO = 0;
    double QTD_LEVE = 0;
    double QTD_PAGUE = 0;
    double QTD_ACIMA = 0;
    double QTD_DESCONTO = 0;
    double QTD_TRTB = 0;
    int TB_ORIGEM = 0;
    int TB_DESTINO = 0;
    double PC_DESCONTO = 0;
    QDateTime HORA_INICIAL;
    QDateTime HORA_FINAL;
    int TB_DESC_GERAL = 0;
    int TB_ORGM_VARIEDADE = 0;
    int TB_VARIEDADE = 0;
    int QTD_VARIEDADE = 0;
    bool SEMANAL = false;
    bool CHK_DOMINGO = false;
    bool CHK_SEGUNDA = false;
    bool CHK_TERCA = false;
    bool CHK_QUARTA = false;
    bool CHK_QUINTA = false;
    bool CHK_SEXTA = false;
    bool CHK_SABADO = false;
    double XVALOR_VALOR = 0;
    int XVALOR_ORIGEM = 0;
    int XVALOR_DESTINO = 0;
    double MULTI_QUANTIDADE = 0;
    double MULTI_QUANTIDADE_PAGAR = 0;
    double MULTI_VALOR_FIXO = 0;
    double MULTI_DESCONTO_FIXO = 0;
    double MULTI_DESCONTO_VARIAVEL = 0;
};

struct TPedidoDesconto_MultiProd_Produto {
    int PRODUTO_ID = 0;
    QString PRODUTO;
};

struct TPedidoDesconto_MultiProd_Main {
    int ID = 0;
    int LIMITE_POR_PEDIDO = 0;
    TPedidoDesconto TIPO = TPdDs_LeveXpagueY;
    QDateTime DATA_INICIAL;
    QDateTime DATA_FINAL;
    double QUANTIDADE = 0;
    double QUANTIDADE_PAGAR = 0;
    double QUANTIDADE_BRINDE = 0;
    double VALOR_FIXO = 0;
    double DESCONTO_FIXO = 0;
    double DESCONTO_VARIAVEL = 0;
    double DESCONTO_ACIMADEX = 0;
    int FK_PRODUTO_BRINDE = 0;
    std::vector<TPedidoDesconto_MultiProd_Produto> PRODUTOS;
    std::vector<TPedidoDesconto_MultiProd_Produto> BRINDES;
};

struct TDescontoProduto {
    int IDProduto = 0;
    int IDEmpresa = 0;
    QString DescricaoDesconto;
};

struct TPedidoLog {
    int ID = 0;
    QVariant FK_Pedido;
    QVariant DataHora;
    int Tipo = 0;
    int Status = 0;
    QVariant FK_Usuario;
    QVariant FK_PedidoSituacao;
    QVariant ProcessoStatus;
    QString EmailEnviado;
    QVariant Observacao;
    QString WhatsAppEnviado;
};

// posting of an order: whole or part of its items
enum TPedidoBaixaParcial : int { PedBx_Total = 0, PedBx_Parcial = 1 };
extern const QStringList CaptionPedidoBaixaParcial;

// how an order is filled: items or values only
enum TPedidoCalculoTipo : int {};
extern const QStringList CaptionPedidoCalculoTipo;
extern const QStringList CaptionPedidoEntregaTipoData; // TPedidoEntregaTipoData
extern const QStringList CaptionEntregaTipo;           // TEntregaTipo

// how a return starts
enum TTipoDevolucao : int {};
extern const QStringList CaptionTipoDevolucao;
extern const QStringList CaptionTipoControleProcessoVenda; // TTipoControleProcessoVenda
extern const QStringList CaptionOrcamentoStatus;           // TOrcamentoStatus

// which items the first order of a service order takes
enum TOSTipoPrimeiroPedido : int {};
extern const QStringList CaptionOSTipoPrimeiroPedido;

// the part of the system that opens a service order's order
enum TOSTipoSistemaAbrirPedido : int { TOsTpSstmAbrir_NolvexServer = 0, TOsTpSstmAbrir_PDV = 1 };
extern const QStringList CaptionOSTipoSistemaAbrirPedido;
extern const QStringList CaptionTipoRefeicaoGourmet; // TTipoRefeicaoGourmet

// freight carrier kind
enum TFreteTipo : int { TFrtTp_Correios = 0, TFrtTp_Intelipost = 1, TFrtTp_DLog = 2 };
extern const QStringList CaptionFreteTipo;

// how freight is quoted
enum TFreteModoConsulta : int { TFrtMdCns_Simulado = 0, TFrtMdCns_Real = 1 };
extern const QStringList CaptionFreteModoConsulta;

// consignment movement
enum TConsignacaoTipoMovimento : int {};
extern const QStringList CaptionConsignacaoTipoMovimento;

// loan (comodato) movement
enum TComodatoTipoMovimento : int {};
extern const QStringList CaptionComodatoTipoMovimento;
