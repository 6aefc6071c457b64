#include "platform/report/Page.h"

#include <algorithm>

namespace nx::report {

namespace {

void moveShape(Primitive &p, double dx, double dy)
{
    std::visit(
        [&](auto &s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, TextRun>)
                s.baseline += QPointF(dx, dy);
            else if constexpr (std::is_same_v<T, LineShape>)
                s.line.translate(dx, dy);
            else if constexpr (std::is_same_v<T, Bars>)
                for (QRectF &r : s.rects)
                    r.translate(dx, dy);
            else
                s.rect.translate(dx, dy);
        },
        p.shape);
}

QRectF shapeBounds(const Primitive &p)
{
    return std::visit(
        [](const auto &s) -> QRectF {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, TextRun>)
                return s.bounds();
            else if constexpr (std::is_same_v<T, LineShape>)
                return QRectF(s.line.p1(), s.line.p2()).normalized();
            else if constexpr (std::is_same_v<T, Bars>) {
                QRectF r;
                for (const QRectF &b : s.rects)
                    r = r.united(b);
                return r;
            } else
                return s.rect;
        },
        p.shape);
}

} // namespace

int Page::addTransform(const QTransform &t)
{
    m_transforms.push_back(t);
    return int(m_transforms.size()) - 1;
}

void Page::translate(double dx, double dy)
{
    for (Primitive &p : m_primitives)
        moveShape(p, dx, dy);
    // A rotation recorded about a point keeps that point: conjugate with the
    // move so the rotated drawing moves as a whole.
    const QTransform move = QTransform::fromTranslate(dx, dy);
    const QTransform back = QTransform::fromTranslate(-dx, -dy);
    for (QTransform &t : m_transforms)
        t = back * t * move;
}

void Page::append(const Page &other, double dx, double dy)
{
    const int offset = int(m_transforms.size());
    const QTransform move = QTransform::fromTranslate(dx, dy);
    const QTransform back = QTransform::fromTranslate(-dx, -dy);
    for (const QTransform &t : other.m_transforms)
        m_transforms.push_back(back * t * move);
    m_primitives.reserve(m_primitives.size() + other.m_primitives.size());
    for (const Primitive &p : other.m_primitives) {
        Primitive copy = p;
        if (copy.transform >= 0)
            copy.transform += offset;
        moveShape(copy, dx, dy);
        m_primitives.push_back(std::move(copy));
    }
}

std::vector<const TextRun *> Page::textRuns() const
{
    std::vector<const TextRun *> runs;
    for (const Primitive &p : m_primitives)
        if (const auto *t = std::get_if<TextRun>(&p.shape))
            runs.push_back(t);
    std::stable_sort(runs.begin(), runs.end(), [](const TextRun *a, const TextRun *b) {
        const double ya = a->baseline.y(), yb = b->baseline.y();
        if (std::abs(ya - yb) > 0.5)
            return ya < yb;
        return a->baseline.x() < b->baseline.x();
    });
    return runs;
}

double Page::bottom() const
{
    double b = 0;
    for (const Primitive &p : m_primitives)
        b = std::max(b, shapeBounds(p).bottom());
    return b;
}

QRectF Page::bounds(const Primitive &p)
{
    return shapeBounds(p);
}

void Page::truncate(size_t primitives, size_t transforms)
{
    if (m_primitives.size() > primitives)
        m_primitives.resize(primitives);
    if (m_transforms.size() > transforms)
        m_transforms.resize(transforms);
}

} // namespace nx::report
