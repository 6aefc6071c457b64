#pragma once
// Lays a Report out into pages. Each pass walks the records: group headers
// and footers at key changes, detail bands and their sub-reports per record,
// page headers and footers at every page break, totals as it goes. The
// first pass counts the pages and records the final totals of every page
// and group; the next prints with them known. A pass repeats (at most twice)
// when the page count it finds differs from the one it was given.

#include "platform/report/Aggregate.h"
#include "platform/report/Document.h"
#include "platform/report/PrintContext.h"

#include <set>
#include <vector>

namespace nx::report {

class Band;
class BandContainer;
class Group;
class RecordSource;
class Report;
class SubReport;

class ReportEngine {
public:
    explicit ReportEngine(Report &report);
    Document run();

private:
    struct Fragment {
        Page page;
        double height = 0;
        bool printed = false;
    };
    // Detail bands printed side by side.
    struct Columns {
        Band *band = nullptr;
        int col = 0;
        double rowTop = 0;
        double rowHeight = 0;
        double colTop = 0;
        double y = 0;
        double maxBottom = 0;
    };
    // A record whose totals were added before its first band found its page.
    struct Feed {
        bool active = false;
        std::vector<Aggregate *> pageAggregates;
        std::vector<Aggregate::State> savedPageStates;
    };
    // State at the start of a group kept together, to restart it on a new
    // page when it breaks.
    struct Keep {
        Group *group = nullptr;
        BandContainer *container = nullptr;
        int occurrence = 0;
        bool startedAtTop = false;
        size_t pageCount = 0;
        size_t primitiveCount = 0;
        size_t transformCount = 0;
        double y = 0, pageTop = 0, bottom = 0;
        int pageNumber = 0;
        std::vector<Band *> repeat;
        Columns columns;
        std::vector<Aggregate::State> aggregateStates;
        std::vector<int> occurrences;
        int record = 0;
        std::vector<QVariant> prevKeys;
        bool first = true;
    };
    struct Restart {
        size_t keepIndex;
    };

    void runPass(int pass);
    void startPage();
    void finishPage(bool last);
    void breakPage();

    double contentLeft() const;
    double contentWidth() const;
    double pageHeight() const;
    bool atPageTop() const;
    bool pageBandApplies(const Band &band) const;

    Fragment layoutBand(Band &band, double width);
    void placeFixed(Band &band);
    void printBand(Band &band);
    void placeInColumns(Band &band);
    void finishColumns();
    void append(const Page &fragment, double x, double y);
    void placeSplit(Band &band, Fragment frag);

    void printContainer(BandContainer &c, RecordSource *src, bool main);
    void printRecord(BandContainer &c);
    void printSubReport(SubReport &sub);
    void openGroup(BandContainer &c, size_t level, int record, const std::vector<QVariant> &prevKeys, bool first);
    void closeGroup(BandContainer &c, size_t level);
    Keep snapshot(BandContainer &c, Group *group, int record, const std::vector<QVariant> &prevKeys, bool first) const;
    void restore(const Keep &k);

    std::vector<Aggregate *> aggregatesOf(const BandContainer &c) const;

    Report &m_report;
    PrintContext m_ctx;
    Document m_doc;

    double m_y = 0;
    double m_pageTop = 0;
    double m_bottom = 0;
    std::vector<Band *> m_repeat;
    Columns m_cols;
    Feed m_feed;
    std::vector<Keep> m_keeps;
    std::set<std::pair<const Group *, int>> m_retried;
};

} // namespace nx::report
