#pragma once
// The link between a dataset and the controls that show it: it turns the
// dataset's events into signals, holds them back while it is disabled, and
// puts a browsing dataset into edit when a control writes (AutoEdit).

#include "platform/db/DataSet.h"

#include <QObject>
#include <QPointer>

namespace nx::db {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr);
    DataSource(nx::db::DataSet *dataSet, QObject *parent);
    ~DataSource() override;

    nx::db::DataSet *DataSet() const { return m_dataSet; }
    void setDataSet(nx::db::DataSet *dataSet);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool AutoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }
    // Enabled and bound to an open dataset.
    bool isActive() const { return m_enabled && m_dataSet && m_dataSet->Active(); }
    DataSetState State() const { return m_dataSet ? m_dataSet->State() : dsInactive; }

    // For a control about to write: a browsing dataset enters edit when
    // AutoEdit is on. True when the dataset is now editing or inserting.
    bool Edit();

signals:
    void stateChanged();                        // state, also open and close
    void dataSetChanged();                      // refresh everything shown
    void dataSetScrolled();                     // another current row
    void recordChanged(nx::db::Field *field);   // a field (or, null, the whole current row)
    void layoutChanged();                       // fields shown differently
    void updateRecord();                        // write pending edits into the fields now
    void focusControl(nx::db::Field *field);
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void rowAboutToBeMoved(int from, int to);
    void rowMoved(int from, int to);
    void rowChanged(int row);

private:
    friend class nx::db::DataSet;
    void dataEvent(DataEvent event, Field *field, int a, int b);
    void dataSetDestroyed();

    nx::db::DataSet *m_dataSet = nullptr;
    bool m_enabled = true;
    bool m_autoEdit = true;
};

} // namespace nx::db
