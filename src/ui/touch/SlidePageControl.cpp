#include "ui/touch/SlidePageControl.h"

#include "ui/touch/FMXViews.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kAlturaAba = 48;

qint64 RelogioPadrao()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t.elapsed();
}

bool Finito(qreal v)
{
    return std::isfinite(v);
}

} // namespace

TSlidePageContainer::TSlidePageContainer(TSlidePageControl *pControl) : QWidget(pControl), FControl(pControl)
{
    setAutoFillBackground(true);
}

void TSlidePageContainer::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && FControl->SlideActive()
        && FControl->StartSlide(this, nullptr, event->globalPosition()))
        CaptureForSlide();
}

void TSlidePageContainer::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    FControl->MoveSlide(event->buttons(), event->globalPosition());
}

void TSlidePageContainer::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // The release handed to a child when the page takes a gesture over
    // reaches here too when the child ignores it.
    if (event->button() != Qt::LeftButton || FControl->CancelingChildMouseUp())
        return;
    FControl->EndSlide();
    ReleaseForSlide();
}

// ---------------------------------------------------------------------------

TSlidePageControl::TSlidePageControl(QWidget *AOwner)
    : QWidget(AOwner), Relogio(&RelogioPadrao), FAnimationTimer(new QTimer(this))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    FAnimationTimer->setInterval(16);
    connect(FAnimationTimer, &QTimer::timeout, this, [this] { Tick(); });
}

TSlidePageControl::~TSlidePageControl()
{
    ResetGesture();
    // The pages go after this object's members: unhook before they do.
    for (QWidget *w : std::as_const(FHookedControls)) {
        disconnect(w, &QObject::destroyed, this, nullptr);
        w->removeEventFilter(this);
    }
    FHookedControls.clear();
}

TSlidePageContainer *TSlidePageControl::AddPage(const QString &pCaption)
{
    auto *c = new TSlidePageContainer(this);
    FPaginas.push_back({pCaption, true, true, c});
    ResetPageLayout();
    return c;
}

void TSlidePageControl::SetTabVisible(int i, bool v)
{
    FPaginas.at(size_t(i)).visivel = v;
    update();
}

void TSlidePageControl::SetTabEnabled(int i, bool v)
{
    FPaginas.at(size_t(i)).habilitada = v;
    update();
}

void TSlidePageControl::SetActivePageIndex(int i)
{
    if (i < 0 || i >= PageCount())
        return;
    FAtiva = i;
    ResetPageLayout();
    update();
}

void TSlidePageControl::SetSlideActive(bool v)
{
    FSlideActive = v;
    if (!v && (FPointerDown || FAnimating))
        CancelSlide();
}

void TSlidePageControl::SetSwipeThreshold(qreal v)
{
    FSwipeThreshold = std::isnan(v) ? 0.22 : std::clamp<qreal>(v, 0, 1);
}

void TSlidePageControl::SetAnimationDuration(qreal v)
{
    FAnimationDuration = std::isnan(v) ? 0.2 : std::clamp<qreal>(v, 0, 5);
}

void TSlidePageControl::SetIndicatorColor(TAlphaColor c)
{
    if (c != FIndicatorColor) {
        FIndicatorColor = c;
        update();
    }
}

void TSlidePageControl::SetActiveTabTextColor(TAlphaColor c)
{
    FTextoAtivo = c;
    update();
}

QRect TSlidePageControl::AreaConteudo() const
{
    return QRect(0, kAlturaAba, width(), std::max(0, height() - kAlturaAba));
}

QRect TSlidePageControl::TabRect(int i) const
{
    int visiveis = 0, posicao = 0;
    for (int k = 0; k < PageCount(); ++k)
        if (FPaginas[size_t(k)].visivel) {
            if (k < i)
                ++posicao;
            ++visiveis;
        }
    const int w = visiveis ? width() / visiveis : 0;
    return QRect(posicao * w, 0, w, kAlturaAba);
}

int TSlidePageControl::IndiceDe(const QWidget *c) const
{
    for (int i = 0; i < PageCount(); ++i)
        if (FPaginas[size_t(i)].container == c)
            return i;
    return -1;
}

bool TSlidePageControl::EhPaginaAtiva(const QWidget *c) const
{
    return c && IndiceDe(c) == FAtiva;
}

void TSlidePageControl::ResetPageLayout()
{
    const QRect area = AreaConteudo();
    for (int i = 0; i < PageCount(); ++i) {
        TSlidePageContainer *c = FPaginas[size_t(i)].container;
        c->setGeometry(area);
        c->setVisible(i == FAtiva);
        if (i == FAtiva)
            c->raise();
    }
}

void TSlidePageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (FPointerDown || FAnimating)
        CancelSlide();
    else
        ResetPageLayout();
}

void TSlidePageControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!FHooked)
        HookControls();
}

// ---- hooking the controls of the pages

void TSlidePageControl::Hook(QWidget *w)
{
    for (QWidget *f : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<TSlidePageControl *>(f))
            continue; // a nested slide control swipes on its own
        if (!FHookedControls.contains(f)) {
            FHookedControls.insert(f);
            f->installEventFilter(this);
            connect(f, &QObject::destroyed, this, [this, f] {
                FHookedControls.remove(f);
                if (FChildGestureSource == f)
                    FChildGestureSource = nullptr;
            });
        }
        Hook(f);
    }
}

void TSlidePageControl::HookControls()
{
    FHooked = true;
    for (const TPagina &p : FPaginas)
        Hook(p.container);
}

bool TSlidePageControl::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !FHookedControls.contains(w))
        return QWidget::eventFilter(watched, event);
    auto *m = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() == Qt::LeftButton && FSlideActive)
            for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
                if (auto *c = qobject_cast<TSlidePageContainer *>(p); c && IndiceDe(c) >= 0) {
                    StartSlide(c, w, m->globalPosition());
                    break;
                }
        break;
    case QEvent::MouseMove:
        if (FPointerDown && FChildGestureSource == w) {
            MoveSlide(m->buttons(), m->globalPosition());
            if (FDragging)
                TakeOverFromChild(m->globalPosition());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m->button() == Qt::LeftButton && !FCancelingChildMouseUp && FChildGestureSource == w) {
            // The control's own release runs first; the slide ends after it.
            QMetaObject::invokeMethod(this, [this] { EndSlide(); }, Qt::QueuedConnection);
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TSlidePageControl::TakeOverFromChild(QPointF pTela)
{
    if (FChildCaptureTransferred || !FChildGestureSource || !FActiveContainer)
        return;
    FChildCaptureTransferred = true;
    QWidget *filho = FChildGestureSource;
    // The release lands outside the control: a gesture that became a swipe
    // is no tap of the control.
    Q_UNUSED(pTela);
    const QPointF fora(-1, -1);
    FCancelingChildMouseUp = true;
    QMouseEvent solta(QEvent::MouseButtonRelease, fora, filho->mapToGlobal(fora), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(filho, &solta);
    FCancelingChildMouseUp = false;
    if (FDragging && EhPaginaAtiva(FActiveContainer))
        FActiveContainer->CaptureForSlide();
}

// ---- the gesture

bool TSlidePageControl::StartSlide(TSlidePageContainer *pContainer, QWidget *pChild, QPointF pTela)
{
    if (!FSlideActive || FAnimating || FPointerDown || !EhPaginaAtiva(pContainer) || !Finito(pTela.x())
        || !Finito(pTela.y()) || pContainer->width() <= 0 || pContainer->height() <= 0)
        return false;
    if (pContainer->x() != 0)
        ResetPageLayout();
    FPointerDown = true;
    FDragging = false;
    FDown = pTela;
    FDragOffset = 0;
    FDownTick = FLastInputTick = Relogio();
    FDirection = 0;
    FActiveContainer = pContainer;
    FAdjacentContainer = nullptr;
    FChildGestureSource = pChild;
    FChildCaptureTransferred = false;
    FContentWidth = pContainer->width();
    FAnimationTimer->setInterval(50);
    FAnimationTimer->start();
    return true;
}

void TSlidePageControl::MoveSlide(Qt::MouseButtons pBotoes, QPointF pTela)
{
    if (!FPointerDown || FAnimating || !FActiveContainer)
        return;
    if (!(pBotoes & Qt::LeftButton)) {
        EndSlide();
        return;
    }
    FLastInputTick = Relogio();
    const int W = FActiveContainer->width();
    if (!EhPaginaAtiva(FActiveContainer) || !Finito(pTela.x()) || !Finito(pTela.y()) || W <= 0) {
        CancelSlide();
        return;
    }
    const qreal dx = pTela.x() - FDown.x();
    if (!FDragging) {
        if (std::abs(dx) < 8)
            return;
        if (std::abs(dx) <= 1.15 * std::abs(pTela.y() - FDown.y())) {
            CancelSlide();
            return;
        }
        FDragging = true;
    }
    const int direcao = dx < 0 ? 1 : -1;
    const QRect area = AreaConteudo();
    if (direcao != FDirection) {
        if (FAdjacentContainer) {
            FAdjacentContainer->setGeometry(area);
            FAdjacentContainer->hide();
            FAdjacentContainer = nullptr;
        }
        FDirection = direcao;
        for (int i = FAtiva + direcao; i >= 0 && i < PageCount(); i += direcao)
            if (FPaginas[size_t(i)].visivel && FPaginas[size_t(i)].habilitada) {
                FAdjacentContainer = FPaginas[size_t(i)].container;
                FAdjacentContainer->setGeometry(direcao * W, area.y(), W, area.height());
                FAdjacentContainer->show();
                FAdjacentContainer->raise();
                FActiveContainer->raise();
                break;
            }
    }
    const qreal deslocamento = FAdjacentContainer ? std::clamp<qreal>(dx, -W, W)
                                                  : std::clamp<qreal>(dx * 0.18, -0.25 * W, 0.25 * W);
    FActiveContainer->move(int(std::lround(deslocamento)), area.y());
    if (FAdjacentContainer)
        FAdjacentContainer->move(int(std::lround(deslocamento + FDirection * W)), area.y());
    FDragOffset = deslocamento;
    update();
}

void TSlidePageControl::EndSlide()
{
    if (!FPointerDown)
        return;
    FPointerDown = false;
    if (!FDragging) {
        ResetGesture();
        return;
    }
    const int W = FActiveContainer ? FActiveContainer->width() : 0;
    if (!EhPaginaAtiva(FActiveContainer) || W <= 0) {
        CancelSlide();
        return;
    }
    const qreal velocidade = std::abs(FDragOffset) * 1000 / std::max<qint64>(1, Relogio() - FDownTick);
    Settle(FAdjacentContainer && (std::abs(FDragOffset) >= W * FSwipeThreshold || velocidade >= 700));
}

void TSlidePageControl::Settle(bool pCommit)
{
    const int W = FActiveContainer ? FActiveContainer->width() : 0;
    if (!EhPaginaAtiva(FActiveContainer) || W <= 0) {
        CancelSlide();
        return;
    }
    FAnimationCommit = pCommit && FAdjacentContainer && IndiceDe(FAdjacentContainer) >= 0;
    FAnimating = true;
    FStartActiveX = FActiveContainer->x();
    FStartAdjacentX = FAdjacentContainer ? FAdjacentContainer->x() : 0;
    FTargetActiveX = FAnimationCommit ? -FDirection * W : 0;
    FTargetAdjacentX = FAnimationCommit ? 0 : FDirection * W;
    FAnimationStartTick = Relogio();
    if (FAnimationDuration <= 0) {
        Finish();
        return;
    }
    FAnimationTimer->setInterval(16);
    FAnimationTimer->start();
}

void TSlidePageControl::Tick()
{
    if (!FAnimating) {
        // The watchdog: a gesture without input for 2.5 s is dropped.
        if (!FPointerDown) {
            FAnimationTimer->stop();
            return;
        }
        if (!FActiveContainer || FActiveContainer->width() <= 0 || Relogio() - FLastInputTick >= 2500)
            CancelSlide();
        return;
    }
    if (!EhPaginaAtiva(FActiveContainer)) {
        CancelSlide();
        return;
    }
    const qreal t = std::min<qreal>(1, (Relogio() - FAnimationStartTick) / (FAnimationDuration * 1000));
    const qreal e = 1 - std::pow(1 - t, 3);
    const int y = AreaConteudo().y();
    FActiveContainer->move(int(std::lround(FStartActiveX + (FTargetActiveX - FStartActiveX) * e)), y);
    if (FAdjacentContainer)
        FAdjacentContainer->move(int(std::lround(FStartAdjacentX + (FTargetAdjacentX - FStartAdjacentX) * e)), y);
    FDragOffset = FActiveContainer->x();
    update();
    if (t >= 1)
        Finish();
}

void TSlidePageControl::Finish()
{
    FAnimationTimer->stop();
    const int nova = FAnimationCommit ? IndiceDe(FAdjacentContainer) : FAtiva;
    FAtiva = nova;
    ResetPageLayout();
    ResetGesture();
    update();
}

void TSlidePageControl::CancelSlide()
{
    TSlidePageContainer *ativo = FActiveContainer;
    ResetGesture();
    if (ativo)
        ativo->ReleaseForSlide();
    ResetPageLayout();
    update();
}

void TSlidePageControl::ResetGesture()
{
    FAnimationTimer->stop();
    FPointerDown = FDragging = FAnimating = FAnimationCommit = false;
    FChildCaptureTransferred = FCancelingChildMouseUp = false;
    FDirection = 0;
    FDragOffset = 0;
    FActiveContainer = FAdjacentContainer = nullptr;
    FChildGestureSource = nullptr;
}

void TSlidePageControl::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && event->position().y() < kAlturaAba)
        for (int i = 0; i < PageCount(); ++i)
            if (FPaginas[size_t(i)].visivel && FPaginas[size_t(i)].habilitada
                && TabRect(i).contains(event->position().toPoint()))
                SetActivePageIndex(i);
}

qreal TSlidePageControl::IndicatorShift() const
{
    const int W = FActiveContainer ? FActiveContainer->width() : 0;
    if (!(FDragging || FAnimating) || !FAdjacentContainer || W <= 0)
        return 0;
    return -(FDragOffset / W) * TabRect(FAtiva).width();
}

void TSlidePageControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont f = font();
    f.setPointSize(14);
    p.setFont(f);
    for (int i = 0; i < PageCount(); ++i) {
        if (!FPaginas[size_t(i)].visivel)
            continue;
        p.setPen(CorArgb(i == FAtiva ? FTextoAtivo : 0xFF667085u));
        p.drawText(TabRect(i), Qt::AlignCenter, FPaginas[size_t(i)].caption);
    }
    if (FAtiva < 0 || FAtiva >= PageCount())
        return;
    const QRect aba = TabRect(FAtiva);
    const qreal d = IndicatorShift();
    p.setPen(QPen(CorArgb(FIndicatorColor), 2));
    p.drawLine(QPointF(aba.left() + d, aba.bottom()), QPointF(aba.right() + d, aba.bottom()));
}
