#pragma once
// The negativation panel of a customer: its current state ("Normal",
// "Negativado", "Reativado"), the history, and the action that negativates
// a normal or reactivated customer or reactivates a negativated one, with
// an observation of at least 15 characters, for users who may negativate.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class TCns_CadNegativacao;
namespace nx::widgets {
class Button;
class DBGrid;
} // namespace nx::widgets

class TFrm_Negativacao : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Negativacao(QWidget *pPai = nullptr);

    // Shows the state of customer pCadastro (0: none, the action disabled).
    void Atualizar(int pCadastro);
    // The action on the customer shown.
    void Executar();
    int Cadastro() const { return FCadastro; }

    // Whether the user may negativate (the "FuncPermitirNegativar" module
    // by default).
    static std::function<bool()> &Permissao();
    // Writes the operation that follows the latest one (0 negativation, 1
    // reactivation) after the user confirms it; false when not confirmed.
    static bool NegAtivar(int pCadastro, const QString &pObservacao);

    QLabel *Lbl_StatusAtual = nullptr;
    nx::widgets::DBGrid *DBGr_Negativacao = nullptr;
    QLineEdit *Ed_Observacao = nullptr;
    nx::widgets::Button *Btn_Negativar = nullptr;
    TCns_CadNegativacao *FCns_CadNegativacao = nullptr;

private:
    int FCadastro = 0;
};
