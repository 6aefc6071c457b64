#pragma once
// The views of the touch forms: plain widgets that paint their own
// background, border and text from ARGB colours, the way the touch framework
// styles them (by the colour role each names in its "StyleName"). A view
// has brushes per interaction state; the framework darkens the focused and
// hovered ones of buttons. Everything else is a standard Qt widget.

#include "util/PF_Geral.h"

#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QMargins>
#include <QScrollArea>
#include <QWidget>

class QLineEdit;

// The colour role a touch control asks for ("CorTitulo", "CorFundo"...):
// a dynamic property, so standard widgets carry one too.
QString StyleNameDe(const QObject *pObjeto);
void SetStyleName(QObject *pObjeto, const QString &pStyleName);

enum class TBrushKind { None, Solid };
enum class TBorderStyle { RectBorder, LineBottom, LineLeft };
enum class TViewState { Default, Focused, Hovered, Pressed, Selected, Checked, Enabled, Activated };

struct TViewBrush {
    TBrushKind Kind = TBrushKind::None;
    TAlphaColor Color = 0;
};

// Corners as a mask of bits 1 << Qt::Corner.
constexpr int TodosOsCantos = 0xF;
constexpr int Canto(Qt::Corner c) { return 1 << c; }

class TFMXView : public QWidget {
    Q_OBJECT
public:
    explicit TFMXView(QWidget *pParent = nullptr);

    TViewBrush Background(TViewState pEstado = TViewState::Default) const { return FBrushes.value(pEstado); }
    void SetBackground(TViewBrush pBrush, TViewState pEstado = TViewState::Default);
    // A solid default background of the colour.
    void SetBackgroundColor(TAlphaColor pCor) { SetBackground({TBrushKind::Solid, pCor}); }

    TBrushKind BorderKind() const { return FBorderKind; }
    void SetBorderKind(TBrushKind k) { Definir(FBorderKind, k); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle s) { Definir(FBorderStyle, s); }
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int w) { Definir(FBorderWidth, w); }
    TAlphaColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TAlphaColor c) { Definir(FBorderColor, c); }
    TAlphaColor FocusedBorderColor() const { return FFocusedBorderColor; }
    void SetFocusedBorderColor(TAlphaColor c) { Definir(FFocusedBorderColor, c); }
    // Corner radius; pCantos chooses the corners (all by default).
    void SetCornerRadius(qreal r, int pCantos = TodosOsCantos);
    qreal CornerRadius() const { return FRadius; }

    bool HitTest() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }
    void SetHitTest(bool v) { setAttribute(Qt::WA_TransparentForMouseEvents, !v); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // The brush of the current state: pressed, focused, hovered, default.
    TViewBrush BrushAtual() const;
    virtual bool Pressionado() const { return false; }
    // Stores a look setting and repaints.
    template <typename T>
    void Definir(T &pCampo, T pValor)
    {
        pCampo = pValor;
        update();
    }

private:
    QHash<TViewState, TViewBrush> FBrushes;
    TBrushKind FBorderKind = TBrushKind::None;
    TBorderStyle FBorderStyle = TBorderStyle::RectBorder;
    int FBorderWidth = 1;
    TAlphaColor FBorderColor = 0;
    TAlphaColor FFocusedBorderColor = 0;
    qreal FRadius = 0;
    int FCantos = TodosOsCantos;
    bool FHover = false;
};

class TFMXViewGroup : public TFMXView {
    Q_OBJECT
public:
    using TFMXView::TFMXView;
};

class TFMXLinearLayout : public TFMXView {
    Q_OBJECT
public:
    using TFMXView::TFMXView;
};

class TFMXTextView : public TFMXView {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
    explicit TFMXTextView(QWidget *pParent = nullptr);
    QString Text() const { return FText; }
    void SetText(const QString &t);
    TAlphaColor TextColor() const { return FTextColor; }
    void SetTextColor(TAlphaColor c) { Definir(FTextColor, c); }
    Qt::Alignment Gravity() const { return FGravity; }
    void SetGravity(Qt::Alignment g) { Definir(FGravity, g); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString FText;
    TAlphaColor FTextColor = 0xFF000000u;
    Qt::Alignment FGravity = Qt::AlignLeft | Qt::AlignVCenter;
};

// A text view that answers taps: clicked() on a release inside it.
class TFMXButtonView : public TFMXTextView {
    Q_OBJECT
public:
    explicit TFMXButtonView(QWidget *pParent = nullptr);
    void Click() { emit clicked(); }

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool Pressionado() const override { return FPressionado; }

private:
    bool FPressionado = false;
};

// An edit inside a view: the view paints the frame, the edit the text.
class TFMXEditView : public TFMXView {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Password READ Password WRITE SetPassword)
public:
    explicit TFMXEditView(QWidget *pParent = nullptr);
    QLineEdit *Edit() const { return FEdit; }
    QString Text() const { return FEdit->text(); }
    void SetText(const QString &t) { FEdit->setText(t); }
    bool Password() const { return FEdit->echoMode() == QLineEdit::Password; }
    void SetPassword(bool v) { FEdit->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal); }
    void SetTextColor(TAlphaColor c);
    TAlphaColor TextColor() const { return FTextColor; }
    void SetGravity(Qt::Alignment g) { FEdit->setAlignment(g); }

private:
    QLineEdit *FEdit;
    TAlphaColor FTextColor = 0xFF000000u;
};

class TFMXImageView : public TFMXView {
    Q_OBJECT
public:
    using TFMXView::TFMXView;
    TAlphaColor ImageColor() const { return FImageColor; }
    void SetImageColor(TAlphaColor c) { FImageColor = c; update(); }

private:
    TAlphaColor FImageColor = 0;
};

class TFMXProgressView : public TFMXView {
    Q_OBJECT
public:
    using TFMXView::TFMXView;
    TViewBrush Bar() const { return FBar; }
    void SetBar(TViewBrush b) { FBar = b; update(); }

private:
    TViewBrush FBar;
};

class TFMXVertScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit TFMXVertScrollView(QWidget *pParent = nullptr);
    TViewBrush Background() const { return FBackground; }
    void SetBackground(TViewBrush b);

private:
    TViewBrush FBackground;
};

class TFMXCircle : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    TAlphaColor FillColor() const { return FFill; }
    void SetFillColor(TAlphaColor c) { FFill = c; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TAlphaColor FFill = 0xFFE0E0E0u;
};

// An on/off switch with a fill colour for each state.
class TFMXSwitch : public TFMXView {
    Q_OBJECT
public:
    using TFMXView::TFMXView;
    bool IsChecked() const { return FLigado; }
    void SetIsChecked(bool v) { FLigado = v; update(); }
    TAlphaColor FillOn() const { return FOn; }
    TAlphaColor FillOff() const { return FOff; }
    void SetFills(TAlphaColor pOff, TAlphaColor pOn) { FOff = pOff; FOn = pOn; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool FLigado = false;
    TAlphaColor FOn = 0, FOff = 0;
};

// A frame of a touch form: a reusable panel (list rows, keyboard) that the
// set-up passes treat as a unit of its own.
class TFMXFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// A named style sheet a touch form can carry; the set-up pass gives the
// form the first one it finds (one named "StyleBook1" wins).
class TStyleBook : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString StyleSheet;
};

QColor CorArgb(TAlphaColor c);
