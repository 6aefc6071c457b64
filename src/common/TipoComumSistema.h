#pragma once
// Shared types of the system: modules and permissions, login, users, themes
// and windows, filters, logs, dashboards, and the records and interfaces the
// main window and forms exchange.
//
// The ordinal of every value is part of the data format: a value keeps its
// number for ever and new values are only appended.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;
namespace nx::db {
class Field;
}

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

// sort order of lookups
enum TConsultaOrdem : int { CnsOrdem_Descricao = 0, CnsOrdem_ID = 1 };

// sort order of product lookups (description, id, group)
enum TConsultaOrdemNolvex : int { CnsOrdemNol_Descricao = 0, CnsOrdemNol_ID = 1, CnsOrdemNol_Grupo = 2 };

// replication kind of a database
enum TTipoReplicacao : int {
    TTpRep_Normal = 0,
    TTpRep_Tablet = 1,
    TTpRep_Web = 2,
    TTpRep_Franquia = 3,
    TTpRep_NovaReplicacao = 4,
};

// kind of a system log entry
enum TLogSistemaTipo : int { LogSis_Generico = 0, LogSis_PDVPAFNFCe = 1 };

// how users identify themselves: login and password, or code
enum TControleUsuario : int { TCtrlUsu_LoginSenha = 0, TCtrlUsu_Codigo = 1 };

// lookup screen kind ("MODULO_CONSULTA")
enum TModuloConsulta : int { TMdCns_Simplificada = 0, TMdCns_Avancada = 1, TMdCns_Automatico = 2 };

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

// Records

struct TRegistro {
    int ID = 0;
    QString Nome;
};

struct TRecordPadrao {
    QString DESCRICAO;
    int CODIGO = 0;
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

using TDynamicStringArray = QStringList;

using TArrayOfString = QStringList;

using TArrayOfInteger = QList<int>;

// Listener of internet on/off changes: (sender, online).
using TOnChangeInternet = std::function<void(QObject *pSender, bool pOnline)>;

// Progress callback of long operations.
using TAbsProgressEvent = std::function<void(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                                             TProgressOperacao pOperacao)>;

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

// The screen-search popup of the main window, as its service fills it.
class IGlobalSearch {
public:
    virtual ~IGlobalSearch() = default;
};

// What business rules ask of their host: a notice and the choice of a
// related value for a field.
class IConexaoInterface {
public:
    virtual ~IConexaoInterface() = default;
    virtual void EnviarAvisoInterface(QObject *pSender, const QString &pMensagem) = 0;
    virtual void RequisarConsultaInterface(QObject *pSender, nx::db::Field *pField, nx::db::Field *pFieldRequired) = 0;
};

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
extern const QStringList CaptionTipoDigitacao;       // TTipoDigitacao
