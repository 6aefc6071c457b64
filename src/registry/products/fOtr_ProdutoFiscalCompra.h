#pragma once
// The purchase values of a product's fiscal row (substitution base and
// value, FCP, ICMS, the fuel ad rem rate, the default CSOSN and the
// restitution kind), shown over the current fiscal row and editable only
// while the product is being edited.

#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

class QPushButton;
class TCad_ProdutoFiscal;

class TfOtr_ProdutoFiscalCompra : public TModal {
    Q_OBJECT
public:
    TfOtr_ProdutoFiscalCompra(QWidget *pOwner, TCad_ProdutoFiscal *pFiscal);

    QWidget *Controle(const QString &pCampo) const;
    QPushButton *Btn_Fechar = nullptr;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<TCad_ProdutoFiscal> FFiscal;
    QList<QPair<QString, QWidget *>> FControles;
};
