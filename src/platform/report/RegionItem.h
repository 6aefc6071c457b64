#pragma once
// A group of items moved and hidden together: a block of a form that sits
// under the block above it, moves down when that one grows and takes no room
// when hidden.

#include "platform/report/ItemLayout.h"
#include "platform/report/ReportItem.h"

#include <QColor>

#include <memory>
#include <vector>

namespace nx::report {

class RegionItem : public ReportItem {
public:
    explicit RegionItem(const QRectF &geometry);

    template <class T, class... Args>
    T *add(Args &&...args)
    {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = item.get();
        m_items.push_back(std::move(item));
        return raw;
    }
    const std::vector<std::unique_ptr<ReportItem>> &items() const { return m_items; }

    void setBorder(bool on) { m_border = on; }
    // The region grows with its items (on by default) and may shrink below
    // its design height when they take less (off by default).
    void setCanGrow(bool on) { m_canGrow = on; }
    void setCanShrink(bool on) { m_canShrink = on; }

    void prepare(PrintContext &ctx) override;
    bool stretches() const override { return true; }
    double naturalHeight(double width) const override;
    void draw(Canvas &canvas, const QRectF &rect) override;

private:
    std::vector<std::unique_ptr<ReportItem>> m_items;
    ItemLayoutResult m_layout;
    bool m_border = false;
    bool m_canGrow = true;
    bool m_canShrink = false;
};

} // namespace nx::report
