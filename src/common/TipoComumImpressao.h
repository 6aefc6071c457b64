#pragma once
// Shared types of printing and reports: print models, export formats, dynamic reports.
//
// The ordinal of every value is part of the data format: a value keeps its
// number for ever and new values are only appended.

#include "common/TipoComumSistema.h"

#include <QStringList>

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
extern const QStringList CaptionTipoLayOut;          // TTipoLayOut
