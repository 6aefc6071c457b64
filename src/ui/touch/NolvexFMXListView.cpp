#include "ui/touch/NolvexFMXListView.h"

#include "ui/touch/FMXViews.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

bool Clicar(QWidget *w)
{
    if (auto *b = qobject_cast<TFMXButtonView *>(w)) {
        b->Click();
        return true;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->click();
        return true;
    }
    return false;
}

bool HitTest(const QWidget *w)
{
    return !w->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Texts, labels, shapes, images and layouts only show something.
bool Decorativo(const QWidget *w)
{
    const QMetaObject *m = w->metaObject();
    return (!HitTest(w) && w->focusPolicy() == Qt::NoFocus) || m == &TFMXTextView::staticMetaObject
        || qobject_cast<const QLabel *>(w) || qobject_cast<const TFMXCircle *>(w)
        || qobject_cast<const TFMXImageView *>(w) || qobject_cast<const TFMXLinearLayout *>(w);
}

} // namespace

TNolvexFMXListView::TNolvexFMXListView(QWidget *pParent)
    : TListViewEx(pParent), FPrefetchTimer(new QTimer(this)), FWheelRebuildTimer(new QTimer(this))
{
    SetDragScroll(true);
    setFocusPolicy(Qt::NoFocus);
    SetAllowItemChildClick(false);
    FPrefetchTimer->setInterval(1);
    FPrefetchTimer->setSingleShot(true);
    connect(FPrefetchTimer, &QTimer::timeout, this, [this] { PrefetchTick(); });
    FWheelRebuildTimer->setInterval(120);
    FWheelRebuildTimer->setSingleShot(true);
    connect(FWheelRebuildTimer, &QTimer::timeout, this, [this] {
        if (!Adapter())
            return;
        ReleaseCachedViews();
        NotifyDataChanged();
        update();
    });
}

TNolvexFMXListView::~TNolvexFMXListView()
{
    FPrefetchTimer->stop();
    FWheelRebuildTimer->stop();
    // The row views go while the snapshots they report to still exist.
    ReleaseCachedViews();
}

void TNolvexFMXListView::SetAutoOptimizeItemControls(bool v)
{
    FAutoOptimizeItemControls = v;
    if (v) {
        ReoptimizeItemControls();
    } else {
        RestaurarFotografias();
        FOptimizedItemViews.clear();
    }
}

void TNolvexFMXListView::SetFastItemClickDispatch(bool v)
{
    FFastItemClickDispatch = v;
    SetAllowItemChildClick(!v);
    if (Adapter())
        NotifyDataChanged();
}

void TNolvexFMXListView::ReleaseCachedViews()
{
    FPrefetchTimer->stop();
    FOptimizedItemViews.clear();
    FOriginalControlStates.clear();
    ReleaseCachedViewsBase();
}

void TNolvexFMXListView::NotifyDataChanged()
{
    FPrefetchTimer->stop();
    FWheelRebuildTimer->stop();
    if (!Adapter() || Adapter()->Count() == 0)
        ReleaseCachedViews();
    if (FFastItemClickDispatch)
        SetAllowItemChildClick(false);
    RestaurarFotografias();
    TListViewEx::NotifyDataChanged();
}

void TNolvexFMXListView::AfterRealign()
{
    for (int i = FirstVisibleIndex(); i >= 0 && i <= LastVisibleIndex(); ++i)
        if (QWidget *v = ItemView(i))
            Ligar(v);
    if (FAutoOptimizeItemControls)
        OtimizarVisiveis();
    auto *incremental = dynamic_cast<INolvexIncrementalListAdapter *>(Adapter());
    if (!FPrefetchTimer->isActive() && LastVisibleIndex() >= 0 && incremental
        && incremental->NeedsMoreItems(LastVisibleIndex()))
        FPrefetchTimer->start();
}

void TNolvexFMXListView::PrefetchTick()
{
    auto *incremental = dynamic_cast<INolvexIncrementalListAdapter *>(Adapter());
    if (incremental && incremental->NeedsMoreItems(LastVisibleIndex()))
        incremental->LoadMoreItems();
}

void TNolvexFMXListView::AfterWheel(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ShiftModifier))
        FWheelRebuildTimer->start();
}

// ---- the optimisation of the rows' controls

bool TNolvexFMXListView::Snapshot(QWidget *pControle, TControlInteractionSnapshot &pSaida) const
{
    const auto it = FOriginalControlStates.constFind(pControle);
    if (it == FOriginalControlStates.constEnd())
        return false;
    pSaida = it.value();
    return true;
}

void TNolvexFMXListView::Fotografar(QWidget *w)
{
    if (FOriginalControlStates.contains(w))
        return;
    FOriginalControlStates.insert(w, {HitTest(w), w->focusPolicy() != Qt::NoFocus,
                                      bool(w->focusPolicy() & Qt::TabFocus),
                                      w->property("AutoCapture").toBool()});
    connect(w, &QObject::destroyed, this, [this, w] { FOriginalControlStates.remove(w); });
}

void TNolvexFMXListView::RestaurarFotografias()
{
    FOptimizedItemViews.clear();
    for (auto it = FOriginalControlStates.begin(); it != FOriginalControlStates.end(); ++it) {
        QWidget *w = it.key();
        const TControlInteractionSnapshot &s = it.value();
        w->setAttribute(Qt::WA_TransparentForMouseEvents, !s.HitTest);
        w->setFocusPolicy(s.CanFocus ? (s.TabStop ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
        w->setProperty("AutoCapture", s.AutoCapture);
        disconnect(w, &QObject::destroyed, this, nullptr);
    }
    FOriginalControlStates.clear();
}

bool TNolvexFMXListView::OtimizarSubarvore(QWidget *w)
{
    bool filhosDecorativos = true;
    for (QWidget *f : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        filhosDecorativos = OtimizarSubarvore(f) && filhosDecorativos;
    if (!Decorativo(w) || !filhosDecorativos)
        return false;
    Fotografar(w);
    w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    w->setFocusPolicy(Qt::NoFocus);
    w->setProperty("AutoCapture", false);
    return true;
}

void TNolvexFMXListView::OtimizarVisiveis()
{
    for (int i = FirstVisibleIndex(); i >= 0 && i <= std::min(LastVisibleIndex(), ItemCount() - 1); ++i) {
        QWidget *v = ItemView(i);
        if (!v || !v->isVisible()
            || std::find(FOptimizedItemViews.begin(), FOptimizedItemViews.end(), v) != FOptimizedItemViews.end())
            continue;
        Fotografar(v);
        v->setFocusPolicy(Qt::NoFocus);
        v->setProperty("AutoCapture", false);
        for (QWidget *f : v->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            OtimizarSubarvore(f);
        FOptimizedItemViews.emplace_back(v);
    }
    if (FFastItemClickDispatch)
        SetAllowItemChildClick(false);
}

// ---- taps

void TNolvexFMXListView::Ligar(QWidget *pRaiz)
{
    pRaiz->installEventFilter(this);
    for (QWidget *f : pRaiz->findChildren<QWidget *>())
        f->installEventFilter(this);
}

int TNolvexFMXListView::LinhaDe(QWidget *pControle) const
{
    for (int i = FirstVisibleIndex(); i >= 0 && i <= LastVisibleIndex(); ++i)
        if (QWidget *v = ItemView(i); v && (v == pControle || v->isAncestorOf(pControle)))
            return i;
    return -1;
}

bool TNolvexFMXListView::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !isAncestorOf(w))
        return TListViewEx::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton || !DragScroll())
            return false;
        Press(w, mapFromGlobal(m->globalPosition().toPoint()));
        return true;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (!FMouseTracking)
            return false;
        Move(mapFromGlobal(m->globalPosition().toPoint()), m->buttons());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton || !FMouseTracking)
            return false;
        Release(mapFromGlobal(m->globalPosition().toPoint()));
        return true;
    }
    default: return false;
    }
}

void TNolvexFMXListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && DragScroll())
        Press(this, event->position().toPoint());
}

void TNolvexFMXListView::mouseMoveEvent(QMouseEvent *event)
{
    if (FMouseTracking)
        Move(event->position().toPoint(), event->buttons());
}

void TNolvexFMXListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && FMouseTracking)
        Release(event->position().toPoint());
}

void TNolvexFMXListView::Press(QWidget *pAlvo, QPoint pPonto)
{
    FMouseDownTarget = nullptr;
    FMouseTracking = true;
    FMouseDownPoint = FUltimoPonto = pPonto;
    FMouseDragging = false;
    FMouseDownIndex = LinhaDe(pAlvo);
    if (FMouseDownIndex < 0)
        for (int i = FirstVisibleIndex(); i >= 0 && i <= LastVisibleIndex(); ++i)
            if (QWidget *v = ItemView(i); v && v->geometry().contains(Content()->mapFrom(this, pPonto)))
                FMouseDownIndex = i;
    FMouseDownTarget = pAlvo != this ? pAlvo : ItemView(FMouseDownIndex);
}

void TNolvexFMXListView::Move(QPoint pPonto, Qt::MouseButtons pBotoes)
{
    if (!(pBotoes & Qt::LeftButton))
        return;
    const QPoint d = pPonto - FMouseDownPoint;
    if (!FMouseDragging && (std::abs(d.x()) > FMouseDragThreshold || std::abs(d.y()) > FMouseDragThreshold))
        FMouseDragging = true;
    if (FMouseDragging)
        ScrollTo(ScrollOffset() - (pPonto.y() - FUltimoPonto.y()));
    FUltimoPonto = pPonto;
}

void TNolvexFMXListView::Release(QPoint pPonto)
{
    int tocada = -1;
    QWidget *vista = ItemView(FMouseDownIndex);
    if (FMouseTracking && !FMouseDragging && FMouseDownIndex >= 0 && vista
        && QRect(vista->mapTo(this, QPoint(0, 0)), vista->size()).adjusted(0, 0, 1, 1).contains(pPonto))
        tocada = FMouseDownIndex;
    QPointer<QWidget> alvo = FMouseDownTarget;
    FMouseDownIndex = -1;
    FMouseDownTarget = nullptr;
    FMouseDragging = FMouseTracking = false;
    if (tocada < 0 || tocada >= ItemCount() || !vista)
        return;

    const bool foraDoAlvo =
        !alvo || !alvo->isVisible()
        || !QRect(alvo->mapTo(this, QPoint(0, 0)), alvo->size()).adjusted(0, 0, 1, 1).contains(pPonto);
    if (!alvo || alvo == vista || foraDoAlvo) {
        if (FOnUserItemClick)
            FOnUserItemClick(this, tocada, vista);
        return;
    }
    if (FFastItemClickDispatch) {
        TNolvexClickDispatchGuard guarda(this, alvo);
        Clicar(alvo);
        if (guarda.ListView() && guarda.Target() && OnItemClickEx)
            OnItemClickEx(this, tocada, alvo);
        return;
    }
    if (AllowItemChildClick())
        Clicar(alvo);
    else if (FOnUserItemClick)
        FOnUserItemClick(this, tocada, vista);
}
