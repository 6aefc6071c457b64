#pragma once
// Three small dialogs about what a product costs and sells for:
// - the cost history: every logged purchase value (PRODUTO_VALOR_COMPRA)
//   with user and origin, newest first, and a line chart of the last 20
//   (oldest at the left), read in a transaction of its own that is always
//   rolled back;
// - the purchase price of the product at each of its suppliers (only
//   registrations flagged as suppliers);
// - the product's profit and price in every price table, edited in a grid
//   and saved back into the product registration.

#include "data/BasePesquisaPaginada.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class TCad_Produto;
class TCad_ProdutoPreco;

namespace nx::widgets {
class DBGrid;
}

QT_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

// Where a logged purchase value came from (PRODUTO_VALOR_COMPRA.ORIGEM).
enum TProdCustoOrigem : int {
    TCustoOrigem_NaoIdentificado = 0,
    TCustoOrigem_PedidoCompra,
    TCustoOrigem_CadastroProduto,
    TCustoOrigem_ImpNotaFiscal,
};
const QStringList &CaptionProdCustoOrigem();

class TCns_ProdutoCustos : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int ProdutoID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    // The product stays set between openings.
    void LimpaFiltro() override {}
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TfCns_ProdutoCustos : public TModal {
    Q_OBJECT
public:
    explicit TfCns_ProdutoCustos(QWidget *pOwner = nullptr);

    int ProdutoID() const { return FProdutoID; }
    void setProdutoID(int v) { FProdutoID = v; }
    TCns_ProdutoCustos *Consulta() const { return FConsulta; }
    // The chart's points, oldest first: X is the time in ms, Y the value.
    QLineSeries *Serie() const { return FSerie; }
    // The label under each point, oldest first ("dd/mm/yy").
    const QStringList &Rotulos() const { return FRotulos; }

    void CarregarGrafico();

    nx::widgets::DBGrid *DBGrid_Custos = nullptr;
    QChartView *Chart_Custos = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    int FProdutoID = 0;
    QPointer<TCns_ProdutoCustos> FConsulta;
    QLineSeries *FSerie = nullptr;
    QStringList FRotulos;
};

class TCns_FornecedorPrecoCompra : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int ProdutoId = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { ProdutoId = 0; }

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TfCns_FornecedorPrecoCompra : public TModal {
    Q_OBJECT
public:
    explicit TfCns_FornecedorPrecoCompra(QWidget *pOwner = nullptr);

    int FProdutoId = 0;
    TCns_FornecedorPrecoCompra *Consulta() const { return FConsulta; }

    QLabel *Lbl_Produto = nullptr;
    nx::widgets::DBGrid *DBGrid_Fornecedores = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    QPointer<TCns_FornecedorPrecoCompra> FConsulta;
};

class TfCns_TabelaPrecoProduto : public TModal {
    Q_OBJECT
public:
    explicit TfCns_TabelaPrecoProduto(QWidget *pOwner = nullptr);

    int FProdutoID = 0;
    TCad_Produto *Produto() const;
    TCad_ProdutoPreco *Preco() const;

    // Loads the product and its price rows and puts the product into edit.
    void Carregar();
    void Btn_GravarClick();
    void Btn_CancelarClick();

    QLabel *Lbl_Produto = nullptr;
    nx::widgets::DBGrid *DBGrid_Precos = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    QPointer<TCad_Produto> FProduto;
    QPointer<TCad_ProdutoPreco> FPreco;
};

class TCns_TabelaPrecoProduto {
public:
    TCns_TabelaPrecoProduto() = delete;
    // Shows the prices of the product per price table; refuses product 0.
    static void Execute(int pProduto, QWidget *pOwner = nullptr);
};
