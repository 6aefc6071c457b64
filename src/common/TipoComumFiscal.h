#pragma once
// Shared types of fiscal: tax regimes, invoices and electronic documents, legal bases, GNRE.
//
// The ordinal of every value is part of the data format: a value keeps its
// number for ever and new values are only appended.

#include "common/TipoComumSistema.h"

#include <QList>
#include <QString>
#include <QStringList>

// destination of a legal-basis text
enum TBaseLegalDestino : int { BsLglDest_Interno = 0, BsLglDest_Interestadual = 1, BsLglDest_Antecipacao = 2 };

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

// bank slip attached to the NF-e e-mail ("NFE_ANEXA_BOLETO_EMAIL")
enum TNfeAnexaBoletoEmail : int { TNfeAnxBlEm_Nao = 0, TNfeAnxBlEm_Sim = 1 };

// IPI included in the unit value ("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO")
enum TUtlzIPIEmbutidoValUnitario : int {
    tpUtlzIPIEmbutidoValUnitarioNao = 0,
    tpUtlzIPIEmbutidoValUnitarioSimManual = 1,
    tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco = 2,
};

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

struct TProdutoGNRE {
    QString Codigo;    // at most 4 characters, not padded
    QString Descricao; // code padded to three digits, then " - " and the name when known
};

// The products of the state's list; empty for a state without one
// (compared exactly: "AL", not "al" or " AL").
QList<TProdutoGNRE> ProdutosGNRE(const QString &pUFSigla);

// The states that have a product list, in the order they are tested.
extern const QStringList UFsProdutosGNRE;
