#pragma once
// Places the items of a band or region for one print: runs their before-
// print callbacks, measures growing items, moves the items below them and
// works out the printed height.

#include <QRectF>

#include <memory>
#include <vector>

namespace nx::report {

class Canvas;
class PrintContext;
class ReportItem;

struct ItemPlacement {
    ReportItem *item = nullptr;
    QRectF rect;
};

struct ItemLayoutResult {
    std::vector<ItemPlacement> placements; // printed items, in drawing order
    double height = 0;
};

struct ItemLayoutRules {
    double designHeight = 0;
    double width = 0;
    bool canGrow = true;
    bool canShrink = false;
};

class ItemLayout {
public:
    static ItemLayoutResult layout(const std::vector<std::unique_ptr<ReportItem>> &items, const ItemLayoutRules &rules,
                                   PrintContext &ctx);
    static void draw(const ItemLayoutResult &result, Canvas &canvas, QPointF offset);
};

} // namespace nx::report
