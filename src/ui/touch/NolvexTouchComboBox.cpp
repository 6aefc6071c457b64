#include "ui/touch/NolvexTouchComboBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>

TNolvexTouchComboBox::TNolvexTouchComboBox(QWidget *pOwner)
    : TFMXView(pOwner), FButtonView(new TFMXButtonView(this)), FTextView(new TFMXTextView(this))
{
    setFocusPolicy(Qt::StrongFocus);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FTextView->setObjectName(QStringLiteral("TextView"));
    FTextView->SetGravity(Qt::AlignLeft | Qt::AlignVCenter);
    FTextView->SetHitTest(false);
    FButtonView->setObjectName(QStringLiteral("ButtonView"));
    FButtonView->setFixedWidth(20);
    FButtonView->SetText(QStringLiteral("▼"));
    FButtonView->SetGravity(Qt::AlignRight | Qt::AlignVCenter);
    FButtonView->SetBorderKind(TBrushKind::None);
    FButtonView->SetBorderWidth(0);
    // Taps on the arrow go to the combo.
    FButtonView->SetHitTest(false);
    l->addWidget(FTextView, 1);
    l->addWidget(FButtonView);
}

TNolvexTouchComboBox::~TNolvexTouchComboBox() = default;

void TNolvexTouchComboBox::Add(const TRecItems &pRec)
{
    FList.append(pRec);
}

void TNolvexTouchComboBox::Clear()
{
    FItemIndex = -1;
    FTextView->SetText(QString());
    FList.clear();
}

void TNolvexTouchComboBox::SetItemIndex(int pValue)
{
    FItemIndex = pValue;
    for (const TRecItems &r : FList)
        if (r.Value == pValue && FTextView->Text() != r.Text) {
            FTextView->SetText(r.Text);
            if (OnTextChanged)
                OnTextChanged(this);
        }
}

void TNolvexTouchComboBox::Escolher(int pPosicao)
{
    SetItemIndex(FList.value(pPosicao).Value);
    setFocus();
    if (OnAfterSelect)
        OnAfterSelect(this);
}

void TNolvexTouchComboBox::DialogoPadrao(const QStringList &pTextos)
{
    try {
        TPF_NolvexTouchComboDialog(QStringLiteral("Selecione um Item"))
            .ShowDialog(pTextos, [this](int p) { Escolher(p); }, [this] { setFocus(); });
    } catch (...) {
        // The combo keeps its value when the list cannot be shown.
    }
}

void TNolvexTouchComboBox::Click()
{
    QStringList textos;
    for (const TRecItems &r : FList)
        textos << r.Text;
    if (FDialog)
        FDialog->ShowDialog(textos, [this](int p) { Escolher(p); }, [this] { setFocus(); });
    else
        DialogoPadrao(textos);
}

void TNolvexTouchComboBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

void TNolvexTouchComboBox::Passo(int pDirecao)
{
    int p = -1;
    for (int i = 0; i < FList.size() && p < 0; ++i)
        if (FList[i].Value == FItemIndex)
            p = i;
    if (p < 0) {
        if (!FList.isEmpty()) {
            FItemIndex = FList.first().Value;
            FTextView->SetText(FList.first().Text);
        }
        return;
    }
    const int alvo = p + pDirecao;
    if (alvo < 0 || alvo >= FList.size())
        return;
    FItemIndex = FList[alvo].Value;
    FTextView->SetText(FList[alvo].Text);
    if (OnTextChanged)
        OnTextChanged(this);
}

void TNolvexTouchComboBox::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    QString keyChar = event->text();
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (keyChar == QLatin1String("+") && shift == Qt::NoModifier) {
        Click();
        key = 0;
        keyChar.clear();
    } else if (key == Qt::Key_Up) {
        Passo(-1);
    } else if (key == Qt::Key_Down) {
        Passo(1);
    }
    if (OnKeyDown)
        OnKeyDown(this, key, keyChar, shift);
    event->accept();
}

// ---------------------------------------------------------------------------

TFMXButtonEdit::TFMXButtonEdit(QWidget *AOwner) : QLineEdit(AOwner), FButton(new TButtonViewEditButton(this))
{
    FButton->setObjectName(QStringLiteral("Button"));
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::PointingHandCursor);
    FButton->SetText(QStringLiteral("F5"));
    FButton->SetCornerRadius(8);
    FButton->SetBackgroundColor(0xFFFFFFFFu);
    FButton->SetBackground({TBrushKind::Solid, 0xFFF4F7FAu}, TViewState::Hovered);
    FButton->SetBackground({TBrushKind::Solid, 0xFFE7EEF4u}, TViewState::Pressed);
    FButton->SetBorderKind(TBrushKind::Solid);
    FButton->SetBorderColor(0xFFE7EEF4u);
    FButton->SetTextColor(0xFF434343u);
    QFont fb = FButton->font();
    fb.setPointSize(16);
    FButton->setFont(fb);
    connect(FButton, &TFMXButtonView::clicked, this, [this] {
        if (OnButtonClick)
            OnButtonClick(this);
    });
    setFixedHeight(40);
    QFont f = font();
    f.setPointSize(18);
    setFont(f);
    Realinhar();
}

QString TFMXButtonEdit::ButtonText() const
{
    return FButton->Text();
}

void TFMXButtonEdit::SetButtonText(const QString &t)
{
    FButton->SetText(t);
}

QFont TFMXButtonEdit::ButtonFont() const
{
    return FButton->font();
}

void TFMXButtonEdit::SetButtonFont(const QFont &f)
{
    FButton->setFont(f);
}

void TFMXButtonEdit::SetButtonWidth(qreal w)
{
    FButtonWidth = std::max<qreal>(24, w);
    Realinhar();
}

void TFMXButtonEdit::SetButtonVisible(bool v)
{
    if (v == FButtonVisible)
        return;
    FButtonVisible = v;
    FButton->setVisible(v);
    Realinhar();
}

bool TFMXButtonEdit::ButtonEnabled() const
{
    return FButton->isEnabled();
}

void TFMXButtonEdit::SetButtonEnabled(bool v)
{
    FButton->setEnabled(v);
}

void TFMXButtonEdit::ClickButton()
{
    if (FButtonVisible && FButton->isEnabled() && OnButtonClick)
        OnButtonClick(this);
}

void TFMXButtonEdit::Realinhar()
{
    const int largura = FButtonVisible ? int(FButtonWidth) : 0;
    FButton->setGeometry(width() - largura - 2, 2, largura, std::max(0, height() - 4));
    setTextMargins(0, 0, largura, 0);
}

void TFMXButtonEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    Realinhar();
}

void TFMXButtonEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers m = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (FShortcutKey != 0 && event->key() == FShortcutKey && m == Qt::NoModifier && FButtonVisible
        && FButton->isEnabled()) {
        if (OnButtonClick)
            OnButtonClick(this);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
