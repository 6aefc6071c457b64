#pragma once
// What a band or item may ask while it is being printed: page number and
// count, pass, the current record of every active source, totals. The
// engine owns the one instance of a run and hands it to every callback.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

namespace nx::report {

class Aggregate;
class BandContainer;
class Group;
class RecordSource;
class Report;

class PrintContext {
public:
    explicit PrintContext(Report &report) : m_report(&report) {}

    Report &report() const { return *m_report; }
    QString title() const;

    int pageNumber() const { return m_pageNumber; }
    // Total pages, known from the first pass on: 0 during the first pass.
    int pageCount() const { return m_pageCount; }
    int pass() const { return m_pass; }
    bool finalPass() const { return m_pass == 2; }
    bool isFirstPage() const { return m_pageNumber == 1; }
    bool isLastPage() const { return m_pageCount > 0 && m_pageNumber == m_pageCount; }
    QDateTime printedAt() const { return m_printedAt; }
    // Height left for bands on the current page, millimetres.
    double freeSpace() const { return m_freeSpace; }

    // Record number in the innermost active source, from 1.
    int recordNumber() const;
    // The innermost active source, or none.
    RecordSource *source() const;
    // A field of the innermost active source that has it (sub-report first,
    // then its masters); an invalid QVariant when none has it.
    QVariant value(const QString &field) const;
    bool hasField(const QString &field) const;

    Aggregate *aggregate(const QString &name) const;
    // Occurrence of the group (0 for its first group of records).
    int groupOccurrence(const Group *group) const;

private:
    friend class ReportEngine;

    struct Active {
        BandContainer *container = nullptr;
        RecordSource *source = nullptr;
        int record = 0;
    };

    Report *m_report;
    int m_pageNumber = 0;
    int m_pageCount = 0;
    int m_pass = 1;
    double m_freeSpace = 0;
    QDateTime m_printedAt;
    std::vector<Active> m_active;
};

} // namespace nx::report
