#pragma once
// A page control of the touch forms whose pages follow the finger: a
// horizontal swipe over a page drags it, the neighbouring page slides in
// beside it, and on release the control settles on the neighbour (a swipe
// longer than SwipeThreshold of the width, or faster than 700 units per
// second) or springs back, easing out over AnimationDuration seconds. The
// underline of the active tab follows the swipe. Swipes that start on a
// control inside a page count too: the control keeps its own mouse
// handling until the gesture turns into a horizontal drag, then the page
// takes it over. A tap never moves a page; a vertical move cancels.

#include "util/PF_Geral.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <vector>

class QTimer;
class TSlidePageControl;

class TSlidePageContainer : public QWidget {
    Q_OBJECT
public:
    explicit TSlidePageContainer(TSlidePageControl *pControl);
    void CaptureForSlide() { grabMouse(); }
    void ReleaseForSlide() { releaseMouse(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TSlidePageControl *FControl;
};

class TSlidePageControl : public QWidget {
    Q_OBJECT
public:
    explicit TSlidePageControl(QWidget *AOwner = nullptr);
    ~TSlidePageControl() override;

    TSlidePageContainer *AddPage(const QString &pCaption);
    int PageCount() const { return int(FPaginas.size()); }
    TSlidePageContainer *Page(int i) const { return FPaginas.at(size_t(i)).container; }
    void SetTabVisible(int i, bool v);
    void SetTabEnabled(int i, bool v);
    int ActivePageIndex() const { return FAtiva; }
    void SetActivePageIndex(int i);

    bool SlideActive() const { return FSlideActive; }
    void SetSlideActive(bool v);
    qreal SwipeThreshold() const { return FSwipeThreshold; }
    void SetSwipeThreshold(qreal v);
    qreal AnimationDuration() const { return FAnimationDuration; }
    void SetAnimationDuration(qreal v);
    TAlphaColor IndicatorColor() const { return FIndicatorColor; }
    void SetIndicatorColor(TAlphaColor c);
    void SetActiveTabTextColor(TAlphaColor c);

    // Hooks the controls inside the pages (once, at the first show).
    void HookControls();
    // The clock of the gestures in milliseconds (tests set their own).
    std::function<qint64()> Relogio;

    bool Dragging() const { return FDragging; }
    bool CancelingChildMouseUp() const { return FCancelingChildMouseUp; }
    bool Animating() const { return FAnimating; }
    qreal DragOffset() const { return FDragOffset; }
    // The indicator's horizontal shift under the active tab.
    qreal IndicatorShift() const;
    QRect TabRect(int i) const;

    // Gesture steps in screen coordinates (the containers and the hooked
    // controls call them).
    bool StartSlide(TSlidePageContainer *pContainer, QWidget *pChild, QPointF pTela);
    void MoveSlide(Qt::MouseButtons pBotoes, QPointF pTela);
    void EndSlide();
    void CancelSlide();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TPagina {
        QString caption;
        bool visivel = true, habilitada = true;
        TSlidePageContainer *container = nullptr;
    };
    bool EhPaginaAtiva(const QWidget *c) const;
    int IndiceDe(const QWidget *c) const;
    QRect AreaConteudo() const;
    void ResetPageLayout();
    void ResetGesture();
    void Settle(bool pCommit);
    void Tick();
    void Finish();
    void TakeOverFromChild(QPointF pTela);
    void Hook(QWidget *w);

    std::vector<TPagina> FPaginas;
    int FAtiva = 0;
    bool FSlideActive = true;
    qreal FSwipeThreshold = 0.22;
    qreal FAnimationDuration = 0.2;
    TAlphaColor FIndicatorColor = 0xFF2563EBu;
    TAlphaColor FTextoAtivo = 0xFF2563EBu;
    bool FPointerDown = false, FDragging = false, FAnimating = false;
    QPointF FDown;
    qreal FDragOffset = 0;
    qint64 FDownTick = 0, FLastInputTick = 0;
    int FDirection = 0;
    int FContentWidth = 0;
    QPointer<TSlidePageContainer> FActiveContainer, FAdjacentContainer;
    QTimer *FAnimationTimer;
    qint64 FAnimationStartTick = 0;
    qreal FStartActiveX = 0, FStartAdjacentX = 0, FTargetActiveX = 0, FTargetAdjacentX = 0;
    bool FAnimationCommit = false;
    QSet<QWidget *> FHookedControls;
    bool FHooked = false;
    QPointer<QWidget> FChildGestureSource;
    bool FChildCaptureTransferred = false;
    bool FCancelingChildMouseUp = false;
};
