#pragma once
// The program's list of the touch forms. A tap is a press and a release on
// the same row without moving further than MouseDragThreshold; it fires
// OnItemClick (OnReliableItemClick is the same handler) even while the list
// drag-scrolls, or, when it hit a control inside the row, runs that
// control's click and then OnItemClickEx. Decorative controls of the rows
// stop taking hits (their settings are restored before views are reused);
// an incremental adapter is asked for more rows from the message loop, and
// the views are rebuilt 120 ms after the last wheel step.

#include "ui/touch/ListViewEx.h"

#include <QHash>
#include <QPoint>
#include <QPointer>

class QTimer;

struct TControlInteractionSnapshot {
    bool HitTest = true;
    bool CanFocus = true;
    bool TabStop = true;
    bool AutoCapture = true;
};

class TNolvexFMXListView : public TListViewEx {
    Q_OBJECT
public:
    explicit TNolvexFMXListView(QWidget *pParent = nullptr);
    ~TNolvexFMXListView() override;

    void NotifyDataChanged() override;
    void ReleaseCachedViews();
    void ReoptimizeItemControls() { NotifyDataChanged(); }

    bool AutoOptimizeItemControls() const { return FAutoOptimizeItemControls; }
    void SetAutoOptimizeItemControls(bool v);
    qreal MouseDragThreshold() const { return FMouseDragThreshold; }
    // A negative threshold is stored as 0.
    void SetMouseDragThreshold(qreal v) { FMouseDragThreshold = std::max<qreal>(0, v); }
    bool FastItemClickDispatch() const { return FFastItemClickDispatch; }
    void SetFastItemClickDispatch(bool v);
    bool ShowItemPressedFeedback() const { return FShowItemPressedFeedback; }
    void SetShowItemPressedFeedback(bool v) { FShowItemPressedFeedback = v; }

    // OnItemClick and OnReliableItemClick are one handler.
    TItemClick &OnItemClick() { return FOnUserItemClick; }
    TItemClick &OnReliableItemClick() { return FOnUserItemClick; }

    // The interaction settings a control had before the optimisation.
    bool Snapshot(QWidget *pControle, TControlInteractionSnapshot &pSaida) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void AfterRealign() override;
    void AfterWheel(QWheelEvent *event) override;

private:
    void Press(QWidget *pAlvo, QPoint pPonto);
    void Move(QPoint pPonto, Qt::MouseButtons pBotoes);
    void Release(QPoint pPonto);
    int LinhaDe(QWidget *pControle) const;
    void OtimizarVisiveis();
    bool OtimizarSubarvore(QWidget *pControle);
    void Fotografar(QWidget *pControle);
    void RestaurarFotografias();
    void Ligar(QWidget *pRaiz);
    void PrefetchTick();

    int FMouseDownIndex = -1;
    QPoint FMouseDownPoint;
    QPoint FUltimoPonto;
    QPointer<QWidget> FMouseDownTarget;
    bool FMouseDragging = false;
    bool FMouseTracking = false;
    qreal FMouseDragThreshold = 8;
    bool FShowItemPressedFeedback = false;
    bool FFastItemClickDispatch = true;
    bool FAutoOptimizeItemControls = true;
    QTimer *FPrefetchTimer;
    QTimer *FWheelRebuildTimer;
    TItemClick FOnUserItemClick;
    std::vector<QPointer<QWidget>> FOptimizedItemViews;
    QHash<QWidget *, TControlInteractionSnapshot> FOriginalControlStates;
};

// Watches a list and a control for destruction while a click runs.
class TNolvexClickDispatchGuard : public QObject {
    Q_OBJECT
public:
    TNolvexClickDispatchGuard(QWidget *AListView, QWidget *ATarget) : FListView(AListView), FTarget(ATarget) {}
    QWidget *ListView() const { return FListView; }
    QWidget *Target() const { return FTarget; }

private:
    QPointer<QWidget> FListView;
    QPointer<QWidget> FTarget;
};
