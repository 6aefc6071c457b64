#pragma once
// Enumerations of the shared type modules that the type-choice presets
// return, with their description lists (one text per value, in ordinal
// order). They are stored as ordinals in database columns: a value keeps
// its number for ever and new values are only appended.
//
// An enumeration whose values have no names yet is declared without
// enumerators; its ordinals are the positions of its description list, and
// the names join when the screens that store it are built.

#include "common/ConfiguracaoTipos.h"
#include "common/TipoComum.h"

#include <QList>
#include <QString>
#include <QStringList>

// ---- finance, collection and payment

// collection type of an instalment (CONTA_PARCELA.COBRANCA_TIPO)
enum TCobrancaTipo : int {
    CobTp_EmCarteira = 0,
    CobTp_Boleto = 1,
    CobTp_Deposito = 2,
    CobTp_Cartao = 3,
    CobTp_Cheque = 4,
    CobTp_PixCobranca = 5,
};
extern const QStringList CaptionCobrancaTipo;

// kind of a financial movement (TIPO_MOVIMENTO)
enum TFinanceiroTipoMovimento : int {
    FinTpMov_Simples = 0,
    FinTpMov_ChqRecebido = 1,
    FinTpMov_ChqEmitido = 2,
    FinTpMov_ChqRepasse = 3,
    FinToMov_ChqMovimento = 4,
    FinToMov_ChqMovimentoInterno = 5,
    FinTpMov_DigMovContaCorrente = 6,
};
extern const QStringList CaptionFinanceiroTipoMovimento;

// debit or credit operation (OPERACAO.TIPO)
enum TOperacaoTipo : int { OpTp_Debito = 0, OpTp_Credito = 1 };
extern const QStringList CaptionOperacaoTipo;

// fiscal payment method of an invoice (NOTA_FISCAL_PAGAMENTO.TIPO)
enum TTipoPagamentoFiscal : int {
    TtpPagtoFscl_Dinheiro = 0,
    TtpPagtoFscl_Cheque = 1,
    TtpPagtoFscl_CartaoCredito = 2,
    TtpPagtoFscl_CartaoDebito = 3,
    TtpPagtoFscl_CreditoLoja = 4,
    TtpPagtoFscl_ValeAlimentacao = 5,
    TtpPagtoFscl_ValeRefeicao = 6,
    TtpPagtoFscl_ValePresente = 7,
    TtpPagtoFscl_ValeCombustivel = 8,
    TtpPagtoFscl_BoletoBancario = 9,
    TtpPagtoFscl_Sempagamento = 10,
    TtpPagtoFscl_Outros = 11,
    TtpPagtoFscl_DuplicataMercantil = 12,
    TtpPagtoFscl_DepositoBancario = 13,
    TtpPagtoFscl_PagInstantaneoPix = 14,
    TtpPagtoFscl_TransfBancaria = 15,
    TtpPagtoFscl_ProgFidelidade = 16,
    TtpPagtoFscl_PagInstantaneoPixEstatico = 17,
    TtpPagtoFscl_TrocasDevolucao = 18,
    TtpPagtoFscl_FalhaHardware = 19,
    TtpPagtoFscl_PagamentoPosterior = 20,
    TtpPagtoFscl_PixAuto = 21,
    TtpPagtoFscl_TEFbookTransfer = 22,
};
extern const QStringList CaptionTipoPagamentoFiscal;

// revenue kind of a receivable (RECEITA)
enum TCtaReceberReceita : int {
    TpReceita_Mensalidade = 0,
    TpReceita_Contrato = 1,
    TpReceita_AC = 2,
    TpReceita_Revenda = 3,
    TpReceita_CertificacaoDigital = 4,
    TpReceita_AluguelEquipamento = 5,
    TpReceita_TEF = 6,
    TpReceita_C6Cartoes = 7,
    TpReceita_ConsultaSerasa = 8,
    TpReceita_ContaDigital = 9,
};
extern const QStringList CaptionCtaReceberReceita;

// which bank slips to print
enum TImpressaoBoletoTipo : int {};
extern const QStringList CaptionImpressaoBoletoTipo;

// origin of an account (CONTA.ORIGEM)
enum TContaOrigem : int { CtaOr_CtaReceber = 0, CtaOr_CtaPagar = 1 };

// ---- fiscal documents

// own issue or a third party's invoice (EMISSAO_TIPO)
enum TNotaFiscalEmissao : int { NtEm_Propria = 0, NtEm_Terceiros = 1 };
extern const QStringList CaptionNotaFiscalEmissao;

// how a new invoice starts
enum TNotaFiscalOperacao : int { NfOp_Novo = 0, NfOp_ImportarPedido = 1, NfOp_ImportarDoECF = 2, NfOp_ImpXML = 3 };
extern const QStringList CaptionNotaFiscalOperacao;

// fiscal purpose of an operation (NOTA_FISCAL.OPERACAO_FINALIDADE)
enum TNotaFiscalOperacaoFinalidade : int {
    NtFsOp_OperacaoNormalSt = 0,
    NtFsOp_UsoConsumo = 1,
    NtFsOp_UsoConsumoComDiferencialAliquota = 2,
    NtFsOp_ZFM_ALC = 3,
    NtFsOp_OperacaoSemRetSTBefenificoDecreto = 4,
};
extern const QStringList CaptionNotaFiscalOperacaoFinalidade;

// kind of additional product information on an invoice item
enum TNotaFiscalInformacoesAdicionais : int {
    TNfInfrmcAdcns_Nenhum = 0,
    TNfInfrmcAdcns_VeiculosNovos = 1,
    TNfInfrmcAdcns_Medicamentos = 2,
    TNfInfrmcAdcns_Armamentos = 3,
    TNfInfrmcAdcns_Combustiveis = 4,
    TNfInfrmcAdcns_PapelImune = 5,
    TNfInfrmcAdcns_Exportacao = 6,
};
extern const QStringList CaptionNotaFiscalInformacoesAdicionais;

// what an order is invoiced as
enum TGeracaoNF : int { TGerNF_Todos = 0, TGerNF_Produto = 1, TGerNF_Servico = 2 };
extern const QStringList CaptionGeracaoNF;

// what happens to the services of an NF-e
enum TNFEServicoGeracao : int {};
extern const QStringList CaptionNFEServicoGeracao;

// own issue or a third party's service invoice (NOTA_SERVICO.TIPO_EMISSAO)
enum TNotaFiscalServicoEmissao : int {};
extern const QStringList CaptionNotaFiscalServicoEmissao;

// fiscal document model (NOTA_FISCAL.MODELO_DOC_FISCAL)
enum TNotaFiscalModelo : int {
    NFMod_Nota_Fiscal = 0,
    NFMod_Venda_Consumidor = 1,
    NFMod_Produtor = 2,
    NFMod_Energia_Eletrica = 3,
    NFMod_Servico_Transporte = 4,
    NFMod_Conhecimento_Transporte_Rodoviario = 5,
    NFMod_Conhecimento_Transporte_Aquaviario = 6,
    NFMod_Conhecimento_Transporte_Aereo = 7,
    NFMod_Conhecimento_Transporte_Ferroviario = 8,
    NFMod_Passagem_Rodoviario = 9,
    NFMod_Passagem_Aquaviario = 10,
    NFMod_Passagem_Nota_Bagagem = 11,
    NFMod_Passagem_Ferroviario = 12,
    NFMod_Despacho_Transporte = 13,
    NFMod_Resumo_Movimento_Diario = 14,
    NFMod_Ordem_Coleta_Carga = 15,
    NFMod_Servico_Comunicacao = 16,
    NFMod_Servico_Telecomunicacoes = 17,
    NFMod_Autorizacao_Carregamento_Transporte = 18,
    NFMod_Manifesto_Carga = 19,
    NFMod_Outros = 20,
    NFMod_Documento_nao_Fiscal = 21,
    NFMod_Conhecimento_Transporte_Multmodal = 22,
    NFMod_Servico_Transporte_Ferroviario = 23,
    NFMod_Nota_Fiscal_Eletronica = 24,
    NFMod_Nota_Fiscal_Avulsa = 25,
    NFMod_Cupom_Fiscal = 26,
    NFMod_Cupom_Fiscal_Bilhete_Passagem = 27,
    NFMod_Conhecimento_Transporte_Cargas_Avulso = 28,
    NFMod_Nota_Fiscal_Conta_Fornecimento_Gas_Canalizado = 29,
    NFMod_Nota_Fiscal_Conta_Fornecimento_Agua_Canalizada = 30,
    NFMod_Conhecimento_Transporte_Eletronico = 31,
    NFMod_Cupom_Fiscal_Eletronico = 32,
    NFMod_Nota_Fiscal_Eletronica_Consumidor_Final = 33,
    NFMod_Energia_Eletrica_Eletronica = 34,
    NFMod_Servico_Comunicacao_Eletronica = 35,
};
extern const QStringList CaptionNotaFiscalModelo;

// kind of a legal-basis description
enum TBaseLegalDescTipo : int { BLDT_IVA = 0, BLDT_PAUTA = 1 };
extern const QStringList CaptionBaseLegalDescTipo;

// calculation rule of a legal-basis description
enum TBaseLegalDesc_EspecCalc : int {};
extern const QStringList CaptionBaseLegalDescEspecCalc;

// how GNRE guides are issued
enum TGNRETipoEmissao : int {};
extern const QStringList CaptionGNRETipoEmissao;

// delivery event of an NF-e
enum TEventoEntrega : int { EvEntrega_Comprovante = 0, EvEntrega_Insucesso = 1 };
extern const QStringList CaptionEventoEntrega;

// direction of the NF-e an MDF-e declares
enum TMDFeFluxoNFe : int {};
extern const QStringList CaptionMDFeFluxoNFe;

// kind of a tax-reform credit note
enum TRTCNotaCreditoTipo : int {};
extern const QStringList CaptionRTCNotaCreditoTipo;

// kind of a processing (beneficiation) invoice
enum TTipoNotaBenef : int {};
extern const QStringList CaptionTipoNotaBenef;

// ---- orders, sales process and delivery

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
extern const QStringList CaptionTipoDigitacao;       // TTipoDigitacao
extern const QStringList CaptionTipoLayOut;          // TTipoLayOut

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

// ---- registrations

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

// ---- support desk and internal tasks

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

// ---- GNRE products per state

struct TProdutoGNRE {
    QString Codigo;    // at most 4 characters, not padded
    QString Descricao; // code padded to three digits, then " - " and the name when known
};

// The products of the state's list; empty for a state without one
// (compared exactly: "AL", not "al" or " AL").
QList<TProdutoGNRE> ProdutosGNRE(const QString &pUFSigla);
// The states that have a product list, in the order they are tested.
extern const QStringList UFsProdutosGNRE;
