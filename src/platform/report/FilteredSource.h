#pragma once
// The records of another source that satisfy a condition: the detail rows of
// the current master record in a master-detail report.

#include "platform/report/RecordSource.h"

#include <functional>

namespace nx::report {

class FilteredSource : public RecordSource {
public:
    using Predicate = std::function<bool(const RecordSource &)>;

    FilteredSource(RecordSource &inner, Predicate accept);

    void first() override;
    void next() override;
    bool eof() const override { return m_inner.eof(); }
    QVariant value(const QString &field) const override { return m_inner.value(field); }
    bool hasField(const QString &field) const override { return m_inner.hasField(field); }
    QString text(const QString &field) const override { return m_inner.text(field); }
    int position() const override { return m_pos; }

private:
    void skip();

    RecordSource &m_inner;
    Predicate m_accept;
    int m_pos = 0;
};

} // namespace nx::report
