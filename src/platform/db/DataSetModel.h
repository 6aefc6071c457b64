#pragma once
// A table model over a dataset for grids. Columns are the visible fields
// (or a chosen list); cells show the fields' display text, edit through the
// fields (so OnSetText, OnValidate and the AutoEdit of the data source
// apply), and follow the dataset's row changes one by one; a bulk change or
// the end of a disable-controls block resets the model once.

#include "platform/db/DataSource.h"

#include <QAbstractTableModel>
#include <QList>

namespace nx::db {

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString fieldName;
        QString title; // empty: the field's DisplayLabel
    };

    // Over a dataset through a data source of its own.
    explicit DataSetModel(nx::db::DataSet *dataSet, QObject *parent = nullptr);
    // Over a data source shared with other controls.
    explicit DataSetModel(DataSource *source, QObject *parent = nullptr);

    DataSource *dataSource() const { return m_source; }
    void setColumns(const QList<Column> &columns);
    Field *fieldAt(int column) const;
    int columnOf(const Field *field) const;

    // The dataset's current row as a model row (-1 when none) and moving it.
    int currentRow() const;
    void setCurrentRow(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Orders the dataset by the column's field (its index follows).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void currentRowChanged(int row);
    // An edit through setData failed (a silent Abort is not reported).
    void editFailed(const QString &message);

private:
    void connectSource();
    void reset();
    void rebuildColumns();
    void onStateChanged();

    DataSource *m_source;
    QList<Column> m_chosen;
    std::vector<Field *> m_columns;
    int m_rows = 0;
    bool m_active = false;
};

} // namespace nx::db
