#pragma once
// A horizontal strip of a report printed as a whole: a title, page header,
// column header, group header or footer, detail, summary, page footer, or a
// background/overlay drawn under/over each page. Items are placed relative
// to the band's top-left corner.

#include "platform/report/ReportItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace nx::report {

class Group;
class PrintContext;
class SubReport;

enum class BandType {
    Background,   // under everything, every page, in page coordinates
    Title,        // once, at the top of the first page
    PageHeader,   // top of every page
    ColumnHeader, // under the page header on every page while its records print
    GroupHeader,
    Detail,       // once per record
    GroupFooter,
    Summary,      // once, after the last record
    PageFooter,   // bottom of every page
    Overlay       // over everything, every page, in page coordinates
};

enum class ColumnDirection { AcrossThenDown, DownThenAcross };

// Detail bands printed side by side (labels, lists in columns).
struct ColumnLayout {
    int count = 1;
    double spacing = 0;
    double width = 0; // 0: the printable width shared by the columns
    ColumnDirection direction = ColumnDirection::AcrossThenDown;
};

class Band {
public:
    Band(BandType type, double height);
    ~Band();
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    BandType type() const { return m_type; }
    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    QString name() const { return m_name; }
    void setName(const QString &n) { m_name = n; }

    template <class T, class... Args>
    T *add(Args &&...args)
    {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = item.get();
        m_items.push_back(std::move(item));
        return raw;
    }
    const std::vector<std::unique_ptr<ReportItem>> &items() const { return m_items; }

    // A sub-report printed after each print of this band (master-detail).
    SubReport *addSubReport();
    const std::vector<std::unique_ptr<SubReport>> &subReports() const { return m_subReports; }

    // Height follows the content (on by default); with canShrink the band
    // may also print lower than its design height (hidden regions).
    bool canGrow() const { return m_canGrow; }
    void setCanGrow(bool on) { m_canGrow = on; }
    bool canShrink() const { return m_canShrink; }
    void setCanShrink(bool on) { m_canShrink = on; }
    // Starts on a new page (unless already at the top of one).
    bool startNewPage() const { return m_startNewPage; }
    void setStartNewPage(bool on) { m_startNewPage = on; }
    // Printed at the foot of the page, just above the page footer.
    bool alignToBottom() const { return m_alignToBottom; }
    void setAlignToBottom(bool on) { m_alignToBottom = on; }
    // A band taller than a whole page is split between lines of its text;
    // when off it is cut at the page's foot.
    bool allowSplit() const { return m_allowSplit; }
    void setAllowSplit(bool on) { m_allowSplit = on; }
    // Page header and footer on the first and last page.
    bool printOnFirstPage() const { return m_printOnFirstPage; }
    void setPrintOnFirstPage(bool on) { m_printOnFirstPage = on; }
    bool printOnLastPage() const { return m_printOnLastPage; }
    void setPrintOnLastPage(bool on) { m_printOnLastPage = on; }

    ColumnLayout columns() const { return m_columns; }
    void setColumns(const ColumnLayout &c) { m_columns = c; }

    Group *group() const { return m_group; }

    // Before each print: set print to false to skip the band this time; the
    // handler may also change items (texts, visibility).
    std::function<void(Band &band, PrintContext &ctx, bool &print)> OnBeforePrint;
    std::function<void(Band &band, PrintContext &ctx)> OnAfterPrint;

private:
    friend class BandContainer;

    BandType m_type;
    double m_height;
    bool m_visible = true;
    QString m_name;
    std::vector<std::unique_ptr<ReportItem>> m_items;
    std::vector<std::unique_ptr<SubReport>> m_subReports;
    bool m_canGrow = true;
    bool m_canShrink = false;
    bool m_startNewPage = false;
    bool m_alignToBottom = false;
    bool m_allowSplit = true;
    bool m_printOnFirstPage = true;
    bool m_printOnLastPage = true;
    ColumnLayout m_columns;
    Group *m_group = nullptr;
};

} // namespace nx::report
