#include "common/TipoComumFiscal.h"

#include "common/Captions.h"

#include "common/Captions.h"

#include <QLatin1String>

constexpr TCaption<TTipoPagamentoFiscal> kCaptionTipoPagamentoFiscal[] = {
    {TtpPagtoFscl_Dinheiro, u"01 - Dinheiro"},
    {TtpPagtoFscl_Cheque, u"02 - Cheque"},
    {TtpPagtoFscl_CartaoCredito, u"03 - Cartão de Crédito"},
    {TtpPagtoFscl_CartaoDebito, u"04 - Cartão de Débito"},
    {TtpPagtoFscl_CreditoLoja, u"05 - Cartão da Loja (Parcelamento Proprio)"},
    {TtpPagtoFscl_ValeAlimentacao, u"10 - Vale Alimentação"},
    {TtpPagtoFscl_ValeRefeicao, u"11 - Vale Refeição"},
    {TtpPagtoFscl_ValePresente, u"12 - Vale Presente"},
    {TtpPagtoFscl_ValeCombustivel, u"13 - Vale Combustível"},
    {TtpPagtoFscl_BoletoBancario, u"15 - Boleto Bancário"},
    {TtpPagtoFscl_Sempagamento, u"90 - Sem pagamento"},
    {TtpPagtoFscl_Outros, u"99 - Outros"},
    {TtpPagtoFscl_DuplicataMercantil, u"14 - Duplicata Mercantil"},
    {TtpPagtoFscl_DepositoBancario, u"16 - Depósito Bancário"},
    {TtpPagtoFscl_PagInstantaneoPix, u"17 - Pagamento Instantâneo (PIX) - Dinamico"},
    {TtpPagtoFscl_TransfBancaria, u"18 - Transferência bancária, Carteira Digital"},
    {TtpPagtoFscl_ProgFidelidade, u"19 - Programa de fidelidade, Cashback, Crédito Virtual"},
    {TtpPagtoFscl_PagInstantaneoPixEstatico, u"20 - Pagamento Instantâneo (PIX) - Estatico"},
    {TtpPagtoFscl_TrocasDevolucao, u"21 - Trocas e Devoluções (Credito em loja)"},
    {TtpPagtoFscl_FalhaHardware, u"22 - Pagamento Eletronico não informado (falha no hardware)"},
    {TtpPagtoFscl_PagamentoPosterior, u"91 - Pagamento Posterior"},
    {TtpPagtoFscl_PixAuto, u"23 - Pagamento Instantâneo (PIX) - Automático"},
    {TtpPagtoFscl_TEFbookTransfer, u"24 - TEF - \"Book Transfer\""},
};
static_assert(CaptionsCobrem(kCaptionTipoPagamentoFiscal, TtpPagtoFscl_TEFbookTransfer));
const QStringList CaptionTipoPagamentoFiscal = CaptionsDe(kCaptionTipoPagamentoFiscal);

constexpr TCaption<TNotaFiscalEmissao> kCaptionNotaFiscalEmissao[] = {
    {NtEm_Propria, u"Emissão Própria"},
    {NtEm_Terceiros, u"Emissão Terceiros"},
};
static_assert(CaptionsCobrem(kCaptionNotaFiscalEmissao, NtEm_Terceiros));
const QStringList CaptionNotaFiscalEmissao = CaptionsDe(kCaptionNotaFiscalEmissao);

constexpr TCaption<TNotaFiscalOperacao> kCaptionNotaFiscalOperacao[] = {
    {NfOp_Novo, u"Digitação Manual"},
    {NfOp_ImportarPedido, u"Importar do Pedido"},
    {NfOp_ImportarDoECF, u"Importar do ECF"},
    {NfOp_ImpXML, u"Importar do XML"},
};
static_assert(CaptionsCobrem(kCaptionNotaFiscalOperacao, NfOp_ImpXML));
const QStringList CaptionNotaFiscalOperacao = CaptionsDe(kCaptionNotaFiscalOperacao);

constexpr TCaption<TNotaFiscalOperacaoFinalidade> kCaptionNotaFiscalOperacaoFinalidade[] = {
    {NtFsOp_OperacaoNormalSt, u"Operação Normal/ST"},
    {NtFsOp_UsoConsumo, u"Uso/Consumo"},
    {NtFsOp_UsoConsumoComDiferencialAliquota, u"Uso/Consumo com diferencial de Alíquota"},
    {NtFsOp_ZFM_ALC, u"(Em Desenvolvimento)"},
    {NtFsOp_OperacaoSemRetSTBefenificoDecreto, u"Operação sem retencão de ST por decreto/benefício"},
};
static_assert(CaptionsCobrem(kCaptionNotaFiscalOperacaoFinalidade, NtFsOp_OperacaoSemRetSTBefenificoDecreto));
const QStringList CaptionNotaFiscalOperacaoFinalidade = CaptionsDe(kCaptionNotaFiscalOperacaoFinalidade);

constexpr TCaption<TNotaFiscalInformacoesAdicionais> kCaptionNotaFiscalInformacoesAdicionais[] = {
    {TNfInfrmcAdcns_Nenhum, u"Nenhum"},
    {TNfInfrmcAdcns_VeiculosNovos, u"Veículos Novos"},
    {TNfInfrmcAdcns_Medicamentos, u"Medicamentos e Matérias-Primas Farmacêuticas"},
    {TNfInfrmcAdcns_Armamentos, u"Armas"},
    {TNfInfrmcAdcns_Combustiveis, u"Combustíveis Líquidos e Lubrificantes"},
    {TNfInfrmcAdcns_PapelImune, u"Papel Imune"},
    {TNfInfrmcAdcns_Exportacao, u"Exportação"},
};
static_assert(CaptionsCobrem(kCaptionNotaFiscalInformacoesAdicionais, TNfInfrmcAdcns_Exportacao));
const QStringList CaptionNotaFiscalInformacoesAdicionais = CaptionsDe(kCaptionNotaFiscalInformacoesAdicionais);

constexpr TCaption<TGeracaoNF> kCaptionGeracaoNF[] = {
    {TGerNF_Todos, u"NFS-e (serviços) e NF-e (produtos)"},
    {TGerNF_Produto, u"Apenas NF-e (produtos)"},
    {TGerNF_Servico, u"Apenas NFS-e (serviços)"},
};
static_assert(CaptionsCobrem(kCaptionGeracaoNF, TGerNF_Servico));
const QStringList CaptionGeracaoNF = CaptionsDe(kCaptionGeracaoNF);

constexpr TCaption<TNFEServicoGeracao> kCaptionNFEServicoGeracao[] = {
    {TNFEServicoGeracao(0), u"Gerar Nota Fiscal de Serviço Municipal"},
    {TNFEServicoGeracao(1), u"Ignorar os Serviços e gerar somente NF-e de produtos"},
};
static_assert(CaptionsEmOrdem(kCaptionNFEServicoGeracao));
const QStringList CaptionNFEServicoGeracao = CaptionsDe(kCaptionNFEServicoGeracao);

constexpr TCaption<TNotaFiscalServicoEmissao> kCaptionNotaFiscalServicoEmissao[] = {
    {TNotaFiscalServicoEmissao(0), u"Própria"},
    {TNotaFiscalServicoEmissao(1), u"Terceiros"},
};
static_assert(CaptionsEmOrdem(kCaptionNotaFiscalServicoEmissao));
const QStringList CaptionNotaFiscalServicoEmissao = CaptionsDe(kCaptionNotaFiscalServicoEmissao);

constexpr TCaption<TNotaFiscalModelo> kCaptionNotaFiscalModelo[] = {
    {NFMod_Nota_Fiscal, u"01 - Nota Fiscal"},
    {NFMod_Venda_Consumidor, u"02 - Nota Fiscal de Venda a Consumidor"},
    {NFMod_Produtor, u"04 - Nota Fiscal de Produtor"},
    {NFMod_Energia_Eletrica, u"06 - Nota Fiscal/Conta de Energia Elétrica"},
    {NFMod_Servico_Transporte, u"07 - Nota Fiscal de Serviço de Transporte"},
    {NFMod_Conhecimento_Transporte_Rodoviario, u"08 - Conhecimento de Transporte Rodoviário de Cargas"},
    {NFMod_Conhecimento_Transporte_Aquaviario, u"09 - Conhecimento de Transporte Aquaviário de Cargas"},
    {NFMod_Conhecimento_Transporte_Aereo, u"10 - Conhecimento Aéreo"},
    {NFMod_Conhecimento_Transporte_Ferroviario, u"11 - Conhecimento de Transporte Ferroviário de Cargas"},
    {NFMod_Passagem_Rodoviario, u"13 - Bilhete de Passagem Rodoviário"},
    {NFMod_Passagem_Aquaviario, u"14 - Bilhete de Passagem Aquaviário"},
    {NFMod_Passagem_Nota_Bagagem, u"15 - Bilhete de Passagem e Nota de Bagagem"},
    {NFMod_Passagem_Ferroviario, u"16 - Bilhete de Passagem Ferroviário"},
    {NFMod_Despacho_Transporte, u"17 - Despacho de Transporte"},
    {NFMod_Resumo_Movimento_Diario, u"18 - Resumo de Movimento Diário"},
    {NFMod_Ordem_Coleta_Carga, u"20 - Ordem de Coleta de Carga"},
    {NFMod_Servico_Comunicacao, u"21 - Nota Fiscal de Serviço de Comunicação"},
    {NFMod_Servico_Telecomunicacoes, u"22 - Nota Fiscal de Serviço de Telecomunicações"},
    {NFMod_Autorizacao_Carregamento_Transporte, u"24 - Autorização de Carregamento e Transporte"},
    {NFMod_Manifesto_Carga, u"25 - Manifesto de Carga"},
    {NFMod_Outros, u"99 - Outros"},
    {NFMod_Documento_nao_Fiscal, u"00 - Documento não Fiscal"},
    {NFMod_Conhecimento_Transporte_Multmodal, u"26 - Conhecimento de Transporte Multmodal de Cargas"},
    {NFMod_Servico_Transporte_Ferroviario, u"27 - Nota Fiscal de Serviço de Transporte Ferroviário"},
    {NFMod_Nota_Fiscal_Eletronica, u"55 - Nota Fiscal Eletrônica"},
    {NFMod_Nota_Fiscal_Avulsa, u"1B - Nota Fiscal Avulsa"},
    {NFMod_Cupom_Fiscal, u"2D - Cupom Fiscal"},
    {NFMod_Cupom_Fiscal_Bilhete_Passagem, u"2E - Cupom Fiscal Bilhete de Passagem"},
    {NFMod_Conhecimento_Transporte_Cargas_Avulso, u"8B - Conhecimento de Transporte de Cargas Avulso"},
    {NFMod_Nota_Fiscal_Conta_Fornecimento_Gas_Canalizado, u"28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"},
    {NFMod_Nota_Fiscal_Conta_Fornecimento_Agua_Canalizada, u"29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada"},
    {NFMod_Conhecimento_Transporte_Eletronico, u"57 - Conhecimento de Transporte Eletrônico (CT-e)"},
    {NFMod_Cupom_Fiscal_Eletronico, u"59 - Cupom Fiscal Eletrônico"},
    {NFMod_Nota_Fiscal_Eletronica_Consumidor_Final, u"65 - NFC-e - Nota F. Eletr. Consumidor Final"},
    {NFMod_Energia_Eletrica_Eletronica, u"66 - NF3e - Nota F. de Energia Elétrica Eletrônica"},
    {NFMod_Servico_Comunicacao_Eletronica, u"62 - Nota Fiscal de Serviço de Comunicação Eletrônica"},
};
static_assert(CaptionsCobrem(kCaptionNotaFiscalModelo, NFMod_Servico_Comunicacao_Eletronica));
const QStringList CaptionNotaFiscalModelo = CaptionsDe(kCaptionNotaFiscalModelo);

constexpr TCaption<TBaseLegalDescTipo> kCaptionBaseLegalDescTipo[] = {
    {BLDT_IVA, u"IVA"},
    {BLDT_PAUTA, u"Pauta"},
};
static_assert(CaptionsCobrem(kCaptionBaseLegalDescTipo, BLDT_PAUTA));
const QStringList CaptionBaseLegalDescTipo = CaptionsDe(kCaptionBaseLegalDescTipo);

constexpr TCaption<TBaseLegalDesc_EspecCalc> kCaptionBaseLegalDescEspecCalc[] = {
    {TBaseLegalDesc_EspecCalc(0), u"Ajusta com FCP"},
    {TBaseLegalDesc_EspecCalc(1), u"Ajusta sem FCP"},
    {TBaseLegalDesc_EspecCalc(2), u"Nao Ajusta"},
    {TBaseLegalDesc_EspecCalc(3), u"Equivalencia XX"},
    {TBaseLegalDesc_EspecCalc(4), u"Somente a 4% com FCP"},
    {TBaseLegalDesc_EspecCalc(5), u"Somente a 4% sem FCP"},
    {TBaseLegalDesc_EspecCalc(6), u"Imbutido no ICMS Proprio"},
};
static_assert(CaptionsEmOrdem(kCaptionBaseLegalDescEspecCalc));
const QStringList CaptionBaseLegalDescEspecCalc = CaptionsDe(kCaptionBaseLegalDescEspecCalc);

constexpr TCaption<TGNRETipoEmissao> kCaptionGNRETipoEmissao[] = {
    {TGNRETipoEmissao(0), u"Normal (Sistema Desktop)"},
    {TGNRETipoEmissao(1), u"GNRE On-Line"},
};
static_assert(CaptionsEmOrdem(kCaptionGNRETipoEmissao));
const QStringList CaptionGNRETipoEmissao = CaptionsDe(kCaptionGNRETipoEmissao);

constexpr TCaption<TEventoEntrega> kCaptionEventoEntrega[] = {
    {EvEntrega_Comprovante, u"Comprovante Entrega da NF-e"},
    {EvEntrega_Insucesso, u"Insucesso na Entrega da NF-e"},
};
static_assert(CaptionsCobrem(kCaptionEventoEntrega, EvEntrega_Insucesso));
const QStringList CaptionEventoEntrega = CaptionsDe(kCaptionEventoEntrega);

constexpr TCaption<TMDFeFluxoNFe> kCaptionMDFeFluxoNFe[] = {
    {TMDFeFluxoNFe(0), u"Saída"},
    {TMDFeFluxoNFe(1), u"Entrada"},
};
static_assert(CaptionsEmOrdem(kCaptionMDFeFluxoNFe));
const QStringList CaptionMDFeFluxoNFe = CaptionsDe(kCaptionMDFeFluxoNFe);

constexpr TCaption<TRTCNotaCreditoTipo> kCaptionRTCNotaCreditoTipo[] = {
    {TRTCNotaCreditoTipo(0), u"Não se aplica"},
    {TRTCNotaCreditoTipo(1), u"Multa e juros"},
    {TRTCNotaCreditoTipo(2), u"Apropriação de crédito presumido de IBS sobre o saldo devedor"},
    {TRTCNotaCreditoTipo(3), u"Retorno por recusa total na entrega ou por não localização"},
    {TRTCNotaCreditoTipo(4), u"Redução de valores (Quantidade / Valor Unit.)"},
    {TRTCNotaCreditoTipo(5), u"Transferência de crédito na sucessão"},
    {TRTCNotaCreditoTipo(6), u"Retorno por recusa parcial na entrega."},
};
static_assert(CaptionsEmOrdem(kCaptionRTCNotaCreditoTipo));
const QStringList CaptionRTCNotaCreditoTipo = CaptionsDe(kCaptionRTCNotaCreditoTipo);

constexpr TCaption<TTipoNotaBenef> kCaptionTipoNotaBenef[] = {
    {TTipoNotaBenef(0), u"Produto Acabado"},
    {TTipoNotaBenef(1), u"Tecido"},
};
static_assert(CaptionsEmOrdem(kCaptionTipoNotaBenef));
const QStringList CaptionTipoNotaBenef = CaptionsDe(kCaptionTipoNotaBenef);

// GNRE products. Each state's list is a set of code ranges; the names known
// so far are kept beside their codes.

namespace {

struct Faixa {
    int de;
    int ate;
};

struct ListaUF {
    const char *uf;
    QList<Faixa> faixas;
};

QList<int> Expandir(const QList<Faixa> &faixas)
{
    QList<int> codigos;
    for (const Faixa &f : faixas)
        for (int c = f.de; c <= f.ate; ++c)
            codigos << c;
    return codigos;
}

QString NomeConhecido(const QString &uf, int codigo)
{
    if (uf == QLatin1String("AL")) {
        if (codigo == 1)
            return QStringLiteral("Aguardente");
        if (codigo == 2)
            return QStringLiteral(
                "Álcool Etílico Hidratado Combustível (AEHC) e Álcool para fins não-combustíveis");
    }
    return {};
}

QList<int> CodigosGNRE(const QString &uf)
{
    static const QList<ListaUF> listas = {
        {"AL", {{1, 32}, {45, 46}}},
        {"AM", {{1, 2}, {4, 10}, {12, 12}, {14, 16}, {19, 24}, {27, 32}, {36, 36}, {48, 58}, {60, 66}, {68, 68},
                {75, 78}}},
        {"GO", {{1, 1}, {3, 8}, {10, 10}, {14, 16}, {20, 22}, {24, 24}, {27, 27}, {29, 34}, {70, 70}}},
        {"MA", {{1, 36}, {40, 47}}},
        {"PE", {{1, 2}, {4, 7}, {9, 31}, {40, 40}, {44, 44}, {46, 46}}},
        {"PI", {{1, 10}, {12, 12}, {14, 17}, {20, 25}, {27, 27}, {29, 31}, {33, 34}}},
        {"RN", {{1, 66}, {68, 80}}},
        {"SC", {{3, 3}, {5, 7}, {9, 12}, {14, 16}, {18, 27}, {29, 30}, {40, 47}, {49, 49}, {66, 66}, {68, 69}}},
        {"SE", {{1, 1}, {4, 7}, {10, 10}, {12, 12}, {14, 18}, {20, 25}, {27, 32}, {37, 39}, {48, 66}, {70, 70}}},
        {"TO", {{1, 65}}},
    };
    for (const ListaUF &l : listas)
        if (uf == QLatin1String(l.uf))
            return Expandir(l.faixas);
    return {};
}

} // namespace

const QStringList UFsProdutosGNRE = {
    QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("PE"),
    QStringLiteral("PI"), QStringLiteral("RN"), QStringLiteral("SC"), QStringLiteral("SE"), QStringLiteral("TO"),
};

QList<TProdutoGNRE> ProdutosGNRE(const QString &pUFSigla)
{
    QList<TProdutoGNRE> produtos;
    for (int codigo : CodigosGNRE(pUFSigla)) {
        QString descricao = QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0'));
        const QString nome = NomeConhecido(pUFSigla, codigo);
        if (!nome.isEmpty())
            descricao += QStringLiteral(" - ") + nome;
        produtos.append({QString::number(codigo), descricao});
    }
    return produtos;
}
