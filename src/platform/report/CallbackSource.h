#pragma once
// A record source driven by two callbacks: the record count and the value of
// a field of record n. Reports whose data live in objects (the notes of a
// service invoice, the titles of a slip list) use it, and so do the tests.

#include "platform/report/RecordSource.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

namespace nx::report {

class CallbackSource : public RecordSource {
public:
    using CountFn = std::function<int()>;
    using ValueFn = std::function<QVariant(int record, const QString &field)>;

    // fields: the names the source knows (case-insensitive); an empty list
    // accepts every name and asks the callback.
    CallbackSource(CountFn count, ValueFn value, QStringList fields = {});

    // Rows of values in the order of the field names.
    static std::unique_ptr<CallbackSource> fromRows(const QStringList &fields, std::vector<QVariantList> rows);

    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;
    bool hasField(const QString &field) const override;
    int position() const override { return m_pos; }
    void moveTo(int position) override;

private:
    CountFn m_count;
    ValueFn m_value;
    QStringList m_fields;
    int m_pos = 0;
    int m_total = 0;
};

} // namespace nx::report
