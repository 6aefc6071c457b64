#pragma once
// The one binder between a control and a field: it follows the data
// source, tells the control when to show the field again, puts the dataset
// into edit when the user starts changing the control, and has the control
// write its pending change when the dataset asks (before Post) or when the
// control is left. The edit semantics stay in the dataset.

#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace nx::widgets {

class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QWidget *control);

    nx::db::DataSource *DataSource() const { return m_source; }
    void setDataSource(nx::db::DataSource *source);
    const QString &FieldName() const { return m_fieldName; }
    void setFieldName(const QString &name);
    // The bound field in the current structure of the dataset (null when
    // the source, the dataset or the field is missing).
    nx::db::Field *field() const;
    nx::db::DataSet *dataSet() const { return m_source ? m_source->DataSet() : nullptr; }
    bool active() const;
    // The dataset could take a change through this control.
    bool canModify() const;
    bool editing() const;

    // The user begins a change: the dataset enters edit when its data source
    // allows it. False when the control must drop the change.
    bool edit();
    void setModified() { m_modified = true; }
    bool modified() const { return m_modified; }
    // Writes the pending change now (control left, Post). Errors propagate.
    void updateRecord();
    // As updateRecord, but errors go to the error handler and the control
    // keeps the focus; false on error.
    bool tryUpdateRecord();
    // Shows the field again and forgets a pending change.
    void reset();

    std::function<void()> OnDataChange;   // show the field's value
    std::function<void()> OnUpdateData;   // write the control's value
    std::function<void()> OnActiveChange; // enabled or read-only changed

private:
    void dataChanged();
    void recordChanged(nx::db::Field *field);

    QWidget *m_control;
    QPointer<nx::db::DataSource> m_source;
    QString m_fieldName;
    bool m_modified = false;
    bool m_inEdit = false;
    bool m_writing = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace nx::widgets
