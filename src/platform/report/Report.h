#pragma once
// A band report: page setup, bands, groups, totals and the source of its
// records. prepare() lays it out (twice, so page counts and final totals are
// known while printing) into a Document for preview and output.

#include "platform/report/Aggregate.h"
#include "platform/report/BandContainer.h"
#include "platform/report/Document.h"
#include "platform/report/PageSetup.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

namespace nx::report {

class PrintContext;

class Report : public BandContainer {
public:
    Report();
    ~Report() override;

    PageSetup &pageSetup() { return m_pageSetup; }
    const PageSetup &pageSetup() const { return m_pageSetup; }
    void setPageSetup(const PageSetup &p) { m_pageSetup = p; }

    QString title() const { return m_title; }
    void setTitle(const QString &t) { m_title = t; }
    // Written into PDF files.
    QString keywords() const { return m_keywords; }
    void setKeywords(const QString &k) { m_keywords = k; }

    // The title band prints above the first page header (on by default) or
    // below it.
    bool titleBeforePageHeader() const { return m_titleBeforePageHeader; }
    void setTitleBeforePageHeader(bool on) { m_titleBeforePageHeader = on; }

    // Date and time shown by system items; the moment prepare() starts
    // unless set.
    QDateTime printedAt() const { return m_printedAt; }
    void setPrintedAt(const QDateTime &t) { m_printedAt = t; }

    // A total fed by the records of the container (the report unless given).
    Aggregate *addAggregate(const QString &name, AggregateKind kind, const QString &field,
                            AggregateScope scope = AggregateScope::Report, Group *group = nullptr,
                            BandContainer *container = nullptr);
    Aggregate *aggregate(const QString &name) const;
    const std::vector<std::unique_ptr<Aggregate>> &aggregates() const { return m_aggregates; }

    // Called at the start of each layout pass.
    std::function<void(Report &report, PrintContext &ctx)> OnBeforePrint;

    // Lays the report out. Raises ReportError for layouts that cannot print
    // (a page with no room for bands).
    Document prepare();

private:
    PageSetup m_pageSetup;
    QString m_title;
    QString m_keywords;
    bool m_titleBeforePageHeader = true;
    QDateTime m_printedAt;
    std::vector<std::unique_ptr<Aggregate>> m_aggregates;
};

} // namespace nx::report
