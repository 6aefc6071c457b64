#pragma once
// The fiscal data of a product created during an import, completed in one
// dialog: the product's classification, "sem similar" exception and CEST,
// and the fiscal data frame. It closes only once the product is saved (or
// the import cancelled).

#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

class QPushButton;
class TCad_Produto;
class TCad_ProdutoFiscal;
class TCad_ProdutoRTC;
class TFrm_CadastroFiscal;

namespace nx::widgets {
class DBButtonEdit;
class DBLabel;
class DBMemo;
}

class TfCad_ProdutoFiscalSimples : public TModal {
    Q_OBJECT
public:
    TfCad_ProdutoFiscalSimples(QWidget *aOwner, bool pExibeCancelar, TCad_ProdutoRTC *pProdutoRTC,
                               TCad_ProdutoFiscal *pProdFiscal);

    void Btn_GravarClick();
    void Btn_CancelarClick();
    void PesquisarCEST();
    void PesquisarClassificacao();

    nx::widgets::DBLabel *DbLbl_ProdutoDescricao = nullptr;
    nx::widgets::DBButtonEdit *DBBtnEd_CF = nullptr;
    QPushButton *Btn_SemSimilarNascional = nullptr;
    nx::widgets::DBMemo *DBMm_ClassSemSimilar = nullptr;
    nx::widgets::DBButtonEdit *DBBtnEd_CEST = nullptr;
    nx::widgets::DBLabel *DBLbl_Cest = nullptr;
    TFrm_CadastroFiscal *Frm_CadastroFiscal1 = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

    // Only a saved or cancelled product lets the dialog go.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TCad_Produto *Produto() const;

    QPointer<TCad_ProdutoFiscal> FProdutoFiscal;
    QPointer<TCad_ProdutoRTC> FProdutoRTC;
    bool FCancelado = false;
};
