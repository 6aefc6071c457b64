#pragma once
// Shared types of registrations: parties, products and their grids, addresses,
// additional fields, the support desk.
//
// The ordinal of every value is part of the data format: a value keeps its
// number for ever and new values are only appended.

#include "common/TipoComumSistema.h"

#include <QString>
#include <QStringList>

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

// how products are searched
enum TPesquisaProduto : int {
    PsqProd_CodigoBarraReferencia = 0,
    PsqProd_CodigoBarra = 1,
    PsqProd_Referencia = 2,
    PsqProd_IDProduto = 3,
};

// notice kind of a product wish list
enum TCadProdDesejoAviso : int {
    TCdPrdDsjAv_NaoAvisado = 0,
    TCdPrdDsjAv_AvisadoEmail = 1,
    TCdPrdDsjAv_AvisadoTelefone = 2,
};

// kind of telephone number
enum TTipoFone : int { TFnFoneFax = 0, TFnCelular = 1 };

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

// status of an agenda entry
enum TCadastroAgendaStatus : int { CadAgeSt_Programado = 0, CadAgeSt_Realizado = 1, CadAgeSt_Cancelado = 2 };

// filter by main supplier
enum TFiltraFornPrincipal : int { TFltrFrnPrncpl_Todos = 0, TFltrFrnPrncpl_SomentePrincipal = 1 };

// item tracking by serial or lot number
enum TControlaItens : int { TCI_Nenhum = 0, TCI_NroSerie = 1, TCI_NroLote = 2, TCI_NroSerieAuto = 3, TCI_NroLoteAuto = 4 };

// grid kind: complete or dynamic ("GRADE_TIPO")
enum TProdutoGradeTipo : int { TPrgTp_Completo = 0, TPrgTp_Dinamico = 1 };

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

// width of an additional field
enum TCampoAdicionalLargura : int { TOsCmpAdLrg_Pixel = 0, TOsCmpAdLrg_Percentual = 1 };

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

// status control of substitute products ("STATUS_PS_NOLVEXSERVER")
enum TProdutoSubstitutoStatus : int { TPrSbSt_PorProduto = 0, TPrSbSt_NaoControla = 1, TPrSbSt_ControlaStatus = 2 };

// customer approval used ("UTILIZA_APROVACAO_CLIENTE")
enum TUtilizaAprovacaoCliente : int { TUtlAprCl_Nao = 0, TUtlAprCl_Sim = 1 };

// Role of a party: each is a flag column of CADASTRO holding 'S'
// (CHK_EMPRESA, CHK_CLIENTE, CHK_FORNECEDOR, CHK_VENDEDOR, CHK_FUNCIONARIO,
// CHK_TRANSPORTADORA, CHK_CONTABILIDADE).
enum TCadastroTipo : int {
    CadTp_Empresa = 0,
    CadTp_Cliente = 1,
    CadTp_Fornecedor = 2,
    CadTp_Representante = 3,
    CadTp_Funcionario = 4,
    CadTp_Transportadora = 5,
    CadTp_Contabilidade = 6,
};
using TCadastroTipos = QList<TCadastroTipo>;

// Kind of a salesperson (CADASTRO.TIPO_VENDEDOR).
enum TVendedorTipo : int { VendTp_Interno = 0, VendTp_Externo = 1 };

struct TRecordInformacoesVeiculos {
    QString CODIGO;
    QString DESCRICAO;
};

// kind of a party's address (CADASTRO_ENDERECO.TIPO_ENDERECO)
enum TEnderecoTipo : int {
    EndTp_Fatura = 0,
    EndTp_Cobranca = 1,
    EndTp_Entrega = 2,
    EndTp_Emprego = 3,
    EndTp_PrestacaoServico = 4,
};
extern const QStringList CaptionEnderecoTipo;
extern const QStringList CaptionVendedorTipo; // TVendedorTipo

// kind of a job function
enum TFuncaoTipo : int {};
extern const QStringList CaptionFuncaoTipo;

// what an import does with a customer already registered
enum TImpClienteDuplicado : int {};
extern const QStringList CaptionImpClienteDuplicado;

// kind of a product (PRODUTO.TIPO)
enum TProdutoTipo : int {
    PrTp_Revenda = 0,
    PrTp_Servico = 1,
    PrTp_Consumo = 2,
    PrTp_MateriaPrima = 3,
    PrTp_Embalagem = 4,
    PrTp_EmProcesso = 5,
    PrTp_Acabado = 6,
    PrTp_SubProduto = 7,
    PrTp_Intermediario = 8,
    PrTp_AtivoImobilizado = 9,
    PrTp_OutrosInsumos = 10,
    PrTp_DocumentoRegular = 11,
    PrTp_RevendaMedicamento = 12,
    PrTp_RevendaRefeicao = 13,
    PrTp_RevendaGrade = 14,
    PrTp_RefeicaoIngredientes = 15,
    PrTp_AcabadoGrade = 16,
    PrTp_RevendaValePresente = 17,
};
extern const QStringList CaptionProdutoTipo;

// status of a product (PRODUTO.STATUS)
enum TProdutoStatus : int { PrSt_Ativo = 0, PrSt_Inativo = 1 };
extern const QStringList CaptionProdutoStatus;

// what a product deletion removes
enum TProdutoExcluir : int {};
extern const QStringList CaptionProdutoExcluir;

// kind of a unit registration
enum TProdUnidCadTipo : int {};
extern const QStringList CaptionProdUnidCadTipo;

// status of a cost centre
enum TCentroCustoStatus : int {};
extern const QStringList CaptionCentroCustoStatus;

// kind of a work shift
enum TTurnoTipo : int {};
extern const QStringList CaptionTurnoTipo;

// how a support call ends
enum TFinalizacaoSuporte : int {};
extern const QStringList CaptionFinalizacaoSuporte;

// how an internal task ends
enum TFinalizacaoTarefaInterna : int {};
extern const QStringList CaptionFinalizacaoTarefaInterna;

// support level of a department
enum TSuporteDeptoGrau : int {
    TSprtDeptoGrau_Adm = 0,
    TSprtDeptoGrau_Grau1 = 1,
    TSprtDeptoGrau_Grau2 = 2,
    TSprtDeptoGrau_Grau3 = 3,
    TSprtDeptoGrau_Grau4 = 4,
    TSprtDeptoGrau_Grau5 = 5,
    TSprtDeptoGrau_Grau6 = 6,
};
extern const QStringList CaptionSuporteDeptoGrau;

// conclusion of a support ticket
enum TChamadoConclusao : int {};
extern const QStringList CaptionChamadoConclusao;

// kind of an internal task
enum TTarefaTipo : int {};
extern const QStringList CaptionTarefaTipo;

// role of a job function (CADASTRO_FUNCAO.TIPO)
enum TCargoTipo : int {
    CarTp_Administrativo = 0,
    CarTp_Suporte = 1,
    CarTp_Programador = 2,
    CarTp_Fiscal = 3,
    CarTp_Representante = 4,
    CarTp_Teste = 5,
    CarTp_SuporteSP = 6,
    CarTp_Suporte2 = 7,
    CarTp_Suporte3 = 8,
    CarTp_Requisitos = 9,
};
extern const QStringList CaptionCargoTipo;

// error found by the test team in a requested change
extern const QStringList CaptionRequisicaoTesteErro;
