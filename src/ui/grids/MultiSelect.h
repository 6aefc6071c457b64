#pragma once
// A one-line control that collects chosen records as chips: each chip
// shows a text, carries a key and has a close mark. The form finds records
// through the search button and edit (its own handlers) and calls Add;
// RetornarListaKey gives the chosen keys back, typically for a filter over
// several ids. The arrows scroll the strip when the chips are wider than it.

#include "platform/widgets/Containers.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

class TMultiSelect : public nx::widgets::Panel {
    Q_OBJECT
public:
    enum TAlinhamento { alDireita, alEsquerda };
    enum TTabOrdem { tbBtn, tbEdit };
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    // Qt key codes, as the form layer's key handlers receive them.
    using TKeyEvent = std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;

    explicit TMultiSelect(QWidget *AOwner = nullptr);

    // Ignored for a key already chosen unless InsereValorRepetido.
    void Add(const QString &Texto, const QVariant &Key);
    // Sender: the close mark of a chip.
    void Remove(QObject *Sender);
    void Clear();
    int Count() const { return int(FListaKey.size()); }
    QVariantList RetornarListaKey() const { return FListaKey; }
    QStringList RetornarListaLookup() const { return FListaLookup; }
    // Both raise "Índice fora da lista" outside 0..Count()-1.
    QVariant RetornaListaKeyItem(int pIndex) const;
    QString RetornaListaLookupItem(int pIndex) const;
    void SetEditFocus();

    TAlinhamento ButtonAlign() const { return FButtonAlign; }
    void setButtonAlign(TAlinhamento pValue);
    void setButtonTabStop(bool pValue);
    void setEditTabStop(bool pValue);
    TTabOrdem TabPrimario() const { return FTabOrder; }
    void setTabPrimario(TTabOrdem pValue);
    bool EditVisible() const;
    void setEditVisible(bool pValue);
    void setEditColor(const QColor &pValue);
    void setEditWidth(int pValue);
    QString EditText() const;
    void setEditText(const QString &pValue);
    QColor lkpColor() const { return FLkpColor; }
    void setLkpColor(const QColor &pValue);
    void setBackGroundColor(const QColor &pValue);
    bool InsereValorRepetido() const { return FAddValorIgual; }
    void setInsereValorRepetido(bool pValue) { FAddValorIgual = pValue; }
    bool ExibeSetLink() const { return FExibeSetLink; }
    void setExibeSetLink(bool pValue) { FExibeSetLink = pValue; }
    // The control's own enabled state: OnEnable or OnDisable decide what
    // the inner controls do (by default they follow).
    bool Enabled() const { return FEnabled; }
    void setEnabled(bool pValue);

    QToolButton *Button() const { return FButon; }
    QToolButton *ScrollLeft() const { return FScrollLeft; }
    QToolButton *ScrollRight() const { return FScrollRight; }
    QLineEdit *EdPesquisa() const { return FEd_Pesquisa; }
    // The chips in order (tests and the layout editor read them).
    QList<nx::widgets::Panel *> Chips() const { return FChips; }
    QWidget *Strip() const { return FScrollBox; }

    TNotifyEvent OnClickButton;
    TNotifyEvent OnClickLinkButton;
    TKeyEvent edtOnKeyDown;
    std::function<void(QObject *Sender, QChar &Key)> edtOnKeyPress;
    TNotifyEvent edtOnEnter;
    TNotifyEvent edtOnExit;
    TNotifyEvent OnEnable;
    TNotifyEvent OnDisable;

    // The strip scrolls 20 pixels each time.
    void RolarDireita();
    void RolarEsquerda();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *marca(QWidget *pChip, const QString &pTexto, int pLeft);
    void habilitarPartes(bool pEnabled);
    int alturaFaixa() const;

    nx::widgets::Panel *FFundo = nullptr;
    QWidget *FScrollBox = nullptr;
    QToolButton *FButon = nullptr;
    QLineEdit *FEd_Pesquisa = nullptr;
    QToolButton *FScrollRight = nullptr;
    QToolButton *FScrollLeft = nullptr;
    QVariantList FListaKey;
    QStringList FListaLookup;
    QList<nx::widgets::Panel *> FChips;
    QColor FLkpColor = Qt::white;
    bool FAddValorIgual = false;
    bool FExibeSetLink = false;
    bool FEnabled = true;
    TAlinhamento FButtonAlign = alDireita;
    TTabOrdem FTabOrder = tbBtn;
    int FScrollPosIni = 0;
};
