#include "ui/touch/FMXViews.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <optional>

QString StyleNameDe(const QObject *pObjeto)
{
    return pObjeto ? pObjeto->property("StyleName").toString() : QString();
}

void SetStyleName(QObject *pObjeto, const QString &pStyleName)
{
    pObjeto->setProperty("StyleName", pStyleName);
}

QColor CorArgb(TAlphaColor c)
{
    return QColor::fromRgba(c);
}

TFMXView::TFMXView(QWidget *pParent)
    : QWidget(pParent)
{
    setAttribute(Qt::WA_Hover);
}

void TFMXView::SetBackground(TViewBrush pBrush, TViewState pEstado)
{
    FBrushes.insert(pEstado, pBrush);
    update();
}

void TFMXView::SetCornerRadius(qreal r, int pCantos)
{
    FRadius = r;
    FCantos = pCantos;
    update();
}

void TFMXView::enterEvent(QEnterEvent *event)
{
    FHover = true;
    update();
    QWidget::enterEvent(event);
}

void TFMXView::leaveEvent(QEvent *event)
{
    FHover = false;
    update();
    QWidget::leaveEvent(event);
}

TViewBrush TFMXView::BrushAtual() const
{
    const auto estado = [this](TViewState s) {
        const TViewBrush b = FBrushes.value(s);
        return b.Kind == TBrushKind::Solid ? std::optional<TViewBrush>(b) : std::nullopt;
    };
    if (Pressionado())
        if (auto b = estado(TViewState::Pressed))
            return *b;
    if (hasFocus() || isAncestorOf(focusWidget()))
        if (auto b = estado(TViewState::Focused))
            return *b;
    if (FHover)
        if (auto b = estado(TViewState::Hovered))
            return *b;
    return FBrushes.value(TViewState::Default);
}

void TFMXView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath caminho;
    if (FRadius > 0) {
        caminho.addRoundedRect(r, FRadius, FRadius);
        // Square corners that were not asked to be round.
        const qreal d = FRadius;
        const auto quina = [&](Qt::Corner c, QRectF q) {
            if (!(FCantos & (1 << c)))
                caminho = caminho.united([&] { QPainterPath x; x.addRect(q); return x; }());
        };
        quina(Qt::TopLeftCorner, {r.left(), r.top(), d, d});
        quina(Qt::TopRightCorner, {r.right() - d, r.top(), d, d});
        quina(Qt::BottomLeftCorner, {r.left(), r.bottom() - d, d, d});
        quina(Qt::BottomRightCorner, {r.right() - d, r.bottom() - d, d, d});
    } else {
        caminho.addRect(r);
    }
    const TViewBrush fundo = BrushAtual();
    if (fundo.Kind == TBrushKind::Solid)
        p.fillPath(caminho, CorArgb(fundo.Color));
    if (FBorderKind != TBrushKind::Solid || FBorderWidth <= 0)
        return;
    const bool foco = FFocusedBorderColor != 0 && (hasFocus() || isAncestorOf(focusWidget()));
    QPen caneta(CorArgb(foco ? FFocusedBorderColor : FBorderColor), FBorderWidth);
    p.setPen(caneta);
    switch (FBorderStyle) {
    case TBorderStyle::RectBorder: p.drawPath(caminho); break;
    case TBorderStyle::LineBottom: p.drawLine(r.bottomLeft(), r.bottomRight()); break;
    case TBorderStyle::LineLeft: p.drawLine(r.topLeft(), r.bottomLeft()); break;
    }
}

// ---------------------------------------------------------------------------

TFMXTextView::TFMXTextView(QWidget *pParent) : TFMXView(pParent) {}

void TFMXTextView::SetText(const QString &t)
{
    if (t == FText)
        return;
    FText = t;
    updateGeometry();
    update();
}

QSize TFMXTextView::sizeHint() const
{
    const QSize t = fontMetrics().size(0, FText);
    const QMargins m = contentsMargins();
    return {t.width() + m.left() + m.right() + 4, t.height() + m.top() + m.bottom() + 4};
}

void TFMXTextView::paintEvent(QPaintEvent *event)
{
    TFMXView::paintEvent(event);
    QPainter p(this);
    p.setPen(CorArgb(FTextColor));
    p.setFont(font());
    p.drawText(contentsRect(), int(FGravity) | Qt::TextWordWrap, FText);
}

TFMXButtonView::TFMXButtonView(QWidget *pParent) : TFMXTextView(pParent)
{
    SetGravity(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void TFMXButtonView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return TFMXTextView::mousePressEvent(event);
    FPressionado = true;
    update();
    emit pressed();
}

void TFMXButtonView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !FPressionado)
        return TFMXTextView::mouseReleaseEvent(event);
    FPressionado = false;
    update();
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

TFMXEditView::TFMXEditView(QWidget *pParent) : TFMXView(pParent), FEdit(new QLineEdit(this))
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(FEdit);
    FEdit->setFrame(false);
    FEdit->setAttribute(Qt::WA_TranslucentBackground);
    FEdit->setStyleSheet(QStringLiteral("background: transparent;"));
    setFocusProxy(FEdit);
    connect(FEdit, &QLineEdit::textChanged, this, [this] { update(); });
}

void TFMXEditView::SetTextColor(TAlphaColor c)
{
    FTextColor = c;
    QPalette p = FEdit->palette();
    p.setColor(QPalette::Text, CorArgb(c));
    FEdit->setPalette(p);
}

TFMXVertScrollView::TFMXVertScrollView(QWidget *pParent) : QScrollArea(pParent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TFMXVertScrollView::SetBackground(TViewBrush b)
{
    FBackground = b;
    QPalette p = palette();
    p.setColor(QPalette::Window, b.Kind == TBrushKind::Solid ? CorArgb(b.Color) : QColor(Qt::transparent));
    setPalette(p);
    viewport()->setAutoFillBackground(b.Kind == TBrushKind::Solid);
    viewport()->setPalette(p);
}

void TFMXCircle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(CorArgb(FFill));
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TFMXSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(CorArgb(FLigado ? FOn : FOff));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setBrush(Qt::white);
    const qreal d = r.height() - 4;
    p.drawEllipse(QRectF(FLigado ? r.right() - d - 2 : r.left() + 2, r.top() + 2, d, d));
}

void TFMXSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        SetIsChecked(!FLigado);
}
