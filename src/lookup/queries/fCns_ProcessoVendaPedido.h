#pragma once
// The sales process of one order: its steps in the status frame and, for
// the step clicked, the entries of the order's log for it.

#include "ui/dialogs/ModalEscurecer.h"

class QLineEdit;
class QPushButton;
class TCns_PedidoLogProcessoVenda;
class TFrm_ProcessoVendaPedido;

namespace nx::widgets {
class DBGrid;
}

class TfCns_ProcessoVendaPedido : public TModal {
    Q_OBJECT
public:
    explicit TfCns_ProcessoVendaPedido(QWidget *pOwner = nullptr);
    ~TfCns_ProcessoVendaPedido() override;

    // Shows the order of that id (its company read from the order).
    void Mostrar(int pPedidoID);
    // The log entries of one step of the order shown.
    void MostrarLog(int pEtapa);

    static void Executar();

    QLineEdit *Ed_Pedido = nullptr;
    QPushButton *Btn_Consultar = nullptr;
    TFrm_ProcessoVendaPedido *Frm_Processo = nullptr;
    nx::widgets::DBGrid *DBGr_Log = nullptr;
    TCns_PedidoLogProcessoVenda *Log() const { return FLog; }

private:
    TCns_PedidoLogProcessoVenda *FLog = nullptr;
    int FPedidoID = 0;
};
