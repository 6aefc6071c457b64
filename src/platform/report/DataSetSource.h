#pragma once
// A report source over a dataset of the database layer: the band reads the
// dataset's current record, through its fields (display texts included).
// The report moves the dataset's cursor; a screen bound to the same dataset
// should disable its controls while the report runs (DisableControls).

#include "platform/report/RecordSource.h"

namespace nx::db {
class DataSet;
}

namespace nx::report {

class DataSetSource : public RecordSource {
public:
    explicit DataSetSource(nx::db::DataSet &dataSet);

    nx::db::DataSet &dataSet() const { return m_dataSet; }

    void first() override;
    void next() override;
    bool eof() const override;
    // Null fields give a null QVariant.
    QVariant value(const QString &field) const override;
    bool hasField(const QString &field) const override;
    // The field's display text (its display format and OnGetText).
    QString text(const QString &field) const override;
    int position() const override;
    void moveTo(int position) override;

private:
    nx::db::DataSet &m_dataSet;
};

} // namespace nx::report
