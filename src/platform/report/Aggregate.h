#pragma once
// Totals of a report: sum, count, average, minimum or maximum of a field (or
// of a callback) over the records of a source, reset per report, page or
// group. Sums are exact: values are added as fixed-point amounts of four
// decimals. Because the engine lays a report out twice, the final value of a
// page or a group is known while it is still being printed (a group total in
// its header, a page total in the page header).

#include "platform/rtl/Currency.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace nx::report {

class BandContainer;
class Group;
class PrintContext;

enum class AggregateKind { Sum, Count, Average, Minimum, Maximum };
enum class AggregateScope { Report, Page, Group };

class Aggregate {
public:
    using ValueFn = std::function<QVariant(const PrintContext &)>;

    Aggregate(QString name, AggregateKind kind, QString field);

    QString name() const { return m_name; }
    AggregateKind kind() const { return m_kind; }
    QString field() const { return m_field; }
    // Replaces the field: the value added for each record.
    void setValueFunction(ValueFn fn) { m_valueFn = std::move(fn); }

    AggregateScope scope() const { return m_scope; }
    Group *group() const { return m_group; }
    void setScope(AggregateScope scope, Group *group = nullptr);

    // The bands whose records are counted: those of this container (the
    // report's own detail unless set).
    BandContainer *container() const { return m_container; }
    void setContainer(BandContainer *c) { m_container = c; }

    // Value so far: Sum and Average as double, Count as qlonglong, Minimum
    // and Maximum as the values themselves; null before any record.
    QVariant value() const;
    nx::rtl::Currency sum() const { return m_state.sum; }
    qint64 count() const { return m_state.count; }
    // Value at the end of the current page, group or report, from the first
    // pass; the running value during the first pass.
    QVariant finalValue(const PrintContext &ctx) const;

    struct State {
        nx::rtl::Currency sum;
        qint64 count = 0;
        QVariant min;
        QVariant max;
    };
    // Used by the engine.
    void reset() { m_state = State{}; }
    void add(const PrintContext &ctx);
    const State &state() const { return m_state; }
    void setState(const State &s) { m_state = s; }
    void clearFinals();
    void recordPageFinal(int page) { m_pageFinals.insert(page, m_state); }
    void recordGroupFinal(int occurrence) { m_groupFinals.insert(occurrence, m_state); }
    void recordReportFinal() { m_reportFinal = m_state; m_hasReportFinal = true; }

private:
    QVariant valueOf(const State &s) const;

    QString m_name;
    AggregateKind m_kind;
    QString m_field;
    ValueFn m_valueFn;
    AggregateScope m_scope = AggregateScope::Report;
    Group *m_group = nullptr;
    BandContainer *m_container = nullptr;
    State m_state;
    QHash<int, State> m_pageFinals;
    QHash<int, State> m_groupFinals;
    State m_reportFinal;
    bool m_hasReportFinal = false;
};

} // namespace nx::report
