#pragma once
// The option list of the touch combo boxes: a full-screen card with one
// large button per option. The chosen option comes back through a callback
// (its index, from 0); "Cancelar", Esc and closing the window call the
// cancel callback. A tap while the card fades out is ignored.

#include "ui/touch/ListViewEx.h"
#include "ui/touch/ModalCartaoFMX.h"

#include <QStringList>

#include <functional>

class TFMXButtonView;
class TFMXTextView;
class TFMXView;
class TNolvexFMXListView;

using TOnConfirmar = std::function<void(int pIndice)>;
using TOnCancelar = std::function<void()>;

// What a combo box needs of a list dialog.
class T_DialogBaseClass {
public:
    virtual ~T_DialogBaseClass() = default;
    virtual void ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar pOnCancelar) = 0;
};

class TPF_NolvexTouchComboDialog : public T_DialogBaseClass {
public:
    explicit TPF_NolvexTouchComboDialog(const QString &ATitle) : FTitle(ATitle) {}
    // Shows the list modally; one of the callbacks runs before it returns.
    void ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar pOnCancelar) override;
    QString Title() const { return FTitle; }

private:
    QString FTitle;
};

// Rows of 60 drawn as buttons, one per text.
class TNolvexTouchComboAdapter : public TListAdapter {
    Q_OBJECT
public:
    explicit TNolvexTouchComboAdapter(const QStringList *pItens, QObject *pOwner = nullptr)
        : TListAdapter(pOwner), FItens(pItens) {}
    int Count() override { return int(FItens->size()); }
    qreal ItemDefaultHeight() override { return 60; }
    QWidget *GetView(int pIndex, QWidget *pConvertView, QWidget *pParent) override;

private:
    const QStringList *FItens;
};

class TfOtr_NolvexTouchComboDialogFMX : public TModalCartaoFMX {
    Q_OBJECT
public:
    explicit TfOtr_NolvexTouchComboDialogFMX(QWidget *pOwner = nullptr);
    ~TfOtr_NolvexTouchComboDialogFMX() override;

    void Execute(const QString &ATitle, const QStringList &AItems, TOnConfirmar AOnConfirmar,
                 TOnCancelar AOnCancelar);
    int SelectedIndex() const { return FSelectedIndex; }

    TFMXView *Vw_Header = nullptr;
    TFMXTextView *TxtVw_Titulo = nullptr;
    TFMXButtonView *Btn_Cancelar = nullptr;
    TNolvexFMXListView *Vw_Itens = nullptr;
    TFMXView *Vw_Footer = nullptr;

protected:
    void DimensionarConteudo() override;

private:
    QStringList FStringItems;
    TNolvexTouchComboAdapter *FAdapter;
    int FSelectedIndex = -1;
};
