#pragma once
// Finds one item among the items an order already loaded, by barcode,
// description or reference, on a clone of the item dataset (never the
// database), and moves the order's item cursor to the item chosen unless
// the items are being edited.

#include "ui/dialogs/ModalEscurecer.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TBaseSistema;

namespace nx::db {
class DataSet;
class DataSource;
} // namespace nx::db
namespace nx::widgets {
class DBGrid;
}

class TfCns_PedidoItemLocalizar : public TModal {
    Q_OBJECT
public:
    explicit TfCns_PedidoItemLocalizar(QWidget *pOwner, nx::db::DataSet *pItens);
    ~TfCns_PedidoItemLocalizar() override;

    // Shows the rows not deleted whose chosen column holds the typed text.
    void Filtrar();
    // The clone's filter text for a combo index and a typed text.
    static QString TextoFiltro(int pIndice, const QString &pTexto);
    nx::db::DataSet *DtSetConsulta() const { return FDtSetConsulta; }

    nx::widgets::DBGrid *DBGr_PedidoItens = nullptr;
    QComboBox *CmbBox_FiltrarPor = nullptr;
    QLineEdit *Ed_TextValorCampo = nullptr;
    QPushButton *Btn_Pesquisar = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    nx::db::DataSet *FDtSetConsulta = nullptr;
    nx::db::DataSource *FDtSource = nullptr;
};

class TCns_PedidoItemLocalizar {
public:
    TCns_PedidoItemLocalizar() = delete;
    // pConsulta: the order's item object (its DtSet holds the loaded items).
    static void Executar(TBaseSistema *pConsulta);
    static void Executar(nx::db::DataSet *pItens);
    // The items of an order read from the database, then the dialog.
    static void ExecutarPedido(int pPedido);
};
