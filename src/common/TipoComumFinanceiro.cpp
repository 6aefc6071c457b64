#include "common/TipoComumFinanceiro.h"

#include "common/Captions.h"

constexpr TCaption<TCobrancaTipo> kCaptionCobrancaTipo[] = {
    {CobTp_EmCarteira, u"Em Carteira"},
    {CobTp_Boleto, u"Boleto"},
    {CobTp_Deposito, u"Depósito"},
    {CobTp_Cartao, u"Cartão"},
    {CobTp_Cheque, u"Cheque"},
    {CobTp_PixCobranca, u"PIX"},
};
static_assert(CaptionsCobrem(kCaptionCobrancaTipo, CobTp_PixCobranca));
const QStringList CaptionCobrancaTipo = CaptionsDe(kCaptionCobrancaTipo);

constexpr TCaption<TFinanceiroTipoMovimento> kCaptionFinanceiroTipoMovimento[] = {
    {FinTpMov_Simples, u"Simples"},
    {FinTpMov_ChqRecebido, u"Recebimento de Cheque"},
    {FinTpMov_ChqEmitido, u"Emissão de Cheque"},
    {FinTpMov_ChqRepasse, u"Repasse de Cheque"},
    {FinToMov_ChqMovimento, u"Movimento de Cheque"},
    {FinToMov_ChqMovimentoInterno, u"Movimento Interno de Cheque"},
    {FinTpMov_DigMovContaCorrente, u"Movimento de Conta Corrente - Digitação Manual"},
};
static_assert(CaptionsCobrem(kCaptionFinanceiroTipoMovimento, FinTpMov_DigMovContaCorrente));
const QStringList CaptionFinanceiroTipoMovimento = CaptionsDe(kCaptionFinanceiroTipoMovimento);

constexpr TCaption<TOperacaoTipo> kCaptionOperacaoTipo[] = {
    {OpTp_Debito, u"Débito"},
    {OpTp_Credito, u"Crédito"},
};
static_assert(CaptionsCobrem(kCaptionOperacaoTipo, OpTp_Credito));
const QStringList CaptionOperacaoTipo = CaptionsDe(kCaptionOperacaoTipo);

constexpr TCaption<TCtaReceberReceita> kCaptionCtaReceberReceita[] = {
    {TpReceita_Mensalidade, u"Mensalidade"},
    {TpReceita_Contrato, u"Implantações"},
    {TpReceita_AC, u"A.C."},
    {TpReceita_Revenda, u"Revenda"},
    {TpReceita_CertificacaoDigital, u"Certificados"},
    {TpReceita_AluguelEquipamento, u"Aluguel de Equipamento"},
    {TpReceita_TEF, u"TEF"},
    {TpReceita_C6Cartoes, u"C6 - Cartões"},
    {TpReceita_ConsultaSerasa, u"Serasa - Consulta Crédito"},
    {TpReceita_ContaDigital, u"Conta Digital"},
};
static_assert(CaptionsCobrem(kCaptionCtaReceberReceita, TpReceita_ContaDigital));
const QStringList CaptionCtaReceberReceita = CaptionsDe(kCaptionCtaReceberReceita);

constexpr TCaption<TImpressaoBoletoTipo> kCaptionImpressaoBoletoTipo[] = {
    {TImpressaoBoletoTipo(0), u"Todos"},
    {TImpressaoBoletoTipo(1), u"Somente Ativos"},
    {TImpressaoBoletoTipo(2), u"Todos Pendentes"},
    {TImpressaoBoletoTipo(3), u"Somente Ativos e Pendentes"},
};
static_assert(CaptionsEmOrdem(kCaptionImpressaoBoletoTipo));
const QStringList CaptionImpressaoBoletoTipo = CaptionsDe(kCaptionImpressaoBoletoTipo);
