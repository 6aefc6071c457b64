#pragma once
// The large editor of a memo: the caller sets the size, the text, whether
// it is read-only or enabled, the maximum length and the kind of standard
// remark the memo holds, runs it modally and copies the text back. Esc,
// "X" and the hint label close it.

#include "common/TipoComum.h"
#include "ui/dialogs/ModalEscurecer.h"

class QLabel;
class QPlainTextEdit;

class Tf_ShowMemoContent : public TModalEscurecer {
    Q_OBJECT
public:
    explicit Tf_ShowMemoContent(QWidget *pOwner = nullptr);

    void setTipoObs(TObservacaoTipo pTipo) { FTipoObs = pTipo; }
    // 0: no limit. Longer texts, typed or pasted, are cut.
    void setMaxLength(int pMaximo);
    int MaxLength() const { return FMaxLength; }

    QLabel *RzLabel1 = nullptr;
    QLabel *lbl_exit = nullptr;
    QPlainTextEdit *memo_main = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Limitar();

    TObservacaoTipo FTipoObs = ObsTp_Geral;
    int FMaxLength = 0;
};
