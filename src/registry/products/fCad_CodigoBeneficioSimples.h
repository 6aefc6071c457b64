#pragma once
// The benefit codes of the current fiscal row in a grid: a click on the
// kind or principal cell (or "/" of the numeric pad) cycles its value,
// Enter moves down or appends a row on the last one, Delete removes the
// row. Leaving checks the codes of the row's fiscal group.

#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

class QPushButton;
class TCad_CodigoBeneficio;

namespace nx::widgets {
class DBGrid;
}

class TfCad_CodigoBeneficioSimples : public TModalEscurecer {
    Q_OBJECT
public:
    TfCad_CodigoBeneficioSimples(QWidget *pOwner, TCad_CodigoBeneficio *pCadastro);

    // Loads the codes of a product.
    void LoadDados(int pId);
    // Cycles the value of a cell of the TIPO or PRINCIPAL column.
    void AlternarValor(const QString &pCampo);
    void ExcluirLinha();
    void ProximaLinha();

    bool Editando = false;
    nx::widgets::DBGrid *Grd_Itens = nullptr;
    QPushButton *Btn_Fechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

private:
    QPointer<TCad_CodigoBeneficio> FCadastroCBeneficio;
};
