#pragma once
// Shared types of the whole system: the enumerations stored as ordinals in
// database columns, the records and interfaces several subsystems exchange,
// and the standard shortcut keys.
//
// The ordinal of every value is part of the data format: a value keeps its
// number for ever and new values are only appended. Every value is numbered
// explicitly so that a reordering shows in review.

#include "common/Exceptions.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// whether a product is plain or has a size/colour grid
enum TTipoProduto : int { TpProd_Produto = 0, TpProd_ProdutoGrade = 1 };

// kind of a party registration (company, customer, supplier, carrier, accountant, salesperson, employee, representative)
enum TTipoCadastro : int {
    TpCad_Empresa = 0,
    TpCad_Cliente = 1,
    TpCad_Fornecedor = 2,
    TpCad_Transportadora = 3,
    TpCad_Contabilidade = 4,
    TpCad_Vendedor = 5,
    TpCad_Funcionario = 6,
    TpCad_Representante = 7,
};

// lookup kinds of the lookup catalogue
enum TTipoLookup : int {
    TpLk_Generico = 0,
    TpLk_NotaFiscal = 1,
    TpLk_Empresa = 2,
    TpLk_Cliente = 3,
    TpLk_Fornecedor = 4,
    TpLk_Transportadora = 5,
    TpLk_Contabilidade = 6,
    TpLk_Vendedor = 7,
    TpLk_LayoutNotaFiscal = 8,
    TpLk_LayoutPedido = 9,
    TpLk_LayoutMiniImpressora = 10,
    TpLk_LayoutAutenticacao = 11,
    TpLk_LayoutDuplicata = 12,
    TpLk_LayoutPacoteEntregaRecibo = 13,
    TpLk_LayoutPedidoEntrega = 14,
    TpLk_LayoutPedidoConferencia = 15,
    TpLk_LayoutEtiqueta = 16,
    TpLk_LayoutEtiquetaNFE = 17,
    TpLk_LayoutMovimentacaoCaixa = 18,
    TpLk_LayoutSangriaSuprimento = 19,
    TpLk_LayoutProcessoVendaSeparacao = 20,
    TpLk_LayoutProcessoVendaConfDevolucao = 21,
    TpLk_LayoutOrdemServico = 22,
    TpLk_LayoutNolvexMobile = 23,
    TpLk_LayoutListaEscolar = 24,
    TpLk_LayoutListaCasamento = 25,
    TpLk_LayoutMiniImpressoraOS = 26,
    TpLk_LayoutFrete = 27,
    TpLk_LayoutDevolucaoCompra = 28,
    TpLk_LayoutMovimentacaoCaixaMobile = 29,
    TpLk_LayoutKiosk = 30,
    TpLk_CentroCusto = 31,
    TpLk_Funcionario = 32,
    TpLk_Servico = 33,
    TpLk_NotaServico = 34,
    TpLk_Representante = 35,
    TpLk_ServicoLista = 36,
    TpLk_Sistema = 37,
    TpLK_PedidoCadastro = 38,
    TpLk_LayoutComandas = 39,
    TpLk_Colaborador = 40,
    TpLk_MateraConta = 41,
    TpLk_ContaReceber = 42,
    TpLk_ContaPagar = 43,
    TpLk_MateraTaxa = 44,
};

// kind of a message shown to the user
enum TMensageTipo : int { MsgTp_Erro = 0, MsgTp_Aviso = 1, MsgTp_Sucesso = 2 };

// cost centre mandatory on payables ("CTA_PAGAR_CC_OBRIGATORIO")
enum TContaPagarCentroCustoObrig : int { CtPagarCCOb_Nao = 0, CtPagarCCOb_Sim = 1 };

// payment approval used on payables ("CTA_PAGAR_UT_APROVACAO")
enum TContaPagarUtilizaAprovacaoPagto : int { CtPagarUtlAprPagto_Nao = 0, CtPagarUtlAprPagto_Sim = 1 };

// cost centre mandatory on receivables ("CTA_RECEBER_CC_OBRIGATORIO")
enum TContaReceberCentroCustoObrig : int { CtReceberCCOb_Nao = 0, CtReceberCCOb_Sim = 1 };

// how products are searched
enum TPesquisaProduto : int {
    PsqProd_CodigoBarraReferencia = 0,
    PsqProd_CodigoBarra = 1,
    PsqProd_Referencia = 2,
    PsqProd_IDProduto = 3,
};

// time after which an idle order is cancelled
enum TTempoCancelamentoPedidoOcioso : int {
    TmpCnclPedOcs_60Segundos = 0,
    TmpCnclPedOcs_120Segundos = 1,
    TmpCnclPedOcs_180Segundos = 2,
};

// print-layout generation: legacy (font size not respected) or new (font size respected)
enum TTipoLayOut : int { TpLyt_Legado = 0, TpLyt_Novo = 1 };

// report export formats
enum TExportarRel : int {
    ExpRel_Pdf = 0,
    ExpRel_Word = 1,
    ExpRel_ExcelData = 2,
    ExpRel_RTF = 3,
    ExpRel_Html = 4,
    ExpRel_BMP = 5,
    ExpRel_Text = 6,
    ExpRel_Excel = 7,
};

// how a form is shown
enum TFormShow : int { FSw_Normal = 0, FSw_Modal = 1, FSw_MdiChild = 2 };

// operation on the progress dialog
enum TProgressOperacao : int { ProgressOp_Atualizar = 0, ProgressOp_Show = 1, ProgressOp_Hide = 2 };

// navigation model (tabs or list)
enum TNavegacao : int { TNav_Aba = 0, TNav_Lista = 1 };

// visual theme family
enum TSysTheme : int {
    TSysTheme_Padrao = 0,
    TSysTheme_Avancado = 1,
    TSysTheme_AlphaControls = 2,
    TSysTheme_Dashboard2 = 3,
};

// theme of the self-service screens
enum TTemaAutoAtendimento : int { TTMT_Azul = 0, TTMT_Vermelho = 1, TTMT_Preto = 2 };

// notice kind of a product wish list
enum TCadProdDesejoAviso : int {
    TCdPrdDsjAv_NaoAvisado = 0,
    TCdPrdDsjAv_AvisadoEmail = 1,
    TCdPrdDsjAv_AvisadoTelefone = 2,
};

// kind of data entry
enum TTipoDigitacao : int { TpDg_Automatico = 0, TpDg_Manual = 1 };

// kind of a module registry entry
enum TTipoModulo : int { TpMdl_Sistema = 0, TpMdl_AcessoTela = 1, TpMdl_Funcao = 2, TpMdl_Tablet = 3, TpMdl_Kiosk = 4 };

// group of a module registry entry
enum TTipoModuloGrupo : int {
    TpMdlGrp_Cadastro = 0,
    TpMdlGrp_Consulta = 1,
    TpMdlGrp_Impresso = 2,
    TpMdlGrp_Etiqueta = 3,
    TpMdlGrp_Relatorio = 4,
    TpMdlGrp_Configuracao = 5,
    TpMdlGrp_Movimentacao = 6,
    TpMdlGrp_Outro = 7,
    TpMdlGrp_Categoria = 8,
    TpMdlGrp_Manutencao = 9,
};

// subgroup of a module registry entry
enum TTipoModuloSubGrupo : int {
    TpMdlSbGrp_Cadastro = 0,
    TpMdlSbGrp_Fiscal = 1,
    TpMdlSbGrp_Financeiro = 2,
    TpMdlSbGrp_Estoque = 3,
    TpMdlSbGrp_Vendas = 4,
    TpMdlSbGrp_Restaurante = 5,
    TpMdlSbGrp_Medicamento = 6,
    TpMdlSbGrp_Outro = 7,
    TpMdlSbGrp_Basico = 8,
    TpMdlSbGrp_RH = 9,
    TpMdlSbGrp_Adicionais = 10,
    TpMdlSbGrp_Empresa = 11,
    TpMdlSbGrp_Funcionario = 12,
    TpMdlSbGrp_Geral = 13,
};

// permission kinds a module supports
enum TTipoModuloPermissao : int {
    PrmssMdl_Acesso = 0,
    PrmssMdl_Acesso_Novo_Editar_Excluir = 1,
    PrmssMdl_Acesso_Novo_Editar = 2,
    PrmssMdl_Acesso_Editar_Excluir = 3,
    PrmssMdl_Acesso_Novo = 4,
    PrmssMdl_Acesso_Editar = 5,
    PrmssMdl_Acesso_Novo_Excluir = 6,
};

// permission kinds checked per module
enum TPermissaoTipo : int { TPrmssTp_Acesso = 0, TPrmssTp_Novo = 1, TPrmssTp_Editar = 2, TPrmssTp_Excluir = 3 };

// text match kind (contains, equal, starts with, ends with)
enum TStringFiltro : int { Contem = 0, IgualA = 1, IniciaCom = 2, TerminaCom = 3 };

// comparison of the numeric and date WHERE builders of TPF_DataBase
enum TNumericoFiltro : int { Maior = 0, MaiorOuIgual = 1, Igual = 2, MenorOuIgual = 3, Menor = 4, Diferente = 5 };

// profit percentage formula, on cost or on price ("FORMULA_PERCENTUAL")
enum TPercentualTipo : int { PerTp_Normal = 0, PerTp_BaseadoPrecoVenda = 1 };

// how users log in (database user, user table, old user table, ...); the login of the system always uses 1
enum TLoginTipo : int {
    LgnBancoDados = 0,
    LgnTabela = 1,
    LgnTabelaAntiga = 2,
    LgnTabelaCatho = 3,
    LgnBancoDadosDireto = 4,
};

// login by user name or by code
enum TLoginTipoPass : int { TpPass_User = 0, TpPassCodigo = 1 };

// alignment: right, left, centred (in this order)
enum TAlinhamento : int { alnDireita = 0, alnEsquerda = 1, alnCentralizado = 2 };

// kind of telephone number
enum TTipoFone : int { TFnFoneFax = 0, TFnCelular = 1 };

// standard confirmation questions (delete, save, cancel, print ...)
enum TConfirmacaoMsg : int {
    CnfrmcMsgExcluir = 0,
    CnfrmcMsgGravar = 1,
    CnfrmcMsgGravarInclusao = 2,
    CnfrmcMsgGravarEdicao = 3,
    CnfrmcMsgCancelar = 4,
    CnfrmcMsgCancelarInclusao = 5,
    CnfrmcMsgCancelarEdicao = 6,
    CnfrmcMsgCancelamento = 7,
    CnfrmcMsgImprimir = 8,
};

// user or administrator
enum TUsuarioTipo : int { UsTp_Usuario = 0, UsTp_Administrador = 1 };

// value of one permission of a user (yes, no, ask login, not applicable)
enum TSysPermicao : int { SysPerc_Sim = 0, SysPerc_Nao = 1, SysPerc_Login = 2, SysPerc_NaoSeAplica = 3 };

// yes/no
enum TSimNao : int { tSim = 0, tNao = 1 };

// yes/no stored as an ordinal
enum TSimNaoEnumerado : int { tNaoEnumerado = 0, tSimEnumerado = 1 };

// print model kind (fixed, dynamic, layout)
enum TImpressaoModeloTipo : int { TImpTp_Fixo = 0, TImpTp_Dinamico = 1, TImpTp_Layout = 2 };

// print model of lists
enum TImpressaoModeloLista : int { TImpTpLst_Fixo = 0, TImpTpLst_Dinamico = 1, TImpTpLst_LayoutMini = 2 };

// print model of sales orders
enum TImpressaoModeloVenda : int {
    TImpTpVnd_Fixo = 0,
    TImpTpVnd_Dinamico = 1,
    TImpTpVnd_Layout = 2,
    TImpTpVnd_MiniImpressora = 3,
};

// print model of payment booklets
enum TImpressaoModeloCarne : int { TImpTpCrn_Fixo = 0, TImpTpCrn_Dinamico = 1 };

// print model of freight labels: fixed 10 x 10, fixed 10 x 15, dynamic
enum TImpressaoModeloFrete : int { TImpTpFrt_Fixo_10_10 = 0, TImpTpFrt_Fixo_10_15 = 1, TImpTpFrt_Dinamico = 2 };

// print model of product catalogues
enum TImpressaoModeloCatalogo : int { TImpTpCtlg_Fixo = 0, TImpTpCtlg_Dinamico = 1 };

// print model of orders on request
enum TImpressaoModeloEncomendaTipo : int { TImpTpEn_Dinamico = 0, TImpTpEn_Layout = 1 };

// print model of consignment shipments
enum TImpressaoModeloRemessaTipo : int {
    TImpTpRm_Dinamico = 0,
    TImpTpRm_Layout = 1,
    TImpTpRm_LayoutMini = 2,
    TImpTpRm_UsaPedidoVenda = 3,
    TImpTpRm_Fixo = 4,
};

// print model of stock adjustments
enum TImpressaoModeloAjusteTipo : int { TImpTpAjst_Dinamico = 0, TImpTpAjst_Layout = 1, TImpTpAjst_LayoutMini = 2 };

// print model of exchanges
enum TImpressaoModeloTrocas : int { TImpTpTrc_Fixo = 0, TImpTpTrc_Dinamico = 1, TImpTpTrc_LayoutMini = 2 };

// print of the picking step of the sales process
enum TImpressaoProcessoVendaSeparacaoTipo : int { TImpPrVndSep_Dinamico = 0, TImpPrVndSep_Layout = 1 };

// print of the conference and return step of the sales process
enum TImpressaoProcessoVendaConfDevolTipo : int { TImpPrVndConfDev_Dinamico = 0, TImpPrVndConfDev_Layout = 1 };

// print model of auxiliary documents
enum TImpressaoModeloDocumentoAuxiliarTipo : int { TImpTpDa_Dinamico = 0, TImpTpDa_Layout = 1, TImpTpDa_LayoutMini = 2 };

// print model of electronic collection
enum TImpressaoModeloCobrancaEletronicaTipo : int { TImpCbEl_Dinamico = 0, TImpCbEl_HTML = 1 };

// grouping of the electronic collection print
enum TImpressaoModeloCobrancaEletronicaAgrupamento : int { TImpCbElAgr_Parcela = 0, TImpCbElAgr_Cliente = 1 };

// print model of quotations
enum TImpressaoOrcamentoModeloTipo : int { TImpOrcmntTp_Fixo = 0, TImpOrcmntTp_Dinamico = 1, TImpOrcmntTp_UsaPedidoVenda = 2 };

// sort order of lookups
enum TConsultaOrdem : int { CnsOrdem_Descricao = 0, CnsOrdem_ID = 1 };

// sort order of product lookups (description, id, group)
enum TConsultaOrdemNolvex : int { CnsOrdemNol_Descricao = 0, CnsOrdemNol_ID = 1, CnsOrdemNol_Grupo = 2 };

// document kinds that standard remarks apply to
enum TObservacaoTipo : int {
    ObsTp_NotaFiscal = 0,
    ObsTp_PedidoVenda = 1,
    ObsTp_PedidoCompra = 2,
    ObsTp_ContasPagar = 3,
    ObsTp_ContasReceber = 4,
    ObsTp_PedidoOrdemServico = 5,
    ObsTp_SPED = 6,
    ObsTp_MovimentoCaixa = 7,
    ObsTp_PedidoVendaClassItem = 8,
    ObsTp_PedidoVendaCancelado = 9,
    ObsTp_PedidoVendaItemExcluido = 10,
    ObsTp_PedidoCompraClassItem = 11,
    ObsTp_Geral = 12,
};

// rounding of recalculated values
enum TRecalculo : int { Rclcl_Nenhum = 0, Rclcl_Arredondar = 1, Rclcl_Truncar = 2 };

// block of sales without stock (no, warn, yes, with password)
enum TTravaVendaEstoque : int {
    TravaVendaEst_Nao = 0,
    TravaVendaEst_Avisa = 1,
    TravaVendaEst_Sim = 2,
    TravaVendaEst_ComSenha = 3,
};

// destination of a legal-basis text
enum TBaseLegalDestino : int { BsLglDest_Interno = 0, BsLglDest_Interestadual = 1, BsLglDest_Antecipacao = 2 };

// customer sales limit: none, monthly, cumulative ("UTILIZA_LIMITE_VENDAS_CLIENTE")
enum TVlrLimiteVendasTipo : int { VlrLimiteVenda_Nenhum = 0, VlrLimiteVenda_Mensal = 1, VlrLimiteVenda_Acumulativo = 2 };

// status of an agenda entry
enum TCadastroAgendaStatus : int { CadAgeSt_Programado = 0, CadAgeSt_Realizado = 1, CadAgeSt_Cancelado = 2 };

// ICMS tax regime of a company
enum TCadRegimeApuracaoICMS : int {
    CadRegICMS_Nenhum = 0,
    CadRegICMS_RPA = 1,
    CadRegICMS_SIMPLES_NACIONAL = 2,
    CadRegICMS_LucroReal = 3,
    CadRegICMS_Mei = 4,
};

// SPED profile of a company (A, B, C)
enum TCadFiscalPerfil : int { CadFsPerfil_A = 0, CadFsPerfil_B = 1, CadFsPerfil_C = 2 };

// activity kind of a company in SPED
enum TCadFiscalTipoAtividade : int {
    CadFsTipoAt_Industrial = 0,
    CadFsTipoAt_PrestServic = 1,
    CadFsTipoAt_Atvd_Comerc = 2,
    CadFsTipoAt_Atvd_Financeira = 3,
    CadFsTipoAt_Atvd_Imobiliaria = 4,
    CadFsTipoAt_Outros = 5,
};

// card kind
enum TTipoCartao : int { TtpCartao_Debito = 0, TtpCartao_Credito = 1, TtpCartao_Voucher = 2, TtpCartao_Outro = 3 };

// status of an order type
enum TStatusTpPedido : int { TtpPed_Finalizado = 0, TtpPed_Aberto = 1 };

// discount control on receivables ("CONTROLA_LIMITE_DESCONTO_CONTA")
enum TDescontoContaReceber : int { TDscCntRcbr_SimVendedor = 0, TDscCntRcbr_Nao = 1 };

// replication kind of a database
enum TTipoReplicacao : int {
    TTpRep_Normal = 0,
    TTpRep_Tablet = 1,
    TTpRep_Web = 2,
    TTpRep_Franquia = 3,
    TTpRep_NovaReplicacao = 4,
};

// key field of the point-of-sale customer search ("CAMPO_CHAVE_PDV")
enum TCampoChavePDV : int { TCmpChvPDV_CPF = 0, TCmpChvPDV_Email = 1, TCmpChvPDV_Fone = 2, TCmpChvPDV_Celular = 3 };

// filter by main supplier
enum TFiltraFornPrincipal : int { TFltrFrnPrncpl_Todos = 0, TFltrFrnPrncpl_SomentePrincipal = 1 };

// data kind of a dynamic-report filter
enum TRelDinamicoTipoDado : int {
    RelDinTpDt_Integer = 0,
    RelDinTpDt_String = 1,
    RelDinTpDt_DataPeriodo = 2,
    RelDinTpDt_Enumerado = 3,
    RelDinTpDt_Lookup = 4,
    RelDinTpDt_Data = 5,
    RelDinTpDt_LookupLista = 6,
    RelDinTpDt_SimNao = 7,
    RelDinTpDt_DataPeriodoComposto = 8,
    RelDinTpDt_DataMesAno = 9,
    RelDinTpDt_EnumeradoSemTodos = 10,
};

// lookup kinds of dynamic-report filters
enum TRelDinamicoTipoLkp : int {
    RelDinTpLkp_Apuracao = 0,
    RelDinTpLkp_Bancos = 1,
    RelDinTpLkp_BaseLegal = 2,
    RelDinTpLkp_BaseLegalDescricao = 3,
    RelDinTpLkp_CFOP = 4,
    RelDinTpLkp_CFOP_Codigo = 5,
    RelDinTpLkp_Cartao = 6,
    RelDinTpLkp_CentroCusto = 7,
    RelDinTpLkp_Cidade = 8,
    RelDinTpLkp_ClasseTerapeuta = 9,
    RelDinTpLkp_ClassificacaoFiscal = 10,
    RelDinTpLkp_Cliente = 11,
    RelDinTpLkp_ClienteFornecedor = 12,
    RelDinTpLkp_CodigoCredenciadora = 13,
    RelDinTpLkp_ContaReceber = 14,
    RelDinTpLkp_ContaPagar = 15,
    RelDinTpLkp_ContaCorrente = 16,
    RelDinTpLkp_Credenciadora = 17,
    RelDinTpLkp_Departamento = 18,
    RelDinTpLkp_ECF = 19,
    RelDinTpLkp_ECFEquipamento = 20,
    RelDinTpLkp_ECFTributacao = 21,
    RelDinTpLkp_Empresa = 22,
    RelDinTpLkp_EmpresaGrupo = 23,
    RelDinTpLkp_EnquadramentoIPI = 24,
    RelDinTpLkp_Estado = 25,
    RelDinTpLkp_FCP = 26,
    RelDinTpLkp_FaturaPrazo = 27,
    RelDinTpLkp_Fornecedor = 28,
    RelDinTpLkp_Funcao = 29,
    RelDinTpLkp_Funcionario = 30,
    RelDinTpLkp_HorarioREP = 31,
    RelDinTpLkp_ICMS = 32,
    RelDinTpLkp_Laboratorio = 33,
    RelDinTpLkp_ListaServicoMunicipal = 34,
    RelDinTpLkp_ListaServicoNacional = 35,
    RelDinTpLkp_Moeda = 36,
    RelDinTpLkp_NotaFiscal = 37,
    RelDinTpLkp_OperacaoBaseLegal = 38,
    RelDinTpLkp_OperacaoFinanceira = 39,
    RelDinTpLkp_Operacao_ST = 40,
    RelDinTpLkp_PedidoSituacao = 41,
    RelDinTpLkp_PrincipioAtivo = 42,
    RelDinTpLkp_Produto = 43,
    RelDinTpLkp_ProdutoColecao = 44,
    RelDinTpLkp_ProdutoCor = 45,
    RelDinTpLkp_ProdutoEspecificacao = 46,
    RelDinTpLkp_ProdutoFiscalGrupo = 47,
    RelDinTpLkp_ProdutoGrade = 48,
    RelDinTpLkp_ProdutoGrupo = 49,
    RelDinTpLkp_ProdutoIngrediente = 50,
    RelDinTpLkp_ProdutoKit = 51,
    RelDinTpLkp_ProdutoLaboratorio = 52,
    RelDinTpLkp_ProdutoListaImpressao = 53,
    RelDinTpLkp_ProdutoMarca = 54,
    RelDinTpLkp_ProdutoRefeicao = 55,
    RelDinTpLkp_ProdutoSubgrupo = 56,
    RelDinTpLkp_ProdutoTamanho = 57,
    RelDinTpLkp_ProdutoUnidade = 58,
    RelDinTpLkp_ProdutoUnidadeSigla = 59,
    RelDinTpLkp_RamoAtividade = 60,
    RelDinTpLkp_Regiao = 61,
    RelDinTpLkp_Servico = 62,
    RelDinTpLkp_SituacaoTributaria = 63,
    RelDinTpLkp_TabelaPreco = 64,
    RelDinTpLkp_Terminal = 65,
    RelDinTpLkp_TerminalNumero = 66,
    RelDinTpLkp_TipoPagamento = 67,
    RelDinTpLkp_TipoPedido = 68,
    RelDinTpLkp_Transportadora = 69,
    RelDinTpLkp_TransportadoraPlaca = 70,
    RelDinTpLkp_Usuario = 71,
    RelDinTpLkp_VendedorExterno = 72,
    RelDinTpLkp_VendedorInterno = 73,
    RelDinTpLkp_Vendedor = 74,
    RelDinTpLkp_Promocao = 75,
    RelDinTpLkp_ModuloEcommerce = 76,
    RelDinTpLkp_Versao = 77,
    RelDinTpLkp_OSSituacao = 78,
    RelDinTpLkp_Sistema = 79,
    RelDinTpLkp_ProdutoDepartamento = 80,
    RelDinTpLkp_GrupoVenda = 81,
    RelDinTpLkp_PerfilUsuario = 82,
    RelDinTpLkp_PedidoCompra = 83,
    RelDinTpLkp_CEST = 84,
    RelDinTpLkp_SATEquipamento = 85,
    RelDinTpLkp_TipoEntrega = 86,
    RelDinTpLkp_Escola = 87,
    RelDinTpLkp_SerieEscolar = 88,
    RelDinTpLkp_EnderecoEntrega = 89,
    RelDinTpLkp_ProdutoGradeDinamica = 90,
    RelDinTpLkp_LayoutEtiqueta = 91,
    RelDinTpLkp_LayoutEtiquetaNFE = 92,
    RelDinTpLkp_Balanca = 93,
    RelDinTpLkp_ProdutoLista = 94,
    RelDinTpLkp_ProdutoListaEscolar = 95,
    RelDinTpLkp_PedidoCompraNroPed = 96,
    RelDinTpLkp_BoletoConfiguracoes = 97,
    RelDinTpLkp_PedidoPromocao = 98,
    RelDinTpLkp_ProdutoGradeProduto = 99,
    RelDinTpLkp_EmpresaTransportadora = 100,
    RelDinTpLkp_Cheque = 101,
    RelDinTpLkp_EstoqueGrupo = 102,
    RelDinTpLkp_Cadastros = 103,
    RelDinTpLkp_CentroCustoItem = 104,
    RelDinTpLkp_ServicoProduto = 105,
    RelDinTpLkp_ClassificacaoFiscalID = 106,
    RelDinTpLkp_Representante = 107,
    RelDinTpLkp_Motivo = 108,
    RelDinTpLkp_Email = 109,
    RelDinTpLkp_SubRegiao = 110,
    RelDinTpLkp_SubRegiaoNivel3 = 111,
    RelDinTpLkp_Contabilidade = 112,
    RelDinTpLkp_MacroRegiao = 113,
    RelDinTpLkp_EmpresaClienteFornecedor = 114,
    RelDinTpLkp_REPMobile = 115,
    RelDinTpLkp_REP = 116,
    RelDinTpLkp_REPJustificativaCategoria = 117,
    RelDinTpLkp_Projeto = 118,
    RelDinTpLkp_Equipe = 119,
    RelDinTpLkp_Relatorio = 120,
    RelDinTpLkp_Evento = 121,
    RelDinTpLkp_MateraConta = 122,
    RelDinTpLkp_PedidoVenda = 123,
    RelDinTpLkp_MateraTaxas = 124,
};

// item tracking by serial or lot number
enum TControlaItens : int { TCI_Nenhum = 0, TCI_NroSerie = 1, TCI_NroLote = 2, TCI_NroSerieAuto = 3, TCI_NroLoteAuto = 4 };

// kind of a system log entry
enum TLogSistemaTipo : int { LogSis_Generico = 0, LogSis_PDVPAFNFCe = 1 };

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

// credit control by cheques ("CONTROLA_CREDITO_CHEQUE")
enum TControlaCreditoCheque : int { TCtCrCh_NaoControla = 0, TCtCrCh_SemFundo_Devolvido = 1, TCtCrCh_Aberto = 2 };

// where credit is controlled ("CONTROLA_CREDITO_TIPO")
enum TControlaCreditoLocal : int { TCtCrLcl_Venda = 0, TCtCrLcl_OrcamentoParaVenda = 1, TCtCrLcl_Ambos = 2 };

// grid kind: complete or dynamic ("GRADE_TIPO")
enum TProdutoGradeTipo : int { TPrgTp_Completo = 0, TPrgTp_Dinamico = 1 };

// document number of card payments ("TEF_CARTAO_DOCUMENTO")
enum TTEFCartaoDocumento : int { TTeFCTDoc_NSU = 0, TTeFCTDoc_NroDoc = 1, TTeFCTDoc_Pedido = 2 };

// images by colour, grid or product ("GRADE_IMAGEM")
enum TProdutoGradeImagem : int { TPrgImg_Cor = 0, TPrgImg_Grade = 1, TPrgImg_Produto = 2 };

// e-commerce publication by grid or product ("GRADE_ENOLVEX")
enum TProdutoGradeENolvex : int { TPrgENl_Grade = 0, TPrgENl_Produto = 1 };

// weight by grid, product or size ("GRADE_PESO")
enum TProdutoGradePeso : int { TPrgPs_Grade = 0, TPrgPs_Produto = 1, TPrgPs_Tamanho = 2 };

// loss percentage of production orders ("OP_CALCULO_PERDA")
enum TOrdemProducaoCalculoPerda : int { TOpCp_SomaPercentualPerda = 0, TOpCp_NaoSomaPercentual = 1 };

// show stock of grid items ("GRADE_ESTOQUE")
enum TProdutoGradeExibirEstoque : int { TPrgEE_Sim = 0, TPrgEE_Nao = 1 };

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

// composition of the document number of receivables ("TIPO_NUMERO_DOCUMENTO")
enum TNumeroDocumento : int {
    TNmDoc_PrefNroPed_NroNt = 0,
    TNmDoc_PrefSeuNro_NroNt = 1,
    TNmDoc_PrefNroNt_NroPed = 2,
    TNmDoc_PrefNroNt_SeuNro = 3,
};

// how users identify themselves: login and password, or code
enum TControleUsuario : int { TCtrlUsu_LoginSenha = 0, TCtrlUsu_Codigo = 1 };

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

// model of a dynamic report
enum TRelatorioDinamicoModelo : int {
    TRDinTp_Todos = 0,
    TRDinTp_Pedido_MinutaDespacho = 1,
    TRDinTp_Pedido_PedVenda = 2,
    TRDinTp_Pedido_Duplicata = 3,
    TRDinTp_Pedido_Entrega = 4,
    TRDinTp_Pedido_Conferencia = 5,
    TRDinTp_Pedido_Orcamento = 6,
    TRDinTp_Pedido_PedCompra = 7,
    TRDinTp_Pedido_Representacao = 8,
    TRDinTp_Pedido_ValeTroca = 9,
    TRDinTp_Pedido_OrdemProducao = 10,
    TRDinTp_Etiqueta_Gondula = 11,
    TRDinTp_Etiqueta_Volume_NFE = 12,
    TRDinTp_Etiqueta_Volume_Pedido = 13,
    TRDinTp_Etiqueta_codBarra = 14,
    TRDinTp_Etiqueta_NFE = 15,
    TRDinTp_Etiqueta_Mala = 16,
    TRDinTp_RelatorioDinamico = 17,
    TRDinTp_Pedido_Encomenda = 18,
    TRDinTp_DocumentoAuxiliar = 19,
    TRDinTp_Pedido_Ajuste = 20,
    TRDinTp_Cobranca_Eletronica = 21,
    TrDinTp_Catalogo = 22,
    TrDinTp_Ordem_Servico = 23,
    TrDinTp_Proc_Separacao = 24,
    TrDinTp_Proc_ConfDevolucao = 25,
    TRDinTp_Pedido_Remessa = 26,
    TRDinTp_Pedido_Carne = 27,
    TRDinTp_Recibo = 28,
    TRDinTp_RomaneioCargas = 29,
    TRDinTp_ListaEscolar = 30,
    TRDinTp_Cozinha = 31,
    TRDinTp_CozinhaCancelamento = 32,
    TRDinTp_ListaCasamento = 33,
    TRDinTp_ConsignacaoMovimento = 34,
    TRDinTp_Frete = 35,
    TRDinTp_Pedido_CompraDevolucao = 36,
    TRDinTp_Comodato = 37,
    TRDinTp_FreteSC = 38,
    TRDinTp_EtqDanfeSimplificada = 39,
    TRDinTp_FaturaMensalidade = 40,
    TRDinTp_Boleto = 41,
    TRDinTp_Pedido_VendaDevolucao = 42,
};

// width of an additional field
enum TCampoAdicionalLargura : int { TOsCmpAdLrg_Pixel = 0, TOsCmpAdLrg_Percentual = 1 };

// returns at another company ("DEV_VENDA_MULT_EMPRESA")
enum TPermiteDevolucaoEmpresa : int { TPDE_Sim = 0, TPDE_Nao = 1 };

// category of additional fields
enum TCategoriaCampos : int {
    TCtgrCmps_Produto = 0,
    TCtgrCmps_PedVenda = 1,
    TCtgrCmps_PedCompra = 2,
    TCtgrCmps_CadCliente = 3,
    TCtgrCmps_CadFornecedor = 4,
    TCtgrCmps_CadTransportadora = 5,
    TCtgrCmps_CadFuncionario = 6,
};

// customer review ("REVISAO_CADASTRO")
enum TRevisaCadastro : int { TRevCad_Nao = 0, TRevCad_AoAdicionarCliente = 1, TRevCad_AoBaixarPedido = 2 };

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

// lookup screen kind ("MODULO_CONSULTA")
enum TModuloConsulta : int { TMdCns_Simplificada = 0, TMdCns_Avancada = 1, TMdCns_Automatico = 2 };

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

// status control of substitute products ("STATUS_PS_NOLVEXSERVER")
enum TProdutoSubstitutoStatus : int { TPrSbSt_PorProduto = 0, TPrSbSt_NaoControla = 1, TPrSbSt_ControlaStatus = 2 };

// customer approval used ("UTILIZA_APROVACAO_CLIENTE")
enum TUtilizaAprovacaoCliente : int { TUtlAprCl_Nao = 0, TUtlAprCl_Sim = 1 };

// bank slip attached to the NF-e e-mail ("NFE_ANEXA_BOLETO_EMAIL")
enum TNfeAnexaBoletoEmail : int { TNfeAnxBlEm_Nao = 0, TNfeAnxBlEm_Sim = 1 };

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

// status of an account
enum TStatusConta : int {
    tpStatusContaAbertas = 0,
    tpStatusContaLiquidadas = 1,
    tpStatusContaParcLiquidadas = 2,
    tpStatusContaLiquidadasParcLiquidadas = 3,
};

// IPI included in the unit value ("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO")
enum TUtlzIPIEmbutidoValUnitario : int {
    tpUtlzIPIEmbutidoValUnitarioNao = 0,
    tpUtlzIPIEmbutidoValUnitarioSimManual = 1,
    tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco = 2,
};

// cards of the dashboards
enum TDashboardItem : int {
    TDshbdIt_VendasGeral = 0,
    TDshbdIt_VendasTotal = 1,
    TDshbdIt_VendasTotalFaturado = 2,
    TDshbdIt_VendasTicketMedio = 3,
    TDshbdIt_VendasNroVendas = 4,
    TDshbdIt_VendasPagamentos = 5,
    TDshbdIt_VendasPedidoOrigem = 6,
    TDshbdIt_ItensPedido = 7,
    TDshbdIt_VendasOrcamento = 8,
    TDshbdIt_VendasMeta = 9,
    TDshbdIt_VendasPagamentoDetalhado = 10,
    TDshbdIt_VendasClienteRegiao = 11,
    TDshbdIt_VendasTopClientes = 12,
    TDshbdIt_NovosClientes = 13,
    TDshbdIt_VendasClienteAtivacao = 14,
    TDshbdIt_ClienteChurnRate = 15,
    TDshbdIt_VendaClientesNovosAntigos = 16,
    TDshbdIt_CarteiraClientes = 17,
    TDshbdIt_VendasPorGrupo = 18,
    TDshbdIt_VendaLucroGrupo = 19,
    TDshbdIt_NovosGrupos = 20,
    TDshbdIt_NovosSubGrupos = 21,
    TDshbdIt_NovosProdutos = 22,
    TDshbdIt_LucroMedioProduto = 23,
    TDshbdIt_TopProdutosLucratividade = 24,
    TDshbdIt_VendaDevolucaoGrupo = 25,
    TDshbdIt_VendaGrupoMaisCresceu = 26,
    TDshbdIt_VendaGrupoMaisCaiu = 27,
    TDshbdIt_Colaboradores = 28,
    TDshbdIt_Trabalhando = 29,
    TDshbdIt_Descanso = 30,
    TDshbdIt_NaoChegaram = 31,
    TDshbdIt_Folga = 32,
    TDshbdIt_Afastados = 33,
    TDshbdIt_Ferias = 34,
    TDshbdIt_ApuracaoErro = 35,
    TDshbdIt_REP = 36,
    TDshbdIt_OSTotal = 37,
    TDshbdIt_OSOrcamento = 38,
    TDshbdIt_OSFaturamento = 39,
    TDshbdIt_OSStatus = 40,
    TDshbdIt_OSTecnico = 41,
    TDshbdIt_OSSituacao = 42,
    TDshbdIt_OSTopCliente = 43,
    TDshbdIt_OSTopServico = 44,
    TDshbdIt_QtdCaixas = 45,
    TDshbdIt_QtdCaixasAbertos = 46,
    TDshbdIt_QtdCaixasFechados = 47,
    TDshbdIt_MovimentoCaixa = 48,
    TDshbdIt_TotalDiferencaCaixa = 49,
    TDshbdIt_VendasPorHorario = 50,
    TDshbdIt_ItensPorOperador = 51,
    TDshbdIt_ResumoCaixas = 52,
    TDshbdIt_PontosVersao = 53,
    TDshbdIt_FalhasVersao = 54,
    TDshbdIt_InfoTarefas = 55,
    TDshbdIt_MeusPontosVersao = 56,
    TDshbdIt_MinhasFalhasVersao = 57,
    TDshbdIt_MinhasBatidas = 58,
    TDshbdIt_BancoHoras = 59,
    TDshbdIt_Tarefas = 60,
    TDshbdIt_Requisicoes = 61,
    TDshbdIt_InfoVersoes = 62,
    TDshbdIt_TarefasTeste = 63,
    TDshbdIt_QtdTeste = 64,
    TDshbdIt_MeusQtdTeste = 65,
    TDshbdIt_PercTesteContestado = 66,
    TDshbdIt_PercTestesAbertos = 67,
    TDshbdIt_TesteRetrabalho = 68,
    TDshbdIt_ErrosDigitados = 69,
    TDshbdIt_ErrosDigitadosCorrigidos = 70,
    TDshbdIt_TarefasDigitadas = 71,
    TDshbdIt_TarefasAnalise = 72,
    TDshbdIt_AtividadesEquipe = 73,
    TDshbdIt_AtividadePendente = 74,
    TDshbdIt_AtividadeEncerrada = 75,
    TDshbdIt_TarefaDigitadaTipo = 76,
    TDshbdIt_ContasRealizadas = 77,
    TDshbdIt_ContasPrevistas = 78,
    TDshbdIt_ContasAtrasadas = 79,
    TDshbdIt_ContasReceberSemana = 80,
    TDshbdIt_ContasPagarSemana = 81,
    TDshbdIt_ChequesAguardando = 82,
    TDshbdIt_BoletosNaoGerados = 83,
    TDshbdIt_BoletosRejeitados = 84,
    TDshbdIt_ContasRealizadasGrafico = 85,
    TDshbdIt_ContasTopCredores = 86,
    TDshbdIt_ContasTopInadimplentes = 87,
    TDshbdIt_ContasPagarCentroCusto = 88,
    TDshbdIt_ContasReceberCentroCusto = 89,
    TDshbdIt_SaldoContaCorrente = 90,
    TDshbdIt_ClienteTicketMedio = 91,
    TDshbdIt_ClienteTotalPedido = 92,
    TDshbdIt_ClienteValorReceber = 93,
    TDshbdIt_ClienteVendasGeral = 94,
    TDshbdIt_ClienteTopProdutos = 95,
    TDshbdIt_ClienteTopGrupos = 96,
    TDshbdIt_ClienteFidelidade = 97,
    TDshbdIt_ClienteFidelidadeVencer = 98,
    TDshbdIt_ClienteLimiteCredito = 99,
    TDshbdIt_ClienteChequesAguardando = 100,
    TDshbdIt_ClientePagamentosUtilizados = 101,
    TDshbdIt_ClienteFaturaPrazo = 102,
    TDshbdIt_ClienteContasReceber = 103,
    TDshbdIt_ClienteValeTroca = 104,
    TDshbdIt_ContasReceberTotais = 105,
    TDshbdIt_ContasPagarTotais = 106,
    TDshbdIt_NroFicha = 107,
    TDshbdIt_VendedorTotal = 108,
    TDshbdIt_VendedorNroVendas = 109,
    TDshbdIt_VendedorTicketMedio = 110,
    TDshbdIt_VendedorMeta = 111,
    TDshbdIt_VendedorCarteiraClientes = 112,
    TDshbdIt_VendedorTopClientes = 113,
    TDshbdIt_VendedorLucroGrupo = 114,
    TDshbdIt_VendedorClientesInativos = 115,
    TDshbdIt_VendedorUltimasPromocoes = 116,
    TDshbdIt_VendedorNovosProdutos = 117,
    TDshbdIt_VendedorUltimasVendas = 118,
    TDshbdIt_VendedorOrcamentosVendasAbertas = 119,
    TDshbdIt_VendedorComissaoPendente = 120,
    TDshbdIt_VendedorAgenda = 121,
    TDshbdIt_VendedorComissaoGerada = 122,
    TDshbdIt_FornecedorQtdProduto = 123,
    TDshbdIt_FornecedorLucroMedio = 124,
    TDshbdIt_FornecedorUltimaCompra = 125,
    TDshbdIt_FornecedorTopProdutos = 126,
    TDshbdIt_FornecedorProdutosAbaixoEstMin = 127,
    TDshbdIt_FornecedorFaturaPrazoUtilizados = 128,
    TDshbdIt_FornecedorVendas = 129,
    TDshbdIt_FornecedorVendasDevolucao = 130,
    TDshbdIt_FornecedorTotalAbertoCP = 131,
    TDshbdIt_FornecedorTotalVencidoCP = 132,
    TDshbdIt_FornecedorCreditoFornecedor = 133,
    TDshbdIt_FornecedorTotalPago = 134,
    TDshbdIt_FornecedorCompras = 135,
    TDshbdIt_MateraClientesTotal = 136,
    TDshbdIt_MateraClientesNovos = 137,
    TDshbdIt_MateraClientesAgAprovacao = 138,
    TDshbdIt_MateraSaldo = 139,
    TDshbdIt_MateraClientesErro = 140,
    TDshbdIt_MateraClientesCancelados = 141,
    TDshbdIt_MateraClientesMovimentacaoGrafico = 142,
    TDshbdIt_MateraUltimasMovimentacoes = 143,
    TDshbdIt_NolvexPayMovimentacoes = 144,
    TDshbdIt_PontoAtestadosCID = 145,
    TDshbdIt_PontoAtestadosFuncionarios = 146,
    TDshbdIt_PontoEventosCategoria = 147,
    TDshbdIt_PontoEventosFuncionarios = 148,
    TDshbdIt_PontoEventosAnalisadosHoje = 149,
    TDshbdIt_PontoEventosPendentesAnalise = 150,
    TDshbdIt_PontoFaltasFuncionarios = 151,
    TDshbdIt_PontoAtrasosFuncionarios = 152,
};


// Product of the family a module registry entry or a dynamic report belongs
// to (66 values). Only the roles below are fixed; the other positions keep
// their ordinals for the family's other products.
enum TTipoModuloSistemaTipo : int {
    TpMdlSis_Geral = 0,
    TpMdlSis_PDV = 1,
    TpMdlSis_Mobile = 2,
    TpMdlSis_Produto03 = 3,
    TpMdlSis_Produto04 = 4,
    TpMdlSis_Produto05 = 5,
    TpMdlSis_Produto06 = 6,
    TpMdlSis_Produto07 = 7,
    TpMdlSis_Produto08 = 8,
    TpMdlSis_Produto09 = 9,
    TpMdlSis_Produto10 = 10,
    TpMdlSis_Produto11 = 11,
    TpMdlSis_Produto12 = 12,
    TpMdlSis_Produto13 = 13,
    TpMdlSis_Produto14 = 14,
    TpMdlSis_Produto15 = 15,
    TpMdlSis_Nolvex = 16,
    TpMdlSis_Produto17 = 17,
    TpMdlSis_Produto18 = 18,
    TpMdlSis_Produto19 = 19,
    TpMdlSis_Produto20 = 20,
    TpMdlSis_Produto21 = 21,
    TpMdlSis_Produto22 = 22,
    TpMdlSis_Produto23 = 23,
    TpMdlSis_Produto24 = 24,
    TpMdlSis_Produto25 = 25,
    TpMdlSis_Produto26 = 26,
    TpMdlSis_Produto27 = 27,
    TpMdlSis_Produto28 = 28,
    TpMdlSis_Produto29 = 29,
    TpMdlSis_Produto30 = 30,
    TpMdlSis_Produto31 = 31,
    TpMdlSis_Produto32 = 32,
    TpMdlSis_Produto33 = 33,
    TpMdlSis_Produto34 = 34,
    TpMdlSis_Produto35 = 35,
    TpMdlSis_Produto36 = 36,
    TpMdlSis_Produto37 = 37,
    TpMdlSis_Produto38 = 38,
    TpMdlSis_Produto39 = 39,
    TpMdlSis_Produto40 = 40,
    TpMdlSis_Produto41 = 41,
    TpMdlSis_Produto42 = 42,
    TpMdlSis_Produto43 = 43,
    TpMdlSis_Produto44 = 44,
    TpMdlSis_Produto45 = 45,
    TpMdlSis_Produto46 = 46,
    TpMdlSis_Produto47 = 47,
    TpMdlSis_Produto48 = 48,
    TpMdlSis_Produto49 = 49,
    TpMdlSis_Produto50 = 50,
    TpMdlSis_Produto51 = 51,
    TpMdlSis_Produto52 = 52,
    TpMdlSis_Produto53 = 53,
    TpMdlSis_Produto54 = 54,
    TpMdlSis_Produto55 = 55,
    TpMdlSis_Produto56 = 56,
    TpMdlSis_Produto57 = 57,
    TpMdlSis_Kiosk = 58,
    TpMdlSis_Produto59 = 59,
    TpMdlSis_Produto60 = 60,
    TpMdlSis_Produto61 = 61,
    TpMdlSis_Produto62 = 62,
    TpMdlSis_Produto63 = 63,
    TpMdlSis_Produto64 = 64,
    TpMdlSis_Produto65 = 65,
};

// The maker's hosted database servers (9 values).
enum TDataBaseNolvex : int {
    TDBNlv_Servidor1 = 0,
    TDBNlv_Servidor2 = 1,
    TDBNlv_Servidor3 = 2,
    TDBNlv_Servidor4 = 3,
    TDBNlv_Servidor5 = 4,
    TDBNlv_Servidor6 = 5,
    TDBNlv_Servidor7 = 6,
    TDBNlv_Servidor8 = 7,
    TDBNlv_Servidor9 = 8,
};

// Kind of a salesperson (CADASTRO.TIPO_VENDEDOR).
enum TVendedorTipo : int { VendTp_Interno = 0, VendTp_Externo = 1 };

// ---------------------------------------------------------------------------
// Records

struct TRegistro {
    int ID = 0;
    QString Nome;
};

struct TRecordPadrao {
    QString DESCRICAO;
    int CODIGO = 0;
};

struct TRecordInformacoesVeiculos {
    QString CODIGO;
    QString DESCRICAO;
};

struct TFieldMasterDetail {
    QString MasterField;
    QString DetailField;
};

// A menu entry of the main window: the form class, its menu item and the
// variable that holds the open form (none of them owned).
struct TMenuRec {
    const QMetaObject *FormClass = nullptr;
    QObject *Menu = nullptr;
    QPointer<QWidget> *FormVariavel = nullptr;
};

// A module of the registry. CODIGO holds at most 5 characters, DESCRICAO 80
// and MODULO 50; the module key compares without regard to case.
struct TSysModulo {
    QString CODIGO;
    QString DESCRICAO;
    QString MODULO;
    TTipoModulo TIPO = TpMdl_Sistema;
    TTipoModuloGrupo GRUPO = TpMdlGrp_Cadastro;
    TTipoModuloSubGrupo SUBGRUPO = TpMdlSbGrp_Cadastro;
    TTipoModuloSistemaTipo SISTEMA = TpMdlSis_Geral;
    TTipoModuloPermissao PERMISSAO = PrmssMdl_Acesso;
    QString REFERENTE;
};

struct TSysRelatorio {
    int ID = 0;
    bool SYS_NOLVEX = false;
    bool LIBERADO = false;
    int FK_CLIENTE = 0;
    int FK_RELATORIO_ITEM = 0;
    QString NAVEGACAO_MENU;
    QString DESCRICAO;
    QString PERMISSAO_DESCRICAO; // at most 80 characters
    QString PERMISSAO_MODULO;    // at most 50 characters
    TTipoModulo PERMISSAO_TIPO = TpMdl_Sistema;
    TTipoModuloGrupo PERMISSAO_GRUPO = TpMdlGrp_Cadastro;
    TTipoModuloSubGrupo PERMISSAO_SUBGRUPO = TpMdlSbGrp_Cadastro;
    TTipoModuloSistemaTipo PERMISSAO_SISTEMA = TpMdlSis_Geral;
};

// The visual theme. Colours are RGB integers as stored in the database;
// ImagemInicial is the image shown on the start screen (not owned).
struct TCoresSistema {
    TSysTheme Tipo = TSysTheme_Padrao;
    QString ThemaAvancado;
    int ThemaAvancadoOpcao = 0;
    QString Descricao;
    int CorTitulo = 0;
    int CorFundo = 0;
    int CorBotaoPrincipal = 0;
    int CorBotaoSecundario = 0;
    int CorBotaoOutros = 0;
    int CorBotaoPadrao = 0;
    int CorFont = 0;
    int CorFontTitulo = 0;
    int CorFontSecundaria = 0;
    int CorNotificacao = 0;
    QString FontName;
    QObject *ImagemInicial = nullptr;
    TNavegacao ModeloNavegacao = TNav_Aba;
    int KeyboardSize = 0;
    bool Flat = false;
    int CorFonteBotaoPrincipal = 0;
    int CorFonteBotaoSecundario = 0;
    int CorFonteBotaoOutros = 0;
    int CorFonteBotaoPadrao = 0;
    int CorCard = 0;
    int CorFonteBotaoPrincipalDesabilitado = 0;
    int CorFonteBotaoSecundarioDesabilitado = 0;
    int CorFonteBotaoOutrosDesabilitado = 0;
    int CorFonteBotaoPadraoDesabilitado = 0;
    int CorReadOnly = 0;
    int CorFontInvertida = 0;
    int CorDestaque = 0;
    int CorFundoEdit = 0;
    int CorFonteTituloDesabilitado = 0;
    int CorFontMenuPrincipal = 0;
    int CorFontLabelDestaque = 0;
    int CorFocoEdit = 0;
    bool ThemeActive = false;
    QString ThemeGourmetSkinName;
    int ThemeGourmetChangeColor = 0;
    int ThemeGourmetSaturation = 0;
    int ThemeGourmetOption = 0;
    bool ThemeGourmetAnimation = false;
};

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

using TDynamicStringArray = QStringList;
using TArrayOfString = QStringList;
using TArrayOfInteger = QList<int>;

// Listener of internet on/off changes: (sender, online).
using TOnChangeInternet = std::function<void(QObject *pSender, bool pOnline)>;

// Progress callback of long operations.
using TAbsProgressEvent = std::function<void(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                                             TProgressOperacao pOperacao)>;

// ---------------------------------------------------------------------------
// Interfaces implemented by the main window and the registration forms. The
// operations are added by the parts that implement them.

class IMainForm {
public:
    virtual ~IMainForm() = default;
    // Shows the form of class pFormClass held in pFormVariavel: checks the
    // user's permission, creates the form when the variable is empty (else
    // brings the open one to the front) and adds it to the tab bar.
    virtual void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass) = 0;
};

class IMainFormMenus {
public:
    virtual ~IMainFormMenus() = default;
    // Every form the main menu opens: class, menu item and form variable.
    virtual QList<TMenuRec> MenuRecs() const = 0;
};

// A registration or document form that loads and shows one record on
// request. Its class says so in its meta-object as well,
//     Q_CLASSINFO("IRegisterForm", "getRegistro")
// so that a caller can tell it before an instance exists.
class IRegisterForm {
public:
    virtual ~IRegisterForm() = default;
    virtual void getRegistro(int pValue, const QVariant &pTipo) = 0;

    static bool ImplementadoPor(const QMetaObject *pFormClass)
    {
        return pFormClass && pFormClass->indexOfClassInfo("IRegisterForm") >= 0;
    }
};

class ICadForm {
public:
    virtual ~ICadForm() = default;
};

class IGlobalSearch {
public:
    virtual ~IGlobalSearch() = default;
};

class IConexaoInterface {
public:
    virtual ~IConexaoInterface() = default;
};

// ---------------------------------------------------------------------------
// Standard shortcut keys of the registration forms.

struct TTeclasPadrao {
    int Novo = 0;
    int Editar = 0;
    int Gravar = 0;
    int Cancelar = 0;
    int Fechar = 0;
    int LimparPesquisa = 0;
};

// Filled by TTipoComumInitialization::INICIALIZAR with Windows virtual-key
// codes (F2, F3, F10, F9, Esc, F4).
extern TTeclasPadrao TeclasPadrao;

// The Qt key of a Windows virtual-key code used above; Qt::Key_unknown for
// any other code.
int QtKeyFromVirtualKey(int pVirtualKey);

class TTipoComumInitialization {
public:
    // Sets the process's short date format to "dd/mm/yyyy" and fills
    // TeclasPadrao.
    static void INICIALIZAR();
};
