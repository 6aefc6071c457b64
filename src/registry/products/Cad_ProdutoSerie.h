#pragma once
// Serial numbers of products whose batches and serials are controlled
// (PRODUTO_NRO_SERIE): the record of one serial, unique per product; the
// small window that registers a new one (optionally only for the products
// of one order); and the picker of the serials of a product that still
// have balance (SP_GET_NRO_SERIE_SALDO positive or without a row) and
// whose product occurs in an order item.

#include "data/BasePesquisaPaginada.h"
#include "data/BaseSistema.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace nx::widgets {
class DBButtonEdit;
class DBEdit;
class DBGrid;
}

class TCad_ProdutoSerie : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost();
};

class TfCad_ProdutoSerie : public TModal {
    Q_OBJECT
public:
    explicit TfCad_ProdutoSerie(QWidget *pOwner = nullptr);

    // Restricts the product choice to the products of that order (0: any).
    int FPedidoID = 0;
    TCad_ProdutoSerie *ProdutoSerie() const { return FProdutoSerie; }

    void EscolherProduto();
    void SairProduto();
    void Btn_GravarClick();
    void Btn_CancelarClick();

    nx::widgets::DBButtonEdit *DBEd_Produto = nullptr;
    QLabel *Lbl_ProdutoDescricao = nullptr;
    nx::widgets::DBEdit *DBEd_NroSerie = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void FormClose(QObject *Sender, int &Action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void IniciarLinha();
    QPointer<TCad_ProdutoSerie> FProdutoSerie;
};

class TCns_ProdutoNroSeries : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int ProdutoID = 0;
    int GradeID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TfCns_ProdutoNroSeries : public TModal {
    Q_OBJECT
public:
    explicit TfCns_ProdutoNroSeries(QWidget *pOwner = nullptr);

    int ProdutoID = 0;
    int GradeID = 0;
    TCns_ProdutoNroSeries *Consulta() const { return FConsulta; }
    // The serial of the current row ("" without rows).
    QString NroSerieAtual() const;

    // Shows the serials of the product and returns the one on the current
    // row when the picker closes, however it was closed.
    static QString Execute(int pProdutoID, QWidget *pOwner = nullptr);

    nx::widgets::DBGrid *DBGrid_Series = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    QPointer<TCns_ProdutoNroSeries> FConsulta;
};
