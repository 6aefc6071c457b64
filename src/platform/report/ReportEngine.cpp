#include "platform/report/ReportEngine.h"

#include "platform/report/Band.h"
#include "platform/report/Canvas.h"
#include "platform/report/FilteredSource.h"
#include "platform/report/ItemLayout.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/SubReport.h"

namespace nx::report {

namespace {

constexpr double kEps = 0.001;

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() && b.isNull())
        return true;
    if (a.isNull() != b.isNull())
        return false;
    return a == b || a.toString() == b.toString();
}

void collectGroups(const BandContainer &c, std::vector<Group *> &out)
{
    for (const auto &g : c.groups())
        out.push_back(g.get());
    for (const auto &b : c.bands())
        for (const auto &sub : b->subReports())
            collectGroups(*sub, out);
}

// Splits a laid-out band at the height `cut`, moving the cut up to the top
// of any text line, picture or barcode it would cross. Frames and lines that
// cross the cut are drawn in both parts. Returns the height actually kept.
double splitPage(const Page &page, double cut, Page &top, Page &rest)
{
    double c = cut;
    for (const Primitive &p : page.primitives()) {
        if (std::holds_alternative<LineShape>(p.shape) || std::holds_alternative<BoxShape>(p.shape))
            continue;
        const QRectF b = Page::bounds(p);
        if (b.top() < c - kEps && b.bottom() > c + kEps)
            c = std::min(c, b.top());
    }
    if (c <= kEps)
        c = cut; // a single line taller than the room: nothing better to do

    top = Page(QSizeF(page.size().width(), c));
    rest = Page(QSizeF(page.size().width(), std::max(0.0, page.size().height() - c)));
    for (const QTransform &t : page.transforms()) {
        top.addTransform(t);
        rest.addTransform(t);
    }
    for (const Primitive &p : page.primitives()) {
        const QRectF b = Page::bounds(p);
        if (b.bottom() <= c + kEps) {
            top.add(p);
            continue;
        }
        if (b.top() >= c - kEps) {
            rest.add(p);
            continue;
        }
        if (const auto *box = std::get_if<BoxShape>(&p.shape)) {
            Primitive upper = p, lower = p;
            std::get<BoxShape>(upper.shape).rect.setBottom(c);
            std::get<BoxShape>(lower.shape).rect.setTop(c);
            (void)box;
            top.add(upper);
            rest.add(lower);
        } else if (const auto *line = std::get_if<LineShape>(&p.shape)) {
            const QLineF l = line->line;
            const double t = (c - l.y1()) / (l.y2() - l.y1());
            const QPointF mid = l.pointAt(t);
            Primitive upper = p, lower = p;
            const bool downward = l.y1() < l.y2();
            std::get<LineShape>(upper.shape).line = downward ? QLineF(l.p1(), mid) : QLineF(mid, l.p2());
            std::get<LineShape>(lower.shape).line = downward ? QLineF(mid, l.p2()) : QLineF(l.p1(), mid);
            top.add(upper);
            rest.add(lower);
        } else {
            (b.top() < c ? top : rest).add(p);
        }
    }
    rest.translate(0, -c);
    return c;
}

// Keeps the active-source stack of the context in step with the containers
// being printed, also when a group restart unwinds through them.
class ActiveGuard {
public:
    template <class Stack, class Entry>
    ActiveGuard(Stack &stack, Entry entry) : m_pop([&stack] { stack.pop_back(); })
    {
        stack.push_back(entry);
    }
    ~ActiveGuard() { m_pop(); }
    ActiveGuard(const ActiveGuard &) = delete;
    ActiveGuard &operator=(const ActiveGuard &) = delete;

private:
    std::function<void()> m_pop;
};

} // namespace

ReportEngine::ReportEngine(Report &report) : m_report(report), m_ctx(report) {}

Document ReportEngine::run()
{
    m_ctx.m_printedAt = m_report.printedAt().isValid() ? m_report.printedAt() : QDateTime::currentDateTime();
    for (const auto &a : m_report.aggregates())
        a->clearFinals();
    if (m_report.pageSetup().printableWidth() <= 0)
        throw ReportError(QStringLiteral("As margens não deixam espaço na página"));

    int known = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        m_ctx.m_pageCount = known;
        runPass(pass);
        const int found = m_doc.pageCount();
        if (pass >= 2 && found == known)
            break;
        known = found;
    }
    m_doc.setTitle(m_report.title());
    m_doc.setKeywords(m_report.keywords());
    return std::move(m_doc);
}

void ReportEngine::runPass(int pass)
{
    m_doc = Document();
    m_ctx.m_pass = pass == 1 ? 1 : 2;
    m_ctx.m_pageNumber = 0;
    m_ctx.m_active.clear();
    for (const auto &a : m_report.aggregates())
        a->reset();
    std::vector<Group *> groups;
    collectGroups(m_report, groups);
    for (Group *g : groups)
        g->setOccurrence(-1);
    m_repeat = m_report.bands(BandType::ColumnHeader);
    m_keeps.clear();
    m_retried.clear();
    m_feed = Feed{};
    m_cols = Columns{};

    if (m_report.OnBeforePrint)
        m_report.OnBeforePrint(m_report, m_ctx);
    startPage();
    printContainer(m_report, m_report.source(), true);
    finishPage(true);
    for (const auto &a : m_report.aggregates())
        a->recordReportFinal();
}

double ReportEngine::contentLeft() const
{
    return m_report.pageSetup().margins().left();
}

double ReportEngine::contentWidth() const
{
    return m_report.pageSetup().printableWidth();
}

double ReportEngine::pageHeight() const
{
    const PageSetup &ps = m_report.pageSetup();
    return ps.growsWithContent() ? ps.maxRollLength() : ps.height();
}

bool ReportEngine::atPageTop() const
{
    return m_y <= m_pageTop + kEps;
}

bool ReportEngine::pageBandApplies(const Band &band) const
{
    if (m_ctx.isFirstPage() && !band.printOnFirstPage())
        return false;
    if (m_ctx.isLastPage() && !band.printOnLastPage())
        return false;
    return true;
}

void ReportEngine::append(const Page &fragment, double x, double y)
{
    m_doc.pages().back().append(fragment, x, y);
}

ReportEngine::Fragment ReportEngine::layoutBand(Band &band, double width)
{
    Fragment f;
    m_ctx.m_freeSpace = m_bottom - m_y;
    bool print = band.isVisible();
    if (print && band.OnBeforePrint)
        band.OnBeforePrint(band, m_ctx, print);
    if (!print || !band.isVisible())
        return f;
    ItemLayoutRules rules;
    rules.designHeight = band.height();
    rules.width = width;
    rules.canGrow = band.canGrow();
    rules.canShrink = band.canShrink();
    const ItemLayoutResult result = ItemLayout::layout(band.items(), rules, m_ctx);
    f.page.setSize(QSizeF(width, result.height));
    Canvas canvas(f.page);
    ItemLayout::draw(result, canvas, QPointF());
    f.height = result.height;
    f.printed = true;
    return f;
}

void ReportEngine::startPage()
{
    const PageSetup &ps = m_report.pageSetup();
    ++m_ctx.m_pageNumber;
    Page page(QSizeF(ps.width(), pageHeight()));
    page.setNumber(m_ctx.m_pageNumber);
    m_doc.pages().push_back(std::move(page));
    for (const auto &a : m_report.aggregates())
        if (a->scope() == AggregateScope::Page)
            a->reset();

    m_y = ps.margins().top();
    m_pageTop = m_y;
    m_bottom = pageHeight() - ps.margins().bottom();
    m_cols = Columns{};

    // Room of the page footers, measured now and drawn at the page's end.
    double reserve = 0;
    for (Band *b : m_report.bands(BandType::PageFooter))
        if (pageBandApplies(*b))
            if (const Fragment f = layoutBand(*b, contentWidth()); f.printed)
                reserve += f.height;
    if (!ps.growsWithContent())
        m_bottom -= reserve;
    if (m_bottom - m_y <= 0)
        throw ReportError(QStringLiteral("As margens e o rodapé não deixam espaço na página"));

    for (Band *b : m_report.bands(BandType::Background))
        if (const Fragment f = layoutBand(*b, ps.width()); f.printed)
            append(f.page, 0, 0);
    const bool first = m_ctx.m_pageNumber == 1;
    if (first && m_report.titleBeforePageHeader())
        for (Band *b : m_report.bands(BandType::Title))
            placeFixed(*b);
    for (Band *b : m_report.bands(BandType::PageHeader))
        if (pageBandApplies(*b))
            placeFixed(*b);
    if (first && !m_report.titleBeforePageHeader())
        for (Band *b : m_report.bands(BandType::Title))
            placeFixed(*b);
    const std::vector<Band *> repeat = m_repeat;
    for (Band *b : repeat)
        placeFixed(*b);
    m_pageTop = m_y;
}

void ReportEngine::finishPage(bool last)
{
    finishColumns();
    const PageSetup &ps = m_report.pageSetup();
    std::vector<Fragment> footers;
    double total = 0;
    for (Band *b : m_report.bands(BandType::PageFooter)) {
        const bool applies = last ? b->printOnLastPage() && (m_ctx.m_pageNumber > 1 || b->printOnFirstPage())
                                  : pageBandApplies(*b);
        if (!applies)
            continue;
        Fragment f = layoutBand(*b, contentWidth());
        if (f.printed) {
            total += f.height;
            footers.push_back(std::move(f));
        }
    }
    double y = ps.growsWithContent() ? m_y : pageHeight() - ps.margins().bottom() - total;
    for (const Fragment &f : footers) {
        append(f.page, contentLeft(), y);
        y += f.height;
    }
    if (ps.growsWithContent())
        m_doc.pages().back().setSize(QSizeF(ps.width(), y + ps.margins().bottom()));
    for (Band *b : m_report.bands(BandType::Overlay))
        if (const Fragment f = layoutBand(*b, ps.width()); f.printed)
            append(f.page, 0, 0);
    for (const auto &a : m_report.aggregates())
        if (a->scope() == AggregateScope::Page)
            a->recordPageFinal(m_ctx.m_pageNumber);
}

void ReportEngine::breakPage()
{
    for (size_t i = 0; i < m_keeps.size(); ++i) {
        const Keep &k = m_keeps[i];
        if (!k.startedAtTop && !m_retried.count({k.group, k.occurrence}))
            throw Restart{i};
    }
    if (m_feed.active)
        for (size_t i = 0; i < m_feed.pageAggregates.size(); ++i)
            m_feed.pageAggregates[i]->setState(m_feed.savedPageStates[i]);
    finishPage(false);
    startPage();
    if (m_feed.active)
        for (Aggregate *a : m_feed.pageAggregates)
            a->add(m_ctx);
}

void ReportEngine::placeFixed(Band &band)
{
    const Fragment f = layoutBand(band, contentWidth());
    if (!f.printed)
        return;
    append(f.page, contentLeft(), m_y);
    m_y += f.height;
    if (band.OnAfterPrint)
        band.OnAfterPrint(band, m_ctx);
}

void ReportEngine::printBand(Band &band)
{
    if (band.type() == BandType::Detail && band.columns().count > 1) {
        placeInColumns(band);
        return;
    }
    finishColumns();
    if (band.startNewPage() && !atPageTop())
        breakPage();
    Fragment frag = layoutBand(band, contentWidth());
    if (!frag.printed)
        return;
    if (m_y + frag.height > m_bottom + kEps && !atPageTop()) {
        breakPage();
        frag = layoutBand(band, contentWidth());
        if (!frag.printed)
            return;
    }
    if (band.alignToBottom())
        m_y = std::max(m_y, m_bottom - frag.height);
    if (m_y + frag.height > m_bottom + kEps) {
        placeSplit(band, std::move(frag));
    } else {
        append(frag.page, contentLeft(), m_y);
        m_y += frag.height;
    }
    m_feed.active = false;
    if (band.OnAfterPrint)
        band.OnAfterPrint(band, m_ctx);
}

void ReportEngine::placeSplit(Band &band, Fragment frag)
{
    Page rest = std::move(frag.page);
    double remaining = frag.height;
    for (;;) {
        const double room = m_bottom - m_y;
        if (remaining <= room + kEps) {
            append(rest, contentLeft(), m_y);
            m_y += remaining;
            return;
        }
        Page top, below;
        const double kept = splitPage(rest, room, top, below);
        append(top, contentLeft(), m_y);
        m_y += kept;
        if (!band.allowSplit()) {
            m_y = std::max(m_y, m_bottom);
            return;
        }
        remaining -= kept;
        rest = std::move(below);
        m_feed.active = false;
        breakPage();
    }
}

void ReportEngine::placeInColumns(Band &band)
{
    const ColumnLayout cl = band.columns();
    const int n = cl.count;
    const double w = cl.width > 0 ? cl.width : (contentWidth() - (n - 1) * cl.spacing) / n;
    auto begin = [&] { m_cols = Columns{&band, 0, m_y, 0, m_y, m_y, m_y}; };
    if (m_cols.band != &band) {
        finishColumns();
        if (band.startNewPage() && !atPageTop())
            breakPage();
        begin();
    }
    Fragment frag = layoutBand(band, w);
    if (!frag.printed)
        return;
    if (cl.direction == ColumnDirection::AcrossThenDown) {
        if (m_cols.col == 0) {
            m_cols.rowTop = m_y;
            if (m_y + frag.height > m_bottom + kEps && !atPageTop()) {
                breakPage();
                begin();
                frag = layoutBand(band, w);
                if (!frag.printed)
                    return;
            }
        }
        append(frag.page, contentLeft() + m_cols.col * (w + cl.spacing), m_cols.rowTop);
        m_cols.rowHeight = std::max(m_cols.rowHeight, frag.height);
        if (++m_cols.col == n) {
            m_y = m_cols.rowTop + m_cols.rowHeight;
            m_cols.col = 0;
            m_cols.rowHeight = 0;
            m_cols.rowTop = m_y;
        }
    } else {
        if (m_cols.y + frag.height > m_bottom + kEps && m_cols.y > m_cols.colTop + kEps) {
            if (++m_cols.col >= n) {
                breakPage();
                begin();
                frag = layoutBand(band, w);
                if (!frag.printed)
                    return;
            } else {
                m_cols.y = m_cols.colTop;
            }
        }
        append(frag.page, contentLeft() + m_cols.col * (w + cl.spacing), m_cols.y);
        m_cols.y += frag.height;
        m_cols.maxBottom = std::max(m_cols.maxBottom, m_cols.y);
        m_y = m_cols.y;
    }
    m_feed.active = false;
    if (band.OnAfterPrint)
        band.OnAfterPrint(band, m_ctx);
}

void ReportEngine::finishColumns()
{
    if (!m_cols.band)
        return;
    if (m_cols.band->columns().direction == ColumnDirection::AcrossThenDown) {
        if (m_cols.col > 0)
            m_y = m_cols.rowTop + m_cols.rowHeight;
    } else {
        m_y = std::max(m_y, m_cols.maxBottom);
    }
    m_cols = Columns{};
}

std::vector<Aggregate *> ReportEngine::aggregatesOf(const BandContainer &c) const
{
    std::vector<Aggregate *> out;
    for (const auto &a : m_report.aggregates())
        if (a->container() == &c)
            out.push_back(a.get());
    return out;
}

void ReportEngine::printContainer(BandContainer &c, RecordSource *src, bool main)
{
    ActiveGuard active(m_ctx.m_active, PrintContext::Active{&c, src, 0});
    if (src)
        src->first();
    const bool empty = src && src->eof();
    auto *sub = main ? nullptr : static_cast<SubReport *>(&c);
    if (sub && empty && !sub->printWhenEmpty())
        return;

    const size_t repeatMark = m_repeat.size();
    if (sub) {
        for (Band *t : c.bands(BandType::Title))
            printBand(*t);
        for (Band *h : c.bands(BandType::ColumnHeader)) {
            printBand(*h);
            m_repeat.push_back(h);
        }
    }

    const auto &groups = c.groups();
    const size_t n = groups.size();
    auto keysNow = [&] {
        std::vector<QVariant> k;
        k.reserve(n);
        for (const auto &g : groups)
            k.push_back(g->key(m_ctx));
        return k;
    };
    auto firstDiff = [&](const std::vector<QVariant> &a, const std::vector<QVariant> &b) {
        for (size_t i = 0; i < n; ++i)
            if (!sameValue(a[i], b[i]))
                return i;
        return n;
    };

    int record = 0;
    std::vector<QVariant> prevKeys;
    bool first = true;
    auto more = [&] { return src ? !src->eof() : record == 0; };
    if (!empty) {
        while (more()) {
            try {
                m_ctx.m_active.back().record = record + 1;
                const std::vector<QVariant> keys = keysNow();
                const size_t open = first ? 0 : firstDiff(prevKeys, keys);
                for (size_t g = open; g < n; ++g)
                    openGroup(c, g, record, prevKeys, first);
                printRecord(c);
                prevKeys = keys;
                first = false;
                if (src)
                    src->next();
                ++record;
                size_t close = 0;
                if (more()) {
                    m_ctx.m_active.back().record = record + 1;
                    close = firstDiff(keys, keysNow());
                }
                if (close < n) {
                    // Footers print with the group's last record current.
                    if (src)
                        src->moveTo(record - 1);
                    m_ctx.m_active.back().record = record;
                    for (size_t g = n; g-- > close;)
                        closeGroup(c, g);
                    if (src)
                        src->moveTo(record);
                }
            } catch (const Restart &r) {
                if (m_keeps[r.keepIndex].container != &c)
                    throw;
                const Keep k = m_keeps[r.keepIndex];
                m_keeps.resize(r.keepIndex);
                m_retried.insert({k.group, k.occurrence});
                restore(k);
                record = k.record;
                prevKeys = k.prevKeys;
                first = k.first;
                if (src)
                    src->moveTo(record);
                breakPage();
            }
        }
    }

    m_repeat.resize(std::min(m_repeat.size(), repeatMark));
    for (Band *s : c.bands(BandType::Summary))
        printBand(*s);
}

void ReportEngine::printRecord(BandContainer &c)
{
    const std::vector<Aggregate *> aggregates = aggregatesOf(c);
    m_feed = Feed{};
    for (Aggregate *a : aggregates) {
        if (a->scope() == AggregateScope::Page) {
            m_feed.pageAggregates.push_back(a);
            m_feed.savedPageStates.push_back(a->state());
        }
        a->add(m_ctx);
    }
    const std::vector<Band *> details = c.bands(BandType::Detail);
    m_feed.active = !details.empty();
    for (Band *d : details) {
        printBand(*d);
        for (const auto &sub : d->subReports())
            printSubReport(*sub);
    }
    m_feed.active = false;
}

void ReportEngine::printSubReport(SubReport &sub)
{
    if (!sub.isVisible())
        return;
    bool print = true;
    if (sub.OnBeforePrint)
        sub.OnBeforePrint(sub, m_ctx, print);
    if (!print)
        return;
    RecordSource *src = sub.source();
    std::unique_ptr<FilteredSource> filtered;
    if (src && !sub.masterField().isEmpty()) {
        const QVariant master = m_ctx.value(sub.masterField());
        const QString field = sub.detailField();
        filtered = std::make_unique<FilteredSource>(
            *src, [master, field](const RecordSource &s) { return sameValue(s.value(field), master); });
        src = filtered.get();
    }
    printContainer(sub, src, false);
}

ReportEngine::Keep ReportEngine::snapshot(BandContainer &c, Group *group, int record,
                                          const std::vector<QVariant> &prevKeys, bool first) const
{
    Keep k;
    k.group = group;
    k.container = &c;
    k.occurrence = group->occurrence() + 1;
    k.startedAtTop = atPageTop();
    k.pageCount = m_doc.pages().size();
    k.primitiveCount = m_doc.pages().back().primitives().size();
    k.transformCount = m_doc.pages().back().transforms().size();
    k.y = m_y;
    k.pageTop = m_pageTop;
    k.bottom = m_bottom;
    k.pageNumber = m_ctx.m_pageNumber;
    k.repeat = m_repeat;
    k.columns = m_cols;
    for (const auto &a : m_report.aggregates())
        k.aggregateStates.push_back(a->state());
    std::vector<Group *> groups;
    collectGroups(m_report, groups);
    for (Group *g : groups)
        k.occurrences.push_back(g->occurrence());
    k.record = record;
    k.prevKeys = prevKeys;
    k.first = first;
    return k;
}

void ReportEngine::restore(const Keep &k)
{
    m_doc.pages().resize(k.pageCount);
    m_doc.pages().back().truncate(k.primitiveCount, k.transformCount);
    m_y = k.y;
    m_pageTop = k.pageTop;
    m_bottom = k.bottom;
    m_ctx.m_pageNumber = k.pageNumber;
    m_repeat = k.repeat;
    m_cols = k.columns;
    m_feed = Feed{};
    for (size_t i = 0; i < m_report.aggregates().size(); ++i)
        m_report.aggregates()[i]->setState(k.aggregateStates[i]);
    std::vector<Group *> groups;
    collectGroups(m_report, groups);
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i]->setOccurrence(k.occurrences[i]);
}

void ReportEngine::openGroup(BandContainer &c, size_t level, int record, const std::vector<QVariant> &prevKeys,
                             bool first)
{
    Group *g = c.groups()[level].get();
    if (g->startNewPage() && !atPageTop())
        breakPage();
    else if (g->minSpace() > 0 && m_bottom - m_y < g->minSpace() && !atPageTop())
        breakPage();
    if (g->keepTogether() && !m_retried.count({g, g->occurrence() + 1}))
        m_keeps.push_back(snapshot(c, g, record, prevKeys, first));
    g->setOccurrence(g->occurrence() + 1);
    for (const auto &a : m_report.aggregates())
        if (a->scope() == AggregateScope::Group && a->group() == g)
            a->reset();
    if (g->header())
        printBand(*g->header());
    if (g->reprintHeader() && g->header())
        m_repeat.push_back(g->header());
}

void ReportEngine::closeGroup(BandContainer &c, size_t level)
{
    Group *g = c.groups()[level].get();
    for (const auto &a : m_report.aggregates())
        if (a->scope() == AggregateScope::Group && a->group() == g)
            a->recordGroupFinal(g->occurrence());
    if (g->reprintHeader() && g->header()) {
        auto it = std::find(m_repeat.rbegin(), m_repeat.rend(), g->header());
        if (it != m_repeat.rend())
            m_repeat.erase(std::next(it).base());
    }
    if (g->footer())
        printBand(*g->footer());
    if (!m_keeps.empty() && m_keeps.back().group == g)
        m_keeps.pop_back();
}

} // namespace nx::report
