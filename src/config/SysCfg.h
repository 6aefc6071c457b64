#pragma once
// The configuration tree: the settings kept in the database (PARAMETROS,
// PARAMETROS_IMPRESSO and their satellite tables, the companies, the order
// types, the user permissions) as an in-memory tree that every screen reads
// through GSysCfg().
//
// The tree holds data only. The configuration loader attaches a load
// callback to each group node; a group is loaded the first time its
// property is read. A callback that raises leaves the node not loaded, so
// the next read tries again. A tree belongs to one thread.
//
// Enumeration fields hold the ordinal read from the column unchanged; the
// types of other subsystems are kept as their ordinal byte (quint8).

#include "common/ConfiguracaoTipos.h"
#include "config/SysCfgTipos.h"
#include "common/TipoComum.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

// Print kinds of the two service-order documents.
enum tOrdemServicoImpressao : int { tOrSvImprss_Layout = 0, tOrSvImprss_Dinamico = 1, tOrSvImprss_MiniImpressora = 2 };
enum tOrdemServicoAdicImpressao : int { tOrSvAdImprss_Dinamico = 0, tOrSvAdImprss_MiniImpressora = 1 };

// Permissions of one module for one user.
struct TRecPermissoes {
    TSysPermicao Acesso = SysPerc_Nao;
    TSysPermicao Novo = SysPerc_Nao;
    TSysPermicao Editar = SysPerc_Nao;
    TSysPermicao Excluir = SysPerc_Nao;
};

// ---------------------------------------------------------------------------
// Node bases

class TSysCfgAncestral {
public:
    using TLoadProcedure = std::function<void(TSysCfgAncestral &)>;
    virtual ~TSysCfgAncestral() = default;

    bool Loaded = false;
    std::recursive_mutex FCritical;
    TLoadProcedure onLoad;

    // Loads the node when it is not loaded and has a callback.
    void Garantir();
};

class TSysCfgAncestralLista {
public:
    using TLoadProcedureLista = std::function<void(TSysCfgAncestralLista &, int)>;
    virtual ~TSysCfgAncestralLista() = default;

    bool Loaded = false;
    int FIdentificador = 0;
    TLoadProcedureLista onLoad;

    // Takes the owner's id and loads the node when it is not loaded and has
    // a callback.
    void Garantir(int pIdDono);
};

// ---------------------------------------------------------------------------
// General groups

class TSysCfgGeralDefault : public TSysCfgAncestral {
public:
    int EmpresaId = 0;
    int ClienteId = 0;
    bool CacheEstoque = false;
    int TransportadorId = 0;
    bool LogotipoImprimir = false;
    quint8 EstoqueSaldoConsultar = 0; // TConsultaSaldoEstoque
    TModuloConsulta ModoConsulta = TMdCns_Simplificada;
    TModeloConferenciaPedido ModeloConferenciaPedido = TModConfPedido_Resumido;
    QVariant ConferenciaPedidoStatusInicio;
    QVariant ConferenciaPedidoStatusSucesso;
    QVariant ConferenciaPedidoStatusErro;
    TConfiguraGrid ParametroConfiguraGrid = TSimConfiguraGrid;
    TDataPadrao PesquisaDataPadrao = TSessenta;
    bool UtilizaProdutoSubstituto = false;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoNolvexServer = TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoECommerce = TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoMobile = TPrSbSt_PorProduto;
    QString ProdutoSubstitutoPrefixoAntigo;
    QString ProdutoSubstitutoPrefixoNovo;
};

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

class TSysCfgGeralFiscalNFE : public TSysCfgAncestral {
public:
    bool DuplicataImprimir = false;
    TNfeAnexaBoletoEmail AnexarBoletoEmail = TNfeAnxBlEm_Nao;
};

class TSysCfgGeralFiscal : public TSysCfgAncestral {
public:
    TSysCfgGeralFiscal();
    TSysCfgGeralFiscalNFE *NFE();

    bool NotaFiscalModeloA1 = false;
    bool NotaFiscalModelo55 = false;
    bool NotaFiscalConsumidor65 = false;
    quint8 ServicoUtiliza = 0;     // TNFEServico
    quint8 PreencheXPED = 0;       // TPreencheXPED
    quint8 CnsManifestacaoSEFAZ = 0; // TConsultaManifestacaoSEFAZ
    quint8 DataDuplicataNFCmp = 0; // TDataDuplicataNFCompra
    bool CalculaIPIPessoaFisica = false;
    bool UtilizaPautaFiscal = false;

private:
    std::unique_ptr<TSysCfgGeralFiscalNFE> FNFE;
};

class TSysCfgGeralFinanceiroCtaReceber : public TSysCfgAncestral {
public:
    quint8 SubstituicaoTributaria = 0; // TCtaReceberSubstituicaoTributaria
    quint8 CtaReceberInclusoFrete = 0; // TCtaReceberInclusoFrete
    quint8 CtaReceberIpi = 0;          // TCtaReceberIpi
    quint8 CtaReceberRTC = 0;          // TCtaReceberRTC
    bool GeraDuplicataTotal = false;
    bool GeraCreditoDevolucao = false;
    bool ObrigatorioGeracaoContasReceber = false;
    bool GerarDtPagtoAuto = false;
    bool ContaRecalculoAuto = false;
    bool PreencheDadosCartao = false;
    TDescontoContaReceber ControlaDescontoConta = TDscCntRcbr_SimVendedor;
    TTEFCartaoDocumento TEFCartaoDocumento = TTeFCTDoc_NSU;
    TNumeroDocumento TipoNumeroDocumento = TNumeroDocumento(0);
    TContaReceberCentroCustoObrig CtaReceberCentroCustoObrig = CtReceberCCOb_Nao;
};

class TSysCfgGeralFinanceiroCtaPagar : public TSysCfgAncestral {
public:
    TContaPagarCentroCustoObrig CentroCustoObrigatoriedade = CtPagarCCOb_Nao;
    quint8 SubstituicaoTributaria = 0; // TCtaPagarSubstituicaoTributaria
    TContaPagarUtilizaAprovacaoPagto UtilizaAprovacaoPagamento = CtPagarUtlAprPagto_Nao;
    int BonificacaoCertificadora = 0;
    int BonificacaoCentroCusto = 0;
    int BonificacaoFaturaPrazo = 0;
    int BonificacaoContaCorrente = 0;
};

class TSysCfgGeralFinanceiroCtaPagarComissao : public TSysCfgAncestral {};

class TSysCfgGeralFinanceiro : public TSysCfgAncestral {
public:
    TSysCfgGeralFinanceiro();
    TSysCfgGeralFinanceiroCtaReceber *CtaReceber();
    TSysCfgGeralFinanceiroCtaPagar *CtaPagar();
    TSysCfgGeralFinanceiroCtaPagarComissao *CtaPagarComissao() { return FCtaPagarComissao.get(); }

private:
    std::unique_ptr<TSysCfgGeralFinanceiroCtaReceber> FCtaReceber;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagar> FCtaPagar;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagarComissao> FCtaPagarComissao;
};

class TSysCfgGeralModeloCodigoBarra : public TSysCfgAncestral {
public:
    QString Codigo;
    QString Valor;
    QString Peso;
};

class TSysCfgENolvex : public TSysCfgAncestral {
public:
    bool SiteUtiliza = false;
    int SiteTipoPedido = 0;
    int SiteTabelaPreco = 0;
    int SiteEmpresa = 0;
    int SiteEcommerce = 0;
    int SiteCodigoLojaVirtual = 0;
};

class TSysCfgPonto : public TSysCfgAncestral {
public:
    int DiaFechamento = 0;
    QTime InicioAdicionalNoturno;
    QTime FimAdicionalNoturno;
    double FatorExtraNoturno = 0;
    quint8 RubricaTempoTrabalhadoTipo = 0; // TDominioRubricaTipo
    QString RubricaTempoTrabalhado;
    QString RubricaHorasFaltas;
    QString RubricaHoraExtra1;
    QString RubricaHoraExtra2;
    quint8 DataCompetenciaTipo = 0; // TDominioDataCompetencia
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

class TSysCfgMobile : public TSysCfgAncestral {
public:
    bool UtilizaMobile = false;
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

class TSysCfgModuloComodato : public TSysCfgAncestral {
public:
    int FK_TipoPed_Remessa_EP = 0;
    int FK_TipoPed_Dev_Simb_EP = 0;
    int FK_TipoPed_Dev_Simb_ET = 0;
    int FK_TipoPed_Venda_EP = 0;
    quint8 GerarPedidoAberto = 0; // TComodatoGerarPedidoAberto
};

class TSysCfgModulos : public TSysCfgAncestral {
public:
    TSysCfgModulos();
    TSysCfgModuloComodato *Comodato() { return FComodato.get(); }

private:
    std::unique_ptr<TSysCfgModuloComodato> FComodato;
};

class TSysCfgGeral : public TSysCfgAncestral {
public:
    TSysCfgGeral();

    TSysCfgGeralDefault *CfgDefault() { return FCfgDefault.get(); }
    TSysCfgGeralFiscal *Fiscal();
    TSysCfgGeralVenda *Venda();
    TSysCfgGeralCompra *Compra();
    TSysCfgGeralFinanceiro *Financeiro() { return FFinanceiro.get(); }
    TSysCfgGeralModeloCodigoBarra *ModeloCB();
    TSysCfgENolvex *ENolvex();
    TSysCfgPonto *Ponto();
    TSysCfgConsignacao *Consignacao();
    TSysCfgGeralEncomenda *Encomenda();
    TSysCfgMobile *Mobile();
    TSysCfgOrdemProducao *OrdemProducao();
    TSysCfgSistemaFlex *SistemaFlex();
    TSysCfgOS *OS();
    TSysCfgGeralAutoAtendimento *AutoAtendimento();
    TSysCfgModulos *Modulos();

    // The next read of AutoAtendimento loads it again.
    void RecarregarAutoAtendimento() { FAutoAtendimento->Loaded = false; }

    TControlaEmpresaPadrao ControleEmpresaPadrao = TCtlEmp_Parametros;
    bool MultiEmpresa = false;
    bool ChinesModulo = false;
    bool PermiteCnpjCpfDuplicado = false;
    bool ProdutoReferenciaUtiliza = false;
    bool DepartamentoUtiliza = false;
    bool ProdutoSimilarUtiliza = false;
    bool UtilizaFarmacia = false;
    bool UtilizaRestaurante = false;
    bool CopiaAutomaticoEndNF = false;
    int CIEmpresaID = 0;
    TTipoTrocaPDV TrocaCompleta = TTpTrcPDV_Completa;
    bool HorarioVerao = false;
    bool ControlaPagamentoCadastro = false;
    bool CalculaEstoqueOS = false;
    int CheckListObrigatorioOS = 0;
    TDigitaCodigo DigitaCodigo = TDigitaCodigo(0);
    TModeloEncomenda ModeloEncomenda = TMdEnc_Simplificado;
    bool DigitaCodigoDescricao = false;
    TPdv_CadCliente Pdv_CadCliente = TPDVCdClnt_Completo;
    TProdutoGradeTipo ProdutoGradeTipo = TPrgTp_Completo;
    TProdutoGradeImagem GradeInsereImagemPor = TPrgImg_Cor;
    TProdutoGradeENolvex GradeInsereeNolvexPor = TPrgENl_Grade;
    TProdutoGradePeso GradeInserePesoPor = TPrgPs_Grade;
    TProdutoGradeExibirEstoque GradeExibirEstoque = TPrgEE_Sim;
    TTypeDescontoAutomatico TipoDescontoAutomatico = TpDescAut_Grade;
    bool AjusteAutomatico = false;
    bool HabilitaQtde = false;
    TControleUsuario LoginTipoPadrao = TCtrlUsu_LoginSenha;
    int ConsultaAutomaticaCNPJ = 0;
    TControlaItens ControleItens = TCI_Nenhum;
    bool FidelidadeUtiliza = false;
    bool CodigoMenuUtiliza = false;
    TUtilizaAprovacaoCliente UtilizaAprovacaoCliente = TUtlAprCl_Nao;
    TAprovacaoClienteAutomaticaPDV AprovacaoAutomaticaClientePDV = TAprvClntAtmtcPdv_Sim;
    double PercentualDescontoAnual = 0;
    bool UtilizaTraducao = false;
    quint8 ValidaGtin = 0;    // TGtinProdutoPrioridade
    quint8 InsereDadosCCG = 0; // TGtinProdutoIncluir

private:
    std::unique_ptr<TSysCfgGeralDefault> FCfgDefault;
    std::unique_ptr<TSysCfgGeralFiscal> FFiscal;
    std::unique_ptr<TSysCfgGeralVenda> FVenda;
    std::unique_ptr<TSysCfgGeralCompra> FCompra;
    std::unique_ptr<TSysCfgGeralFinanceiro> FFinanceiro;
    std::unique_ptr<TSysCfgGeralModeloCodigoBarra> FModeloCB;
    std::unique_ptr<TSysCfgENolvex> FENolvex;
    std::unique_ptr<TSysCfgPonto> FPonto;
    std::unique_ptr<TSysCfgConsignacao> FConsignacao;
    std::unique_ptr<TSysCfgGeralEncomenda> FEncomenda;
    std::unique_ptr<TSysCfgMobile> FMobile;
    std::unique_ptr<TSysCfgOrdemProducao> FOrdemProducao;
    std::unique_ptr<TSysCfgSistemaFlex> FSistemaFlex;
    std::unique_ptr<TSysCfgOS> FOS;
    std::unique_ptr<TSysCfgGeralAutoAtendimento> FAutoAtendimento;
    std::unique_ptr<TSysCfgModulos> FModulos;
};

// ---------------------------------------------------------------------------
// Company groups

class TSysCfgEmpresaVenda : public TSysCfgAncestralLista {
public:
    int PedidoQtdeMaxItens = 0;
    TTravaVendaEstoque VendaSemEstoque = TTravaVendaEstoque(0);
    TControleProcessoVenda ControlaProcessoVenda = TCtrlPrVn_Nao;
    bool PermiteImprPed = false;
    std::vector<TPedidoDesconto_MultiProd_Main> Descontos;
};

class TSysCfgEmpresaCompra : public TSysCfgAncestralLista {};

class TSysCfgEmpresaFiscalNotaFiscal : public TSysCfgAncestralLista {
public:
    QString Serie;
    int LayoutId = 0;
    int MercadoriaQtdeMax = 0;
    int ServicoQtdeMax = 0;
    quint8 EnderecoEntrega = 0; // TNfeEnderecoEntrega
    quint8 QuebraNotaAuto = 0;  // TNFEParImpQuebraNotaAuto
};

class TSysCfgEmpresaFiscalSAT : public TSysCfgAncestralLista {
public:
    QString ChaveAutorizacao;
    quint8 ModeloLayout = 0; // TSatModeloLayout
};

class TSysCfgEmpresaFiscalNFe : public TSysCfgAncestralLista {
public:
    quint8 DanfeFormato = 0; // TNFEParImpFormatoDanfe, 255 when unset
    QString RepositorioDiretorio;
    quint8 Ambiente = 0; // TNFEParImpIndentAmbiente, 255 when unset
    QString LogotipoPath;
    int EmailEnvioId = 0;
    quint8 FormaEmissaoPadrao = 0; // TNFEFormaEmissao
    quint8 ProdutoCodigo = 0;      // TNFEProdutoCodigo
    bool PedidoNumeroImprimir = false;
    bool UtilizaGNREOnline = false;
    bool UtilizaGNREOnlineDifal = false;
    bool UtilizaGNREOnlineFCP = false;
    quint8 GNRELayout = 0; // TGnreLayout
    quint8 NFeVersao = 0;  // TNfeLayoutVersao
    bool ImprimeDanfeImp = false;
    quint8 ModeloLayoutDanfe = 0; // TModeloLayoutDanfe
    quint8 FinalidadePadrao = 0;  // TFinalidadePadrao
    quint8 PresencaPadrao = 0;    // TIndicaoPresencaPadrao
    QString CodigoCSRT;
    quint8 DuimpTipo = 0; // TDuimpAutenticarTipo
    QString DuimpClientId;
    QString DuimpClientSecret;
};

class TSysCfgEmpresaFiscalNFCe : public TSysCfgAncestralLista {
public:
    quint8 DanfeFormato = 0; // TNFCE_ModeloDanfe
    QString IdentificacaoCSC;
    QString IdToken;
    quint8 NFCeVersao = 0;     // TNFCeLayoutVersao
    quint8 PresencaPadrao = 0; // TIndicaoPresencaPadrao
    QString RepositorioDiretorio;
    quint8 Ambiente = 0; // TNFEParImpIndentAmbiente, 255 when unset
    int EmailEnvioId = 0;
    quint8 FormaEmissaoPadrao = 0; // TNFEFormaEmissao
    QString ImprimeDescontoItem;
};

class TSysCfgEmpresaFiscalServico : public TSysCfgAncestralLista {
public:
    int TipoPedidoID = 0;
    quint8 TipoEnvioNFSE = 0; // TNFSE_TipoEnvio
};

class TSysCfgEmpresaFiscalMDFe : public TSysCfgAncestralLista {
public:
    QString RepositorioDiretorio;
    int EmailEnvioId = 0;
    quint8 TipoEmitente = 0;       // TMDFEEmitentePadrao
    quint8 TipoTransportador = 0;  // TMDFETransportadorPadrao
    quint8 Ambiente = 0;           // TMDFEParImpIndentAmbiente
    quint8 MDFeVersao = 0;         // TMDFELayout
    quint8 DAMDFEFormato = 0;      // TMDFEParImpFormatoDAMDFE
    quint8 FormaEmissaoPadrao = 0; // TMDFEFormaEmissao
};

class TSysCfgEmpresaSPED : public TSysCfgAncestralLista {
public:
    quint8 IndSituacaoEspecial = 0;       // TIndSituacaoEspecial
    quint8 IndNaturezaPessoaJuridica = 0; // TIndNaturezaPessJuridica
    TCadFiscalTipoAtividade TipoAtividade = TCadFiscalTipoAtividade(0);
    quint8 PeriodoApuracaoIPI = 0; // TPeriodo_ApuracaoIPI
    TCadFiscalPerfil Perfil = CadFsPerfil_A;
    quint8 TipoCodigoProduto = 0; // TCodigoProdutoSPED
    QString GuiaCodigoReceita;
    QString ContaContabilInventario;
};

class TSysCfgEmpresaSPEDPC : public TSysCfgAncestralLista {
public:
    quint8 IndIncidenciaTributaria = 0;         // TIncidencia_Tributaria
    quint8 IndMetodoApropriacaoCredito = 0;     // TMetodo_Creditos
    quint8 IndTipoContribuicaoApurada = 0;      // TTipo_Contrib
    quint8 IndCriterioEscrituracaoApuracao = 0; // TRegime_Escrit_Apuracao
};

class TSysCfgEmpresaFiscal : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaFiscal();
    TSysCfgEmpresaFiscalNotaFiscal *NotaFiscal();
    TSysCfgEmpresaFiscalSAT *SAT();
    TSysCfgEmpresaFiscalNFe *NFe();
    TSysCfgEmpresaFiscalNFCe *NFCe();
    TSysCfgEmpresaFiscalServico *NFSE();
    TSysCfgEmpresaSPED *SPED();
    TSysCfgEmpresaSPEDPC *SPEDPC();
    TSysCfgEmpresaFiscalMDFe *MDFe();

    int ContabilistaId = 0;
    int ProdutoGrupoFiscal = 0;
    int EmpresaFatura = 0;
    bool IncentivadorCultural = false;
    std::unique_ptr<QImage> LogoFiscal; // none when the column is null
    QString NFPUsername;
    QString NFPPassword;
    int NFPUserType = 0;

private:
    std::unique_ptr<TSysCfgEmpresaFiscalNotaFiscal> FNotaFiscal;
    std::unique_ptr<TSysCfgEmpresaFiscalSAT> FSAT;
    std::unique_ptr<TSysCfgEmpresaFiscalNFe> FNFe;
    std::unique_ptr<TSysCfgEmpresaFiscalNFCe> FNFCe;
    std::unique_ptr<TSysCfgEmpresaFiscalServico> FNFSE;
    std::unique_ptr<TSysCfgEmpresaSPED> FSPED;
    std::unique_ptr<TSysCfgEmpresaSPEDPC> FSPEDPC;
    std::unique_ptr<TSysCfgEmpresaFiscalMDFe> FMDFe;
};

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

class TSysCfgEmpresaIFood : public TSysCfgAncestralLista {
public:
    QString RestauranteUUID;
    int MaximoSaboresPizza = 0;
    int TipoPagamento = 0;
    quint8 ModoIntegracaoProd = 0; // TIFoodIntegracaoProdutoTipo
    int ProdutoPadrao = 0;
    quint8 TipoCategoria = 0; // TIFoodCategoriaTipo
    quint8 TaxaIfoodTipo = 0; // TIfoodTaxaIfood
};

class TSysCfgEmpresaSiteMercado : public TSysCfgAncestralLista {
public:
    bool Utiliza = false;
    QString LojaID;
    QString Usuario;
    QString Senha;
    int TabelaPreco = 0;
    int TabelaPrecoAtac = 0;
    int TipoPedido = 0;
    int UsuarioPadrao = 0;
    int Situacao = 0;
};

class TSysCfgEmpresaWhatsApp : public TSysCfgAncestralLista {
public:
    int Configuracao = 0;
    int TemplateNFCe = 0;
    int TemplateSAT = 0;
    int TemplateMFE = 0;
    int TemplatePS = 0;
    int TemplateFatura = 0;
    int EmailConfig = 0;
};

class TSysCfgEmpresaFrete : public TSysCfgAncestralLista {
public:
    quint8 TipoConsulta = 0;         // TFreteTipoConsulta
    quint8 Simulacao = 0;            // TFreteSimulacao
    quint8 Geracao = 0;              // TFreteGeracao
    quint8 FinalizaComSimulacao = 0; // TFreteFinalizaComSimulacao
    quint8 InserirTransportadora = 0; // TFreteInsereTransportadora
};

// What the three carrier nodes share.
class TSysCfgEmpresaFreteTransportador : public TSysCfgAncestralLista {
public:
    int ID = 0;
    int FkEmpConfig = 0;
    quint8 Tipo = 0;   // TFreteTipo
    quint8 Status = 0; // TFreteStatus
    QString Usuario;
};

class TSysCfgEmpresaFreteSigep : public TSysCfgEmpresaFreteTransportador {
public:
    QString Senha;
    TImpressaoModeloFrete TipoImpressao = TImpTpFrt_Fixo_10_10;
    int DinamicoID = 0;
    quint8 DeclaraConteudo = 0; // TFreteDeclaracaoConteudo
};

class TSysCfgEmpresaFreteIntelipost : public TSysCfgEmpresaFreteTransportador {
public:
    QString Senha;
    QString API_KEY;
    double ValorAdicional = 0;
    int DiaAdicional = 0;
};

class TSysCfgEmpresaFreteDLog : public TSysCfgEmpresaFreteTransportador {
public:
    int CliCod = 0;
    QString Token;
    quint8 Ambiente = 0; // TFreteAmbiente
};

class TSysCfgEmpresaMensalidade : public TSysCfgAncestralLista {
public:
    bool GerarNFSE = false;
    bool GerarBoleto = false;
    bool GerarPedido = false;
    bool EnviarEmail = false;
    int ConfigEmail = 0;
    bool EnviarFatura = false;
    int LayoutFatura = 0;
};

class TSysCfgEmpresaAutXML : public TSysCfgAncestralLista {
public:
    QStringList AutXmlList;
};

// ---------------------------------------------------------------------------
// Company print settings: one sub-node per document kind.

struct TSysCfgEmpresaImpressaoVenda : TSysCfgAncestralLista {
    TImpressaoModeloVenda TipoImpressao = TImpressaoModeloVenda(0);
    int Modelo = 0, DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};
struct TSysCfgEmpresaImpressaoCompra : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoEntrega : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};
struct TSysCfgEmpresaImpressaoMinuta : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoRepresentacao : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoDuplicata : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};
struct TSysCfgEmpresaImpressaoValeTroca : TSysCfgAncestralLista {
    TImpressaoModeloTrocas TipoImpressao = TImpTpTrc_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutMini = 0;
};
struct TSysCfgEmpresaImpressaoOrdemProducao : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoOrcamento : TSysCfgAncestralLista {
    TImpressaoOrcamentoModeloTipo TipoImpressao = TImpOrcmntTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoConferencia : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};
struct TSysCfgEmpresaImpressaoEncomenda : TSysCfgAncestralLista {
    TImpressaoModeloEncomendaTipo TipoImpressao = TImpTpEn_Dinamico;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};
struct TSysCfgEmpresaImpressaoDocumentoAuxiliar : TSysCfgAncestralLista {
    TImpressaoModeloDocumentoAuxiliarTipo TipoImpressao = TImpTpDa_Dinamico;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};
struct TSysCfgEmpresaImpressaoAjuste : TSysCfgAncestralLista {
    TImpressaoModeloAjusteTipo TipoImpressao = TImpTpAjst_Dinamico;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};
struct TSysCfgEmpresaImpressaoCobrancaEletronica : TSysCfgAncestralLista {
    TImpressaoModeloCobrancaEletronicaTipo TipoImpressao = TImpCbEl_Dinamico;
    TImpressaoModeloCobrancaEletronicaAgrupamento Agrupamento = TImpCbElAgr_Parcela;
    int LayoutCobrancaID = 0, LayoutVencimentoID = 0, LayoutAmbosID = 0, LayoutCompraID = 0, LayoutPagamentoID = 0;
    int LayoutHTMLCobrancaID = 0, LayoutHTMLVencimentoID = 0, LayoutHTMLAmbosID = 0, LayoutHTMLCompraID = 0,
        LayoutHTMLPagamentoID = 0;
};
struct TSysCfgEmpresaImpressaoConfirmacaoPagamento : TSysCfgAncestralLista {
    int EMailID = 0, LayoutHtmlID = 0;
};
struct TSysCfgEmpresaImpressaoOrdemServico : TSysCfgAncestralLista {
    tOrdemServicoImpressao TipoImpressao = tOrSvImprss_Layout;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};
struct TSysCfgEmpresaImpressaoOrdemServicoAdicional : TSysCfgAncestralLista {
    tOrdemServicoAdicImpressao TipoImpressao = tOrSvAdImprss_Dinamico;
    int DinamicoID = 0, LayoutMini = 0;
};
struct TSysCfgEmpresaImpressaoRemessa : TSysCfgAncestralLista {
    TImpressaoModeloRemessaTipo TipoImpressao = TImpressaoModeloRemessaTipo(0);
    int LayoutMini = 0, DinamicoID = 0, LayoutID = 0, Fixo = 0;
};
struct TSysCfgEmpresaImpressaoCarne : TSysCfgAncestralLista {
    TImpressaoModeloCarne TipoImpressao = TImpTpCrn_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoListaEscolar : TSysCfgAncestralLista {
    TImpressaoModeloLista TipoImpressao = TImpTpLst_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};
struct TSysCfgEmpresaImpressaoListaCasamento : TSysCfgAncestralLista {
    TImpressaoModeloLista TipoImpressao = TImpTpLst_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};
struct TSysCfgEmpresaImpressaoCompraDevolucao : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoDevolucaoVenda : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoCozinha : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    TSimNaoEnumerado UtilizaImpPrato = tNaoEnumerado;
    int DinamicoID = 0, DinamicoCancID = 0, LayoutID = 0;
};
struct TSysCfgEmpresaImpressaoConsignacaoMovimento : TSysCfgAncestralLista {
    int DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoFrete : TSysCfgAncestralLista {
    int DinamicoSCID = 0;
};
struct TSysCfgEmpresaImpressaoComodato : TSysCfgAncestralLista {
    int DinamicoPJID = 0, DinamicoPFID = 0;
};
struct TSysCfgEmpresaImpressaoEtiquetaDanfe : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoCatalogo : TSysCfgAncestralLista {
    TImpressaoModeloCatalogo TipoImpressao = TImpTpCtlg_Fixo;
    int Modelo = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoConferenciaPedido : TSysCfgAncestralLista {
    int ModeloSimplificado = 0, DinamicoID = 0;
};
struct TSysCfgEmpresaImpressaoTemplateEmail : TSysCfgAncestralLista {
    int NFe = 0, NFe_Boleto = 0;
};

class TSysCfgEmpresaImpressao : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaImpressaoVenda Venda;
    TSysCfgEmpresaImpressaoCompra Compra;
    TSysCfgEmpresaImpressaoEntrega Entrega;
    TSysCfgEmpresaImpressaoMinuta MinutaDespacho;
    TSysCfgEmpresaImpressaoRepresentacao RepresentacaoFornecedor;
    TSysCfgEmpresaImpressaoDuplicata Duplicata;
    TSysCfgEmpresaImpressaoValeTroca ValeTroca;
    TSysCfgEmpresaImpressaoOrdemProducao OrdemProducao;
    TSysCfgEmpresaImpressaoOrcamento Orcamento;
    TSysCfgEmpresaImpressaoConferencia Conferencia;
    TSysCfgEmpresaImpressaoEncomenda Encomenda;
    TSysCfgEmpresaImpressaoDocumentoAuxiliar DocumentoAuxiliar;
    TSysCfgEmpresaImpressaoAjuste Ajuste;
    TSysCfgEmpresaImpressaoCobrancaEletronica CobrancaEletronica;
    TSysCfgEmpresaImpressaoConfirmacaoPagamento ConfirmacaoPagamento;
    TSysCfgEmpresaImpressaoOrdemServico OrdemServico;
    TSysCfgEmpresaImpressaoOrdemServicoAdicional OrdemServicoAdicional;
    TSysCfgEmpresaImpressaoRemessa Remessa;
    TSysCfgEmpresaImpressaoCarne Carne;
    TSysCfgEmpresaImpressaoListaEscolar ListaEscolar;
    TSysCfgEmpresaImpressaoListaCasamento ListaCasamento;
    TSysCfgEmpresaImpressaoCompraDevolucao CompraDevolucao;
    TSysCfgEmpresaImpressaoDevolucaoVenda DevolucaoVenda;
    TSysCfgEmpresaImpressaoCozinha Cozinha;
    TSysCfgEmpresaImpressaoConsignacaoMovimento ConsignacaoMovimento;
    TSysCfgEmpresaImpressaoFrete Frete;
    TSysCfgEmpresaImpressaoComodato Comodato;
    TSysCfgEmpresaImpressaoEtiquetaDanfe EtiquetaDanfeSimpl;
    TSysCfgEmpresaImpressaoCatalogo Catalogo;
    TSysCfgEmpresaImpressaoConferenciaPedido ConferenciaPedido;
    TSysCfgEmpresaImpressaoTemplateEmail TemplateEmail;
};

class TSysCfgEmpresa : public TSysCfgAncestralLista {
public:
    explicit TSysCfgEmpresa(int pEmpresaId);

    TSysCfgEmpresaVenda *Venda();
    TSysCfgEmpresaCompra *Compra() { return FCompra.get(); }
    TSysCfgEmpresaFiscal *Fiscal();
    TSysCfgEmpresaImpressao *Impressao();
    TSysCfgEmpresaEstoque *Estoque();
    TSysCfgEmpresaProcessoVenda *ProcessoVenda();
    TSysCfgEmpresaIFood *IFood();
    TSysCfgEmpresaSiteMercado *SiteMercado();
    TSysCfgEmpresaWhatsApp *WhatsApp();
    TSysCfgEmpresaFreteSigep *FreteSigep();
    TSysCfgEmpresaFreteIntelipost *FreteIntelipost();
    TSysCfgEmpresaFreteDLog *FreteDLog();
    TSysCfgEmpresaMensalidade *Mensalidade();
    TSysCfgEmpresaAutXML *AutXML();
    TSysCfgEmpresaFrete *Frete();

    int EmpresaId = 0;
    QString RazaoSocial;
    QString Fantasia;
    QString EMail;
    std::set<TEmpresaRamoAtividade> RamoAtividade;
    QString UF;
    int CodigoMunicipio = 0;
    QString CNPJ;
    QString IE;
    quint8 RegimeApuracaoICMS = 0; // TCadRegimeApuracaoICMS, 255 when unset
    quint8 CRT = 0;                // TTrbtCRT, 255 when unset
    quint8 RegimeISS = 0;          // TRegimeTributario_ISSQN
    QString SuframaInscricao;
    QString MunicipioInscricao;
    quint8 NfseRegimeEspecial = 0; // TNfseRegimeEspecial
    TSimNao IncentivadorCultural = tSim;
    TModeloLayoutPDV LayoutPDV = TML_PDV_Classico;
    bool LayoutUsaTouch = false;
    bool ForcarTemaParametros = false;
    bool ValidarComanda = false;

private:
    template <class N>
    N *Grupo(const std::unique_ptr<N> &pNo);

    std::unique_ptr<TSysCfgEmpresaVenda> FVenda;
    std::unique_ptr<TSysCfgEmpresaCompra> FCompra;
    std::unique_ptr<TSysCfgEmpresaFiscal> FFiscal;
    std::unique_ptr<TSysCfgEmpresaImpressao> FImpressao;
    std::unique_ptr<TSysCfgEmpresaEstoque> FEstoque;
    std::unique_ptr<TSysCfgEmpresaProcessoVenda> FProcessoVenda;
    std::unique_ptr<TSysCfgEmpresaIFood> FIFood;
    std::unique_ptr<TSysCfgEmpresaSiteMercado> FSiteMercado;
    std::unique_ptr<TSysCfgEmpresaWhatsApp> FWhatsApp;
    std::unique_ptr<TSysCfgEmpresaFreteSigep> FFreteSigep;
    std::unique_ptr<TSysCfgEmpresaFreteIntelipost> FFreteIntelipost;
    std::unique_ptr<TSysCfgEmpresaFreteDLog> FFreteDLog;
    std::unique_ptr<TSysCfgEmpresaMensalidade> FMensalidade;
    std::unique_ptr<TSysCfgEmpresaAutXML> FAutXML;
    std::unique_ptr<TSysCfgEmpresaFrete> FFrete;
};

// ---------------------------------------------------------------------------
// Order types, sales-value rules, users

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

class TSysCfgUsuarios : public TSysCfgAncestralLista {
public:
    int UsuarioId = 0;
    TUsuarioTipo UsuarioTipo = UsTp_Usuario;
    // Keyed by the module name in upper case.
    std::map<QString, TRecPermissoes> PermissaoLista;
};

// ---------------------------------------------------------------------------
// Root

class TSysCfg {
public:
    TSysCfg();
    ~TSysCfg();
    TSysCfg(const TSysCfg &) = delete;
    TSysCfg &operator=(const TSysCfg &) = delete;

    TSysCfgGeral *Geral() { return FGeral.get(); }

    // The node of the id, created (empty, without callbacks) on a miss.
    TSysCfgEmpresa *Empresa(int pEmpresaId);
    TSysCfgTipoPedido *TipoPedido(int pTipoPedidoId);
    TSysCfgValorVenda *ValorVendaAtualiza(int pParametroValorVendaID);
    // The user node, loaded through onLoadUsuario.
    TSysCfgUsuarios *Usuario(int pUsuarioId);
    // The first listed order type of the kind; raises TExceptionValidacao
    // "Não foi localizado tipo de pedido para: " + the kind's text.
    TSysCfgTipoPedido *TipoPedidoFindFirst(TTipoPedidoTipo pTipoPedidoTipo);

    const std::vector<std::unique_ptr<TSysCfgEmpresa>> &EmpresasList() const { return FEmpresas; }
    const std::vector<std::unique_ptr<TSysCfgTipoPedido>> &TipoPedidos() const { return FTipoPedidos; }
    const std::vector<std::unique_ptr<TSysCfgValorVenda>> &ValorVendaList() const { return FValorVendaList; }
    const std::vector<std::unique_ptr<TSysCfgUsuarios>> &UsuarioList() const { return FUsuarioList; }

    bool Carregado = false;
    TSysCfgAncestralLista::TLoadProcedureLista onLoadUsuario;

private:
    std::vector<std::unique_ptr<TSysCfgEmpresa>> FEmpresas;
    std::vector<std::unique_ptr<TSysCfgTipoPedido>> FTipoPedidos;
    std::vector<std::unique_ptr<TSysCfgValorVenda>> FValorVendaList;
    std::vector<std::unique_ptr<TSysCfgUsuarios>> FUsuarioList;
    std::unique_ptr<TSysCfgGeral> FGeral;
};
