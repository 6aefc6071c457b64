#pragma once
// Before an invoice becomes an electronic document, the products of its
// items that lack a fiscal classification (services aside) are listed, one
// row per item, so that the user fills the classification in place; saving
// stores it on the products and on the invoice items. Cancelling leaves
// both as they were and does not stop the issuing.

#include "registry/products/Cad_Produto.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

class QPushButton;

namespace nx::widgets {
class DBGrid;
}

class TCad_ProdutoValidacao : public TCad_Produto {
    Q_OBJECT
public:
    using TCad_Produto::TCad_Produto;

    // The current row's invoice item gets this classification.
    void SetNCMNotaFiscalItem(int pClassificacaoFiscalID);

protected:
    void DefinirTabela() override;
    void CreateAfter() override;
};

class TfCad_ProdutoValidacao : public TModal {
    Q_OBJECT
public:
    explicit TfCad_ProdutoValidacao(QWidget *pOwner = nullptr);

    // Loads the rows of the invoice; true when there is any.
    bool Carregar(int pIDNotaFiscal);
    void Btn_GravarClick();
    void Btn_CancelarClick();
    // The classification lookup of the grid's LKP_CF column.
    void EscolherClassificacao();

    TCad_ProdutoValidacao *Produtos() const { return FCad_Produtos; }

    nx::widgets::DBGrid *DBGrid_Produtos = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<TCad_ProdutoValidacao> FCad_Produtos;
};

class TCad_ProdutoValidar {
public:
    TCad_ProdutoValidar() = delete;
    static void Validar(int pIDNotaFiscal);
};
