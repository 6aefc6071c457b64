#pragma once
// The product registration: the product record with its prices, barcodes,
// unit conversions and fiscal rows, on the registration-form base. A new
// or edited product gets one price row per active price table and one
// fiscal row per fiscal group at once.

#include "data/BasePesquisaPaginada.h"
#include "ui/forms/fCad_Base.h"

class TCad_Produto;
class TCad_ProdutoPreco;
class TCad_ProdutoFiscal;
class TCad_ProdutoRTC;
class TFrm_CadastroFiscal;
class TFrm_ProdutoConsultas;
class TFrm_ProdutoImagens;
class TCad_ProdutoComissao;
class TCad_ProdutoImage;
class TCad_ProdutoInfoAdicionais;

// Products by code, reference, barcode or words of the description.
class TCns_ProdutoCadastro : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int ID = 0;
    QString Descricao;
    QString CodigoBarra;
    QStringList Chaves;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TfCad_Produto : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Produto(QWidget *pPai = nullptr);

    TCad_Produto *Produto() const { return FProduto; }

    void Novo() override;
    void Editar() override;

    TFrm_CadastroFiscal *Frm_CadastroFiscal = nullptr;
    TFrm_ProdutoImagens *Frm_ProdutoImagens = nullptr;
    TFrm_ProdutoConsultas *Frm_ProdutoConsultas = nullptr;

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;
    void ModoEdicaoAlterado(bool pEdicao) override;

private:
    void CompletarDetalhes();

    TCad_Produto *FProduto = nullptr;
    TCad_ProdutoPreco *FPrecos = nullptr;
    TCad_ProdutoFiscal *FFiscal = nullptr;
    TCad_ProdutoRTC *FRTC = nullptr;
    TCns_ProdutoCadastro *FConsulta = nullptr;
    TCad_ProdutoImage *FImagens = nullptr;
    TCad_ProdutoInfoAdicionais *FInfoAdicionais = nullptr;
    TCad_ProdutoComissao *FComissao = nullptr;
};
