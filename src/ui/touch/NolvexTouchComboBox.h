#pragma once
// Two small input controls of the touch forms.
//
// TNolvexTouchComboBox: shows the chosen item's text and a down arrow; a tap
// (or "+" without modifiers) opens the list dialog, the arrow keys step
// through the items. Items are (value, text) pairs and ItemIndex holds the
// chosen item's VALUE, not its position.
//
// TFMXButtonEdit: an edit with a button inside its right edge ("F5") and a
// shortcut key (F5) that presses it; the text never runs under the button.

#include "ui/touch/FMXViews.h"
#include "ui/touch/NolvexTouchComboDialog.h"

#include <QLineEdit>
#include <QList>

#include <functional>
#include <memory>

struct TRecItems {
    int Value = 0;
    QString Text;
};

class TNolvexTouchComboBox : public TFMXView {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TOnKeyDown = std::function<void(QObject *Sender, int &Key, QString &KeyChar, Qt::KeyboardModifiers Shift)>;

    explicit TNolvexTouchComboBox(QWidget *pOwner = nullptr);
    ~TNolvexTouchComboBox() override;

    TFMXButtonView *ButtonView() const { return FButtonView; }
    TFMXTextView *TextView() const { return FTextView; }

    void Add(const TRecItems &pRec);
    // ItemIndex -1, no text, no items; OnTextChanged is not raised.
    void Clear();
    int Count() const { return int(FList.size()); }
    int ItemIndex() const { return FItemIndex; }
    // Shows the text of the items carrying that value (raising
    // OnTextChanged when it changes); an unknown value keeps the text.
    void SetItemIndex(int pValue);

    T_DialogBaseClass *Dialog() const { return FDialog.get(); }
    // The combo owns the dialog from here on.
    void SetDialog(std::unique_ptr<T_DialogBaseClass> pDialog) { FDialog = std::move(pDialog); }

    // Opens the list dialog.
    void Click();

    TNotifyEvent OnTextChanged;
    TNotifyEvent OnAfterSelect;
    TOnKeyDown OnKeyDown;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Passo(int pDirecao);
    void Escolher(int pPosicao);
    // Without a dialog of its own: a plain full-screen list.
    void DialogoPadrao(const QStringList &pTextos);

    TFMXButtonView *FButtonView;
    TFMXTextView *FTextView;
    QList<TRecItems> FList;
    int FItemIndex = -1;
    std::unique_ptr<T_DialogBaseClass> FDialog;
};

class TButtonViewEditButton : public TFMXButtonView {
    Q_OBJECT
public:
    using TFMXButtonView::TFMXButtonView;
};

class TFMXButtonEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFMXButtonEdit(QWidget *AOwner = nullptr);

    QString ButtonText() const;
    void SetButtonText(const QString &t);
    QFont ButtonFont() const;
    void SetButtonFont(const QFont &f);
    qreal ButtonWidth() const { return FButtonWidth; }
    // Values below 24 are stored as 24.
    void SetButtonWidth(qreal w);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool v);
    bool ButtonEnabled() const;
    void SetButtonEnabled(bool v);
    int ShortcutKey() const { return FShortcutKey; }
    // A Qt key; 0 switches the shortcut off.
    void SetShortcutKey(int k) { FShortcutKey = k; }
    TButtonViewEditButton *Button() const { return FButton; }

    // Raises OnButtonClick when the button is visible and enabled.
    void ClickButton();
    std::function<void(QObject *Sender)> OnButtonClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Realinhar();

    TButtonViewEditButton *FButton;
    qreal FButtonWidth = 58;
    bool FButtonVisible = true;
    int FShortcutKey = Qt::Key_F5;
};
