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

#include "common/TipoComumCadastro.h"
#include "common/TipoComumSistema.h"
#include "common/TipoComumVendas.h"
#include "config/SysCfgFinanceiro.h"
#include "config/SysCfgFiscal.h"
#include "config/SysCfgImpressao.h"
#include "config/SysCfgIntegracao.h"
#include "config/SysCfgNo.h"
#include "config/SysCfgSistema.h"
#include "config/SysCfgVenda.h"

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
