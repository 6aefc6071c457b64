#include "platform/report/ItemLayout.h"

#include "platform/report/Canvas.h"
#include "platform/report/ReportItem.h"

#include <algorithm>
#include <unordered_map>

namespace nx::report {

namespace {

constexpr double kEps = 0.01;

bool overlapsHorizontally(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() - kEps && b.left() < a.right() - kEps;
}

} // namespace

ItemLayoutResult ItemLayout::layout(const std::vector<std::unique_ptr<ReportItem>> &items, const ItemLayoutRules &rules,
                                    PrintContext &ctx)
{
    struct Slot {
        ReportItem *item;
        bool printed;
        QRectF design;
        QRectF final;
    };
    std::vector<Slot> entries;
    entries.reserve(items.size());
    double designBottom = 0;
    for (const auto &owned : items) {
        ReportItem *item = owned.get();
        bool print = item->isVisible();
        if (print && item->OnBeforePrint)
            item->OnBeforePrint(*item, ctx, print);
        print = print && item->isVisible();
        if (print)
            item->prepare(ctx);
        const QRectF g = item->geometry();
        designBottom = std::max(designBottom, g.bottom());
        entries.push_back({item, print, g, g});
    }

    // Final heights: hidden items take no room; growing items take what
    // their content needs.
    for (Slot &s : entries) {
        if (!s.printed)
            s.final.setHeight(0);
        else if (s.item->stretches())
            s.final.setHeight(s.item->naturalHeight(s.design.width()));
    }

    // Tops, in design order so that the items an item depends on are placed.
    std::vector<Slot *> order;
    for (Slot &s : entries)
        order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const Slot *a, const Slot *b) { return a->design.top() < b->design.top(); });
    std::unordered_map<const ReportItem *, Slot *> byItem;
    for (Slot &s : entries)
        byItem[s.item] = &s;
    std::vector<Slot *> placed;
    for (Slot *s : order) {
        const double h = s->final.height();
        double top = s->design.top();
        if (ReportItem *rel = s->item->shiftRelativeTo(); rel && byItem.count(rel)) {
            const Slot *r = byItem[rel];
            top = r->final.bottom() + (s->design.top() - r->design.bottom());
        } else if (s->item->shiftWithGrowth()) {
            double shift = 0;
            for (const Slot *above : placed) {
                if (above->design.bottom() > s->design.top() + kEps || !overlapsHorizontally(above->design, s->design))
                    continue;
                shift = std::max(shift, above->final.bottom() - above->design.bottom());
            }
            top += shift;
        }
        s->final.moveTop(top);
        s->final.setHeight(h);
        placed.push_back(s);
    }

    double contentBottom = 0;
    for (const Slot &s : entries)
        if (s.printed)
            contentBottom = std::max(contentBottom, s.final.bottom());
    const double pad = std::max(0.0, rules.designHeight - designBottom);
    const double grown = contentBottom + pad;
    double height = rules.designHeight;
    if (rules.canGrow)
        height = std::max(height, grown);
    if (rules.canShrink)
        height = std::min(height, grown);

    ItemLayoutResult result;
    result.height = height;
    const double growth = height - rules.designHeight;
    for (const Slot &s : entries) {
        if (!s.printed)
            continue;
        QRectF r = s.final;
        if (s.item->stretchWithBand())
            r.setHeight(std::max(0.0, r.height() + growth));
        result.placements.push_back({s.item, r});
    }
    return result;
}

void ItemLayout::draw(const ItemLayoutResult &result, Canvas &canvas, QPointF offset)
{
    for (const ItemPlacement &p : result.placements)
        p.item->draw(canvas, p.rect.translated(offset));
}

} // namespace nx::report
