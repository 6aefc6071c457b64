#pragma once
// Configuration groups of finance: receivables, payables, subscriptions.

#include "common/TipoComumFinanceiro.h"
#include "config/SysCfgNo.h"

class TSysCfgGeralFinanceiroCtaReceber : public TSysCfgAncestral {
public:
    quint8 SubstituicaoTributaria = 0; // TCtaReceberSubstituicaoTributaria
    quint8 CtaReceberInclusoFrete = 0; // TCtaReceberInclusoFrete
    quint8 CtaReceberIpi = 0;          // TCtaReceberIpi
    quint8 CtaReceberRTC = 0;          // TCtaReceberRTC
    bool GeraDuplicataTotal = false;
    bool GeraCreditoDevolucao = false;
    bool ObrigatorioGeracaoContasReceber = false;
    bool GerarDtPagtoAuto = false;
    bool ContaRecalculoAuto = false;
    bool PreencheDadosCartao = false;
    TDescontoContaReceber ControlaDescontoConta = TDscCntRcbr_SimVendedor;
    TTEFCartaoDocumento TEFCartaoDocumento = TTeFCTDoc_NSU;
    TNumeroDocumento TipoNumeroDocumento = TNumeroDocumento(0);
    TContaReceberCentroCustoObrig CtaReceberCentroCustoObrig = CtReceberCCOb_Nao;
};

class TSysCfgGeralFinanceiroCtaPagar : public TSysCfgAncestral {
public:
    TContaPagarCentroCustoObrig CentroCustoObrigatoriedade = CtPagarCCOb_Nao;
    quint8 SubstituicaoTributaria = 0; // TCtaPagarSubstituicaoTributaria
    TContaPagarUtilizaAprovacaoPagto UtilizaAprovacaoPagamento = CtPagarUtlAprPagto_Nao;
    int BonificacaoCertificadora = 0;
    int BonificacaoCentroCusto = 0;
    int BonificacaoFaturaPrazo = 0;
    int BonificacaoContaCorrente = 0;
};

class TSysCfgGeralFinanceiroCtaPagarComissao : public TSysCfgAncestral {};

class TSysCfgGeralFinanceiro : public TSysCfgAncestral {
public:
    TSysCfgGeralFinanceiro();
    TSysCfgGeralFinanceiroCtaReceber *CtaReceber();
    TSysCfgGeralFinanceiroCtaPagar *CtaPagar();
    TSysCfgGeralFinanceiroCtaPagarComissao *CtaPagarComissao() { return FCtaPagarComissao.get(); }

private:
    std::unique_ptr<TSysCfgGeralFinanceiroCtaReceber> FCtaReceber;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagar> FCtaPagar;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagarComissao> FCtaPagarComissao;
};

class TSysCfgEmpresaMensalidade : public TSysCfgAncestralLista {
public:
    bool GerarNFSE = false;
    bool GerarBoleto = false;
    bool GerarPedido = false;
    bool EnviarEmail = false;
    int ConfigEmail = 0;
    bool EnviarFatura = false;
    int LayoutFatura = 0;
};
