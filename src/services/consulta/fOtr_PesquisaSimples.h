#pragma once
// A plain list of a lookup's rows with one text filter over every column:
// Enter or a double click chooses the row, the close key leaves without a
// choice.

#include "services/consulta/PesquisaServicos.h"
#include "ui/dialogs/ModalEscurecer.h"

class QLineEdit;
class QTableWidget;

class TfOtr_PesquisaSimples : public TModal {
    Q_OBJECT
public:
    TfOtr_PesquisaSimples(TPesquisaDef pDef, QWidget *pOwner = nullptr);

    // Shows the dialog; the chosen row's result, invalid when none.
    QVariant Executar();

    QLineEdit *Ed_Filtro = nullptr;
    QTableWidget *Grid = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void carregar();
    void filtrar(const QString &pTexto);
    void escolher();

    TPesquisaDef FDef;
    QList<QVariant> FResultados;
    QVariant FEscolhido;
};
