#pragma once
// Configuration groups of sales, purchases, stock, the staged sales process,
// order types and the other selling modules.

#include "common/TipoComumCadastro.h"
#include "common/TipoComumFinanceiro.h"
#include "common/TipoComumFiscal.h"
#include "common/TipoComumImpressao.h"
#include "common/TipoComumSistema.h"
#include "common/TipoComumVendas.h"
#include "config/SysCfgNo.h"

class TSysCfgGeralVendaPDV : public TSysCfgAncestral {
public:
    bool ControlaTerminalEmpresa = false;
    bool UtilizaMesaNaComanda = false;
    TPermiteDevolucaoEmpresa PermiteDevolucaoOutraEmpresa = TPDE_Sim;
    TPDVCrediarioRecebimento RecebimentoCrediario = TPDVCredRec_ContaReceberDetalhado;
    bool DigitaHistorico = false;
    TCampoChavePDV CampoChavePDV = TCmpChvPDV_CPF;
    int ModeloConsultaProduto = 0;
};

class TSysCfgGeralVenda : public TSysCfgAncestral {
public:
    TSysCfgGeralVenda();
    TSysCfgGeralVendaPDV *PDV();

    bool PedidoSubstituicaoTributaria = false;
    int TabelaPrecoId = 0;
    bool VendedorExterno = false;
    bool VendedorObrigatorio = false;
    bool VendedorExternoObrigatorio = false;
    bool ExibeEstoqueDigitacao = false;
    int ModeloDigitacao = 0;
    int ModeloDigitacaoCompra = 0;
    bool AgrupamentoItens = false;
    bool UtilizaVasilhame = false;
    bool PedidoRepresentacao = false;
    TInterfaceOS OrdemServico = TIntOS_Nao;
    bool ProdutoImagemExibir = false;
    bool DescontoGlobalQuantidadeAtivo = false;
    bool CalculaVolumes = false;
    TVisualizacaoVendCliente VisualizacaoVendCliente = TVisuCli_SemControle;
    TVisualizacaoVendVenda VisualizacaoVendVenda = TVisuVen_SemControle;
    TVisualizacaoVendedor VisualizacaoVendedor = TVisuVend_Nao;
    TModuloVendedor ModuloVendedor = TMdlVnddr_Normal;
    TUtlzIPIEmbutidoValUnitario DigitaValorUnitarioComIpi = TUtlzIPIEmbutidoValUnitario(0);
    bool FaturaPrazoObrigatorio = false;
    bool ControlaEntrega = false;
    bool PermiteMeiaCaixa = false;
    int ControlaDescontoMaximo = 0;
    bool TravaItemRepetido = false;
    bool ValidaVendedor = false;
    bool UtilizarEtiquetaCodigoBarra = false;
    int UtilizaTaxaServico = 0;
    int TaxaServico = 0;
    double TaxaServicoPercentual = 0;
    int UtilizaTaxaServicoCover = 0;
    int TaxaServicoCover = 0;
    double TaxaServicoCoverValor = 0;
    bool UtilizaTaxaServicoEntrega = false;
    int TaxaServicoEntrega = 0;
    double TaxaServicoEntregaValor = 0;
    int TipoTaxaServicoEntrega = 0;
    TPizzaValor PizzaValor = TMaior;
    TGeracaoSenha GeracaoSenha = GrcSnh_Nao;
    TVendaDescontoTipo VendaDesconto = TVendaDescontoTipo(0);
    TControleEntregaTipo ControleEntrega = TCtrlEnt_Nenhum;
    TControleEntregaFiltro ControleEntregaFiltro = TControleEntregaFiltro(0);
    TPedidoJuntarTipo JuntarPedido = TPedJnt_CancelarPedido;
    TControlaCreditoCheque ControlaCreditoCheque = TCtCrCh_NaoControla;
    TControlaCreditoLocal ControlaCreditoLocal = TCtCrLcl_Venda;
    TSimNao ControlaComanda = tSim;
    bool ControlaEstoqueIngrediente = false;
    TRevisaCadastro RevisaCliente = TRevCad_Nao;
    int RevisaClienteDias = 0;
    TCopiaPedidoVenda CopiaPedidoVenda = TCpPddVnd_AtualizaValor;
    TTravaValorMinVenda TravaValorMinVenda = TTrvVlrMnVnd_Nao;
    TTravaQtdeMinVenda TravaQtdeMinVenda = TTrvQtdMnVnd_Nao;
    TTravaQtdeMaxVenda TravaQtdeMaxVenda = TTrvQtdMxVnd_Nao;
    bool TravaMinimoVenda = false;
    bool VerificaPedidoAbertoCliente = false;
    bool UtilizaCodigoPacote = false;
    TTipoLista TipoLista = TMdCns_ListaEscolar;
    TOrdemLista OrdemLista = TOrdmLst_Alfabetica;
    bool UtilizaCalculoPesoAutomatico = false;
    bool LancarItensKitVenda = false;
    TNroFichaComanda UtilizaNroFica = TFichaNao;
    std::vector<TRecordPedidoDesconto> DescontoAcumulativoAcimaX;
    std::vector<TRecordPedidoDesconto> DescontoGlobalQuantidade;
    std::vector<TRecordPedidoDesconto> DescontoGlobalAcimaXValor;
    // Caches of the order pricing code; the loader does not fill them.
    QHash<QString, int> ListaSemDesconto;
    QHash<QString, TRecordPedidoDesconto> ListaDesconto;

private:
    std::unique_ptr<TSysCfgGeralVendaPDV> FPDV;
};

class TSysCfgGeralCompra : public TSysCfgAncestral {
public:
    bool PedidoAutomaticoNaImportacaoXML = false;
    quint8 AtualizaPrecoUltCompra = 0; // TAtualizaUltCompra
    int QtdeCasasDecimaisNoCalculoAutomatico = 0;
    bool EditaQualquerStatus = false;
    bool AvisaItemRepetido = false;
    bool AgrupaItemRepetido = false;
    TPedidoCompraJuntarTipo JuntarPedidoCompra = TPedCompJnt_CancelarPedido;
    TPedidoCompraAlteraFornecedor AlterarFornecedorPrincipal = TPedCompAltFrn_AtualizaFornecedor;
};

class TSysCfgConsignacao : public TSysCfgAncestral {
public:
    int FK_TipoPed_Remessa_EP = 0;
    int FK_TipoPed_Dev_Simb_EP = 0;
    int FK_TipoPed_Dev_Simb_ET = 0;
    int FK_TipoPed_Venda_EP = 0;
    int FK_TipoPed_Dev_Real_EP = 0;
    int FK_TipoPed_Dev_Real_ET = 0;
    quint8 ConsignaAuto = 0;      // TConsignarAutomatico
    quint8 GerarPedidoAberto = 0; // TConsignacaoGerarPedidoAberto
    quint8 EmissaoPadrao = 0;     // TConsignacaoPerfil
};

class TSysCfgGeralEncomenda : public TSysCfgAncestral {
public:
    int FK_Tipo_Pedido_Encomenda = 0;
    int FK_Tipo_Pedido_Encomenda_Venda = 0;
    int FK_Tipo_Pagamento_Encomenda = 0;
};

class TSysCfgOrdemProducao : public TSysCfgAncestral {
public:
    TOrdemProducaoCalculoPerda CalculoPerda = TOpCp_SomaPercentualPerda;
};

class TSysCfgSistemaFlex : public TSysCfgAncestral {
public:
    bool UtilizaSistemaFlex = false;
    int TabelaPrecoReferencia = 0;
    TLimiteDescontoFlex LimiteDesconto = TLimiteDescontoFlex(0);
    TDescFlexTipo TipoDescontoFlex = TDescFlexTipo(0);
    bool PermiteDescNormal = false;
};

class TSysCfgOS : public TSysCfgAncestral {
public:
    TCategoriaOrdemServico CategoriaOrdemServico = TCtgOrSrv_AutoCenter;
    bool CalculaEstoque = false;
    int TipoPedido = 0;
    int Sit_Aberto = 0;
    int Sit_Finalizado = 0;
    int Sit_Cancelado = 0;
    int Sit_Abandonado = 0;
    int Sit_Analise_Realizada = 0;
    int Sit_ServicoRealizado = 0;
    int Sit_Aprovado = 0;
    quint8 Checklist_Obrigatorio = 0; // TChecklistObrigatorio
    quint8 AbrirOSNoSistema = 0;      // TOSTipoSistemaAbrirPedido
    bool TecnicoRespItem = false;
};

class TSysCfgGeralAutoAtendimento : public TSysCfgAncestral {
public:
    // Every field back to its initial value.
    void Limpar();

    int ID = 0;
    int FK_Empresa = 0;
    int FK_Usuario = 0;
    TTemaAutoAtendimento Tema = TTMT_Azul;
    bool ControlaCaixa = false;
    bool EnviaEmailDoc = false;
    int FK_TipoPag_PIX = 0;
    int FK_Config_PIX = 0;
    int FK_TipoPag_Debito = 0;
    int FK_TipoPag_Credito = 0;
    TTempoCancelamentoPedidoOcioso CancelaAuto = TTempoCancelamentoPedidoOcioso(0);
    bool UtilizaFicha = false;
    TPesquisaProduto TipoPesquisaProduto = TPesquisaProduto(0);
    int FK_Tabela_Preco = 0;
    int FK_Consumidor = 0;
};

class TSysCfgEmpresaVenda : public TSysCfgAncestralLista {
public:
    int PedidoQtdeMaxItens = 0;
    TTravaVendaEstoque VendaSemEstoque = TTravaVendaEstoque(0);
    TControleProcessoVenda ControlaProcessoVenda = TCtrlPrVn_Nao;
    bool PermiteImprPed = false;
    std::vector<TPedidoDesconto_MultiProd_Main> Descontos;
};

class TSysCfgEmpresaCompra : public TSysCfgAncestralLista {};

class TSysCfgEmpresaEstoque : public TSysCfgAncestralLista {
public:
    int EntradaMontagemKit = 0;
    int SaidaMontagemKit = 0;
    int EntradaProdutoAcabado = 0;
    int SaidaMateriaPrima = 0;
};

// Prints of the staged sales process.
struct TSysCfgEmpresaProcessoImpSeparacao : TSysCfgAncestralLista {
    TImpressaoProcessoVendaSeparacaoTipo TipoImpressao = TImpPrVndSep_Dinamico;
    int DinamicoID = 0;
    int LayoutID = 0;
};

struct TSysCfgEmpresaProcessoImpConfDevolucao : TSysCfgAncestralLista {
    TImpressaoProcessoVendaConfDevolTipo TipoImpressao = TImpPrVndConfDev_Dinamico;
    int DinamicoID = 0;
    int LayoutID = 0;
};

struct TSysCfgEmpresaProcessoImpConferencia : TSysCfgAncestralLista {
    int DinamicoID = 0;
};

struct TSysCfgEmpresaProcessoImpConfEntrega : TSysCfgAncestralLista {
    int DinamicoID = 0;
};

struct TSysCfgEmpresaProcessoImpConfEntregaDevolucao : TSysCfgAncestralLista {
    TImpressaoProcessoVendaConfDevolTipo TipoImpressao = TImpPrVndConfDev_Dinamico;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaProcessoVendaImpressao : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaProcessoImpSeparacao Separacao;
    TSysCfgEmpresaProcessoImpConfDevolucao ConfDevolucao;
    TSysCfgEmpresaProcessoImpConferencia Conferencia;
    TSysCfgEmpresaProcessoImpConfEntrega ConfEntrega;
    TSysCfgEmpresaProcessoImpConfEntregaDevolucao ConfEntregaDevolucao;
};

class TSysCfgEmpresaProcessoVenda : public TSysCfgAncestralLista {
public:
    std::vector<TProcessosVendaOrdem> ProcessosVendaOrdem;
    TSysCfgEmpresaProcessoVendaImpressao Impressao;
    bool ControlaERP = false;
    bool ControlaCaixa = false;
    bool ControlaMobile = false;
    bool ControlaECommerce = false;
};

class TSysCfgTipoPedido : public TSysCfgAncestralLista {
public:
    int TipoPedidoId = 0;
    TTipoPedidoTipo Tipo = TpPedTp_Venda;
    QString Descricao;
    bool FiscalNotaFiscalEmitir = false;
    QString EntradaSaida;
    TStatusTpPedido StatusTpPedido = TtpPed_Finalizado;
    double PISAliquota = 0;
    QString PISCST;
    double COFINSAliquota = 0;
    QString COFINSCST;
    QString IPICST;
    TSimNao CbsIbsCalcula = tSim;
};

class TSysCfgValorVenda : public TSysCfgAncestralLista {
public:
    int ParametroValorVendaID = 0;
    int TabelaOrigemID = 0;
    int TabelaDestinoID = 0;
    double Percentual = 0;
};
