#pragma once
// The icon buttons in the bottom-right corner of every memo: "Expandir"
// opens the text in a large dialog, the search button calls the program's
// remark search (none is installed: it does nothing then; F5 in the memo
// is the same click), and memos with tag 13 get the list button whose
// hover explains how to type lists of values. Tag -1 gives a memo no
// buttons, tag 77 no search button.
//
// The first button of a memo wraps the memo in a panel that takes its
// place in the layout, so the buttons sit over the memo's corner and keep
// it when the memo is resized. The buttons of a form are made once, 100 ms
// after its set-up or at the end of form creation, whichever comes first.

#include "common/TipoComumCadastro.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/LinkLabel.h"

#include <QPointer>

#include <functional>

#include <QPlainTextEdit>
class Tf_PopUpListEdit;

class T_PanelParent : public nx::widgets::Panel {
    Q_OBJECT
public:
    using nx::widgets::Panel::Panel;
};

class T_ButtonMemoLink : public nx::widgets::LinkLabel {
    Q_OBJECT
public:
    QPlainTextEdit *ContentMemo() const { return FContentMemo; }
    T_PanelParent *Panel() const { return FPanel; }
    void setPosicao();

    static T_ButtonMemoLink *getInstanceNativo(QPlainTextEdit *pMemo, const QString &pSufixo);
    // The missing buttons of every memo of the component (frames too).
    static void CreateComponents(QObject *pComponent);
    static void CreateComponentsTask(QObject *pForm);
    static void FinalizarComponentes(QObject *pForm);
    // The kind of standard remark a memo's data owner holds.
    static TObservacaoTipo GetType(QObject *pComponent);
    // The program's remark search (memo, owner of its data); none by default.
    static std::function<void(QPlainTextEdit *pMemo, QObject *pDono)> &OnPesquisarMemo();
    static const QString NomeEstado;

protected:
    T_ButtonMemoLink(QPlainTextEdit *pMemo, uint pGlifo, const QString &pHint, const QString &pSufixo);
    void anchorGeometryChanged() override { setPosicao(); }

private:
    QPointer<QPlainTextEdit> FContentMemo;
    T_PanelParent *FPanel = nullptr;
};

class T_LinkShowMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    explicit T_LinkShowMemoDB(QPlainTextEdit *pMemo);
    static T_ButtonMemoLink *getInstance(QPlainTextEdit *pMemo) { return getInstanceNativo(pMemo, Sufixo); }
    static const QString Sufixo;
    void ExpandirClick();
};

class T_LinkSearchMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    explicit T_LinkSearchMemoDB(QPlainTextEdit *pMemo);
    static T_ButtonMemoLink *getInstance(QPlainTextEdit *pMemo) { return getInstanceNativo(pMemo, Sufixo); }
    static const QString Sufixo;
    void PesquisarClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class T_LinkListMemoDB : public T_ButtonMemoLink {
    Q_OBJECT
public:
    explicit T_LinkListMemoDB(QPlainTextEdit *pMemo);
    static T_ButtonMemoLink *getInstance(QPlainTextEdit *pMemo) { return getInstanceNativo(pMemo, Sufixo); }
    static const QString Sufixo;
    void MostrarDica();
    void EsconderDica();
    Tf_PopUpListEdit *PopUp() const { return FPopUp; }

protected:
    bool event(QEvent *e) override;

private:
    Tf_PopUpListEdit *FPopUp = nullptr;
};
