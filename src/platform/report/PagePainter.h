#pragma once
// Paints laid-out pages onto any Qt paint device: PDF writer, printer,
// image or widget. This is the only place where page primitives meet a
// device resolution.

#include "platform/report/Page.h"

#include <QImage>

class QPainter;

namespace nx::report {

class PagePainter {
public:
    // Paints the page with its top-left corner at the painter's current
    // origin; deviceDpi is the resolution of the painter's device as the
    // painter sees it (including any zoom).
    static void paint(QPainter &painter, const Page &page, double deviceDpi);
    // The page as an image of the given resolution on a white background.
    static QImage render(const Page &page, double dpi);
};

} // namespace nx::report
