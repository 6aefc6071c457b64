#pragma once
// The general product query: the user picks a field, a match mode and a
// value, a status, a stock mode and an order, and searches; the paged
// result shows one price column per price table active when the window was
// made. "Detalhes [F1]" shows the chosen product's data, prices, balances
// and barcodes, "Fiscal" its fiscal rows, all read only. ENTER on a result
// row keeps that row's barcode in ProdutoCodBarra. The chosen field and
// mode are remembered in PESQUISA.INI, section "PESQUISA_PRODUTO".

#include "ui/forms/fCns_Base.h"

#include <QVariant>

class QComboBox;
class TCad_CodigoBeneficio;
class TCad_Produto;
class TCad_ProdutoFiscal;
class TCad_ProdutoRTC;
class TCns_Produto;
class TCns_ProdutoCodigoBarra;
class TCns_ProdutoPreco;
class TCns_ProdutoSaldo;
class TCns_TabelaPreco;
class TFrm_CadastroFiscal;

namespace nx::widgets {
class Button;
class ComboBox;
class DBGrid;
class Edit;
class Label;
class PageControl;
} // namespace nx::widgets

class TfCns_ProdutoGenerico : public TfCns_Base {
    Q_OBJECT
public:
    // The fields of "Campo", in order.
    enum TCampo { CpDescricao = 0, CpCodBarras, CpNroFabricante, CpCodInterno, CpReferencia };
    enum TPagina { PgGeral = 0, PgDetalhes, PgFiscal };

    Q_INVOKABLE explicit TfCns_ProdutoGenerico(QWidget *pPai = nullptr);
    ~TfCns_ProdutoGenerico() override;

    // The barcode of the row confirmed with ENTER; null when shown.
    QVariant ProdutoCodBarra() const { return FProdutoCodBarra; }
    TCns_Produto *Cns_Produtos() const { return FCns_Produtos; }
    TCns_ProdutoSaldo *Cns_ProdutoSaldo() const { return FCns_ProdutoSaldo; }
    TCns_ProdutoPreco *Cns_ProdutoPreco() const { return FCns_ProdutoPreco; }
    TCad_Produto *Cad_Produtos() const { return FCad_Produtos; }

    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void CmbBox_CampoChange();

    nx::widgets::PageControl *PgCtrl_Principal = nullptr;
    nx::widgets::ComboBox *CmbBox_Campo = nullptr;
    nx::widgets::ComboBox *CmbBox_Filtro = nullptr;
    nx::widgets::Edit *Ed_Valor = nullptr;
    nx::widgets::ComboBox *CmbBox_Status = nullptr;
    nx::widgets::ComboBox *CmbBox_Estoque = nullptr;
    nx::widgets::ComboBox *CmbBox_Ordem = nullptr;
    nx::widgets::Button *Btn_Pesquisar = nullptr;
    nx::widgets::Button *Btn_LimparPesquisa = nullptr;
    nx::widgets::DBGrid *DBGrid_Produtos = nullptr;
    nx::widgets::Label *Lbl_Unidade = nullptr;
    nx::widgets::DBGrid *DBGrid_Preco = nullptr;
    nx::widgets::DBGrid *DBGrid_Saldos = nullptr;
    nx::widgets::DBGrid *DBGrid_CodigoBarras = nullptr;
    TFrm_CadastroFiscal *Frm_CadastroFiscal = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void MontarGeral();
    void MontarDetalhes();
    void MontarFiscal();
    void FormShow();
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void PgCtrl_PrincipalChange(int pNova);
    void CarregarDetalhes();

    TCns_Produto *FCns_Produtos = nullptr;
    TCns_TabelaPreco *FCns_TabelaPreco = nullptr;
    TCad_Produto *FCad_Produtos = nullptr;
    TCad_ProdutoFiscal *FCad_ProdutoFiscal = nullptr;
    TCad_ProdutoRTC *FCad_ProdutoRTC = nullptr;
    TCad_CodigoBeneficio *FCad_CodigoBeneficio = nullptr;
    TCns_ProdutoSaldo *FCns_ProdutoSaldo = nullptr;
    TCns_ProdutoCodigoBarra *FCns_ProdutoCodBarra = nullptr;
    TCns_ProdutoPreco *FCns_ProdutoPreco = nullptr;
    QVariant FProdutoCodBarra;
    int FPaginaAnterior = PgGeral;
    bool FMostrado = false;
};
