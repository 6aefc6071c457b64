#pragma once
// The list of the touch forms: rows are views that an adapter makes (and
// gets back to reuse) for the rows on screen only; the list scrolls by
// dragging or with the wheel. TListViewEx lays the rows out and recycles
// their views; TNolvexFMXListView adds the tap dispatch and the loading of
// more rows.

#include "util/PF_Geral.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class TListViewEx;

class TListAdapter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int Count() = 0;
    virtual qreal ItemDefaultHeight() { return 44; }
    // The view of row pIndex; pConvertView, when not null, is a view of an
    // earlier row to reuse. A new view is made a child of pParent.
    virtual QWidget *GetView(int pIndex, QWidget *pConvertView, QWidget *pParent) = 0;
    virtual void Clear() {}
    // Tells the list to lay its rows out again.
    void NotifyDataChanged() { emit dataChanged(); }
    void Repaint() { emit repaintRequested(); }
    // The list showing the rows; null while none.
    TListViewEx *ListView() const { return FListView; }

private:
    friend class TListViewEx;
    QPointer<TListViewEx> FListView;

signals:
    void dataChanged();
    void repaintRequested();
};

// An adapter that loads its rows page by page.
class INolvexIncrementalListAdapter {
public:
    virtual ~INolvexIncrementalListAdapter() = default;
    virtual bool NeedsMoreItems(int ALastVisibleIndex) = 0;
    virtual void LoadMoreItems() = 0;
};

class TListViewEx : public QWidget {
    Q_OBJECT
public:
    using TItemClick = std::function<void(QObject *Sender, int ItemIndex, QWidget *ItemView)>;

    explicit TListViewEx(QWidget *pParent = nullptr);
    ~TListViewEx() override;

    TListAdapter *Adapter() const { return FAdapter; }
    // Not owned; null detaches the adapter.
    void SetAdapter(TListAdapter *pAdapter);
    virtual void NotifyDataChanged();

    int FirstVisibleIndex() const { return FPrimeiro; }
    int LastVisibleIndex() const { return FUltimo; }
    // The view of a row on screen; null for any other row.
    QWidget *ItemView(int pIndex) const;
    int ItemCount() const { return FContagem; }
    int ScrollOffset() const { return FDeslocamento; }
    void ScrollTo(int pDeslocamento);

    bool DragScroll() const { return FDragScroll; }
    void SetDragScroll(bool v) { FDragScroll = v; }
    bool AllowItemChildClick() const { return FAllowItemChildClick; }
    void SetAllowItemChildClick(bool v) { FAllowItemChildClick = v; }
    void SetBackgroundColor(TAlphaColor c);
    TAlphaColor DividerColor() const { return FDivider; }
    void SetDividerColor(TAlphaColor c) { FDivider = c; update(); }
    TAlphaColor BorderColor() const { return FBorda; }
    void SetBorderColor(TAlphaColor c) { FBorda = c; update(); }
    bool ShowScrollBars() const { return FBarras; }
    void SetShowScrollBars(bool v) { FBarras = v; }

    // Views of rows that left the screen are kept for reuse until this.
    void ReleaseCachedViewsBase();

    // The row click of a plain click, and the click of a child control.
    TItemClick OnItemClickEx;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // After every layout of the rows on screen.
    virtual void AfterRealign() {}
    // After a wheel step that scrolled.
    virtual void AfterWheel(QWheelEvent *) {}
    void Realign();
    QWidget *Content() const { return FConteudo; }

private:
    int AlturaLinha(int i) const;
    int Topo(int i) const;
    int AlturaTotal() const;

    QPointer<TListAdapter> FAdapter;
    QWidget *FConteudo;
    std::map<int, QWidget *> FVisiveis;
    std::vector<QPointer<QWidget>> FReciclados;
    std::vector<int> FAlturas;
    int FContagem = 0;
    int FDeslocamento = 0;
    int FPrimeiro = -1;
    int FUltimo = -1;
    bool FDragScroll = false;
    bool FAllowItemChildClick = true;
    bool FBarras = true;
    bool FAlinhando = false;
    TAlphaColor FDivider = 0;
    TAlphaColor FBorda = 0;
};
