#pragma once
// Records, for a unit found in a supplier's document, its conversion to the
// product's unit; the unit is created when missing. A product of a grid
// gets the same conversion on its grid, saved in the same transaction.

#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

class QLabel;
class QPushButton;
class TCad_Produto;
class TCad_ProdutoConversao;
class TCad_ProdutoGrade;
class TCad_ProdutoGradeConversao;

namespace nx::widgets {
class DBComboBox;
class DBEdit;
class DBLabel;
}

class TfCad_ProdutoConversao : public TModal {
    Q_OBJECT
public:
    explicit TfCad_ProdutoConversao(QWidget *pOwner = nullptr);

    void IncluirUnidadeconversao(int pProdutoID, const QString &pUnidadeConversao);
    void InserirConversaoGrade();
    void Btn_GravarConversaoClick();
    void Btn_CancelarConversaoClick();
    // After a grid product's conversion is saved, its grid's variants are updated.
    void AtualizarVariantes();

    TCad_Produto *Produto() const;
    TCad_ProdutoConversao *ProdutoConversao() const;

    QLabel *Lbl_UnidadeProduto = nullptr;
    nx::widgets::DBComboBox *CmbBox_TipoOperacao = nullptr;
    nx::widgets::DBEdit *DBEd_Fator = nullptr;
    nx::widgets::DBLabel *Lbl_UnidadeConversao = nullptr;
    QPushButton *Btn_GravarConversao = nullptr;
    QPushButton *Btn_CancelarConversao = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<TCad_Produto> FProduto;
    QPointer<TCad_ProdutoConversao> FProdutoConversao;
    QPointer<TCad_ProdutoGrade> FProdutoGrade;
    QPointer<TCad_ProdutoGradeConversao> FProdutoGradeConversao;
};
