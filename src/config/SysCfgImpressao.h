#pragma once
// Configuration groups of the company's print settings: one node per
// document kind.

#include "common/TipoComumImpressao.h"
#include "common/TipoComumSistema.h"
#include "config/SysCfgNo.h"

// Print kinds of the two service-order documents.
enum tOrdemServicoImpressao : int { tOrSvImprss_Layout = 0, tOrSvImprss_Dinamico = 1, tOrSvImprss_MiniImpressora = 2 };

enum tOrdemServicoAdicImpressao : int { tOrSvAdImprss_Dinamico = 0, tOrSvAdImprss_MiniImpressora = 1 };

// Company print settings: one sub-node per document kind.

struct TSysCfgEmpresaImpressaoVenda : TSysCfgAncestralLista {
    TImpressaoModeloVenda TipoImpressao = TImpressaoModeloVenda(0);
    int Modelo = 0, DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};

struct TSysCfgEmpresaImpressaoCompra : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoEntrega : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};

struct TSysCfgEmpresaImpressaoMinuta : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoRepresentacao : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoDuplicata : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};

struct TSysCfgEmpresaImpressaoValeTroca : TSysCfgAncestralLista {
    TImpressaoModeloTrocas TipoImpressao = TImpTpTrc_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutMini = 0;
};

struct TSysCfgEmpresaImpressaoOrdemProducao : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoOrcamento : TSysCfgAncestralLista {
    TImpressaoOrcamentoModeloTipo TipoImpressao = TImpOrcmntTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoConferencia : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};

struct TSysCfgEmpresaImpressaoEncomenda : TSysCfgAncestralLista {
    TImpressaoModeloEncomendaTipo TipoImpressao = TImpTpEn_Dinamico;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};

struct TSysCfgEmpresaImpressaoDocumentoAuxiliar : TSysCfgAncestralLista {
    TImpressaoModeloDocumentoAuxiliarTipo TipoImpressao = TImpTpDa_Dinamico;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};

struct TSysCfgEmpresaImpressaoAjuste : TSysCfgAncestralLista {
    TImpressaoModeloAjusteTipo TipoImpressao = TImpTpAjst_Dinamico;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};

struct TSysCfgEmpresaImpressaoCobrancaEletronica : TSysCfgAncestralLista {
    TImpressaoModeloCobrancaEletronicaTipo TipoImpressao = TImpCbEl_Dinamico;
    TImpressaoModeloCobrancaEletronicaAgrupamento Agrupamento = TImpCbElAgr_Parcela;
    int LayoutCobrancaID = 0, LayoutVencimentoID = 0, LayoutAmbosID = 0, LayoutCompraID = 0, LayoutPagamentoID = 0;
    int LayoutHTMLCobrancaID = 0, LayoutHTMLVencimentoID = 0, LayoutHTMLAmbosID = 0, LayoutHTMLCompraID = 0,
        LayoutHTMLPagamentoID = 0;
};

struct TSysCfgEmpresaImpressaoConfirmacaoPagamento : TSysCfgAncestralLista {
    int EMailID = 0, LayoutHtmlID = 0;
};

struct TSysCfgEmpresaImpressaoOrdemServico : TSysCfgAncestralLista {
    tOrdemServicoImpressao TipoImpressao = tOrSvImprss_Layout;
    int DinamicoID = 0, LayoutID = 0, LayoutMini = 0;
};

struct TSysCfgEmpresaImpressaoOrdemServicoAdicional : TSysCfgAncestralLista {
    tOrdemServicoAdicImpressao TipoImpressao = tOrSvAdImprss_Dinamico;
    int DinamicoID = 0, LayoutMini = 0;
};

struct TSysCfgEmpresaImpressaoRemessa : TSysCfgAncestralLista {
    TImpressaoModeloRemessaTipo TipoImpressao = TImpressaoModeloRemessaTipo(0);
    int LayoutMini = 0, DinamicoID = 0, LayoutID = 0, Fixo = 0;
};

struct TSysCfgEmpresaImpressaoCarne : TSysCfgAncestralLista {
    TImpressaoModeloCarne TipoImpressao = TImpTpCrn_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoListaEscolar : TSysCfgAncestralLista {
    TImpressaoModeloLista TipoImpressao = TImpTpLst_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};

struct TSysCfgEmpresaImpressaoListaCasamento : TSysCfgAncestralLista {
    TImpressaoModeloLista TipoImpressao = TImpTpLst_Fixo;
    int Modelo = 0, DinamicoID = 0, LayoutID = 0;
};

struct TSysCfgEmpresaImpressaoCompraDevolucao : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoDevolucaoVenda : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoCozinha : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    TSimNaoEnumerado UtilizaImpPrato = tNaoEnumerado;
    int DinamicoID = 0, DinamicoCancID = 0, LayoutID = 0;
};

struct TSysCfgEmpresaImpressaoConsignacaoMovimento : TSysCfgAncestralLista {
    int DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoFrete : TSysCfgAncestralLista {
    int DinamicoSCID = 0;
};

struct TSysCfgEmpresaImpressaoComodato : TSysCfgAncestralLista {
    int DinamicoPJID = 0, DinamicoPFID = 0;
};

struct TSysCfgEmpresaImpressaoEtiquetaDanfe : TSysCfgAncestralLista {
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoCatalogo : TSysCfgAncestralLista {
    TImpressaoModeloCatalogo TipoImpressao = TImpTpCtlg_Fixo;
    int Modelo = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoConferenciaPedido : TSysCfgAncestralLista {
    int ModeloSimplificado = 0, DinamicoID = 0;
};

struct TSysCfgEmpresaImpressaoTemplateEmail : TSysCfgAncestralLista {
    int NFe = 0, NFe_Boleto = 0;
};

class TSysCfgEmpresaImpressao : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaImpressaoVenda Venda;
    TSysCfgEmpresaImpressaoCompra Compra;
    TSysCfgEmpresaImpressaoEntrega Entrega;
    TSysCfgEmpresaImpressaoMinuta MinutaDespacho;
    TSysCfgEmpresaImpressaoRepresentacao RepresentacaoFornecedor;
    TSysCfgEmpresaImpressaoDuplicata Duplicata;
    TSysCfgEmpresaImpressaoValeTroca ValeTroca;
    TSysCfgEmpresaImpressaoOrdemProducao OrdemProducao;
    TSysCfgEmpresaImpressaoOrcamento Orcamento;
    TSysCfgEmpresaImpressaoConferencia Conferencia;
    TSysCfgEmpresaImpressaoEncomenda Encomenda;
    TSysCfgEmpresaImpressaoDocumentoAuxiliar DocumentoAuxiliar;
    TSysCfgEmpresaImpressaoAjuste Ajuste;
    TSysCfgEmpresaImpressaoCobrancaEletronica CobrancaEletronica;
    TSysCfgEmpresaImpressaoConfirmacaoPagamento ConfirmacaoPagamento;
    TSysCfgEmpresaImpressaoOrdemServico OrdemServico;
    TSysCfgEmpresaImpressaoOrdemServicoAdicional OrdemServicoAdicional;
    TSysCfgEmpresaImpressaoRemessa Remessa;
    TSysCfgEmpresaImpressaoCarne Carne;
    TSysCfgEmpresaImpressaoListaEscolar ListaEscolar;
    TSysCfgEmpresaImpressaoListaCasamento ListaCasamento;
    TSysCfgEmpresaImpressaoCompraDevolucao CompraDevolucao;
    TSysCfgEmpresaImpressaoDevolucaoVenda DevolucaoVenda;
    TSysCfgEmpresaImpressaoCozinha Cozinha;
    TSysCfgEmpresaImpressaoConsignacaoMovimento ConsignacaoMovimento;
    TSysCfgEmpresaImpressaoFrete Frete;
    TSysCfgEmpresaImpressaoComodato Comodato;
    TSysCfgEmpresaImpressaoEtiquetaDanfe EtiquetaDanfeSimpl;
    TSysCfgEmpresaImpressaoCatalogo Catalogo;
    TSysCfgEmpresaImpressaoConferenciaPedido ConferenciaPedido;
    TSysCfgEmpresaImpressaoTemplateEmail TemplateEmail;
};
