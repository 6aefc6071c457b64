#pragma once
// Shared types of finance: receivables and payables, collection, cards, accounts and credit.
//
// The ordinal of every value is part of the data format: a value keeps its
// number for ever and new values are only appended.

#include "common/TipoComumSistema.h"

#include <QStringList>

// cost centre mandatory on payables ("CTA_PAGAR_CC_OBRIGATORIO")
enum TContaPagarCentroCustoObrig : int { CtPagarCCOb_Nao = 0, CtPagarCCOb_Sim = 1 };

// payment approval used on payables ("CTA_PAGAR_UT_APROVACAO")
enum TContaPagarUtilizaAprovacaoPagto : int { CtPagarUtlAprPagto_Nao = 0, CtPagarUtlAprPagto_Sim = 1 };

// cost centre mandatory on receivables ("CTA_RECEBER_CC_OBRIGATORIO")
enum TContaReceberCentroCustoObrig : int { CtReceberCCOb_Nao = 0, CtReceberCCOb_Sim = 1 };

// card kind
enum TTipoCartao : int { TtpCartao_Debito = 0, TtpCartao_Credito = 1, TtpCartao_Voucher = 2, TtpCartao_Outro = 3 };

// discount control on receivables ("CONTROLA_LIMITE_DESCONTO_CONTA")
enum TDescontoContaReceber : int { TDscCntRcbr_SimVendedor = 0, TDscCntRcbr_Nao = 1 };

// credit control by cheques ("CONTROLA_CREDITO_CHEQUE")
enum TControlaCreditoCheque : int { TCtCrCh_NaoControla = 0, TCtCrCh_SemFundo_Devolvido = 1, TCtCrCh_Aberto = 2 };

// where credit is controlled ("CONTROLA_CREDITO_TIPO")
enum TControlaCreditoLocal : int { TCtCrLcl_Venda = 0, TCtCrLcl_OrcamentoParaVenda = 1, TCtCrLcl_Ambos = 2 };

// document number of card payments ("TEF_CARTAO_DOCUMENTO")
enum TTEFCartaoDocumento : int { TTeFCTDoc_NSU = 0, TTeFCTDoc_NroDoc = 1, TTeFCTDoc_Pedido = 2 };

// composition of the document number of receivables ("TIPO_NUMERO_DOCUMENTO")
enum TNumeroDocumento : int {
    TNmDoc_PrefNroPed_NroNt = 0,
    TNmDoc_PrefSeuNro_NroNt = 1,
    TNmDoc_PrefNroNt_NroPed = 2,
    TNmDoc_PrefNroNt_SeuNro = 3,
};

// status of an account
enum TStatusConta : int {
    tpStatusContaAbertas = 0,
    tpStatusContaLiquidadas = 1,
    tpStatusContaParcLiquidadas = 2,
    tpStatusContaLiquidadasParcLiquidadas = 3,
};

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
