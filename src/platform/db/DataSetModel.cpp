#include "platform/db/DataSetModel.h"

namespace nx::db {

DataSetModel::DataSetModel(nx::db::DataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), m_source(new DataSource(dataSet, this))
{
    connectSource();
}

DataSetModel::DataSetModel(DataSource *source, QObject *parent) : QAbstractTableModel(parent), m_source(source)
{
    connectSource();
}

void DataSetModel::connectSource()
{
    connect(m_source, &DataSource::dataSetChanged, this, &DataSetModel::reset);
    connect(m_source, &DataSource::layoutChanged, this, &DataSetModel::reset);
    connect(m_source, &DataSource::stateChanged, this, &DataSetModel::onStateChanged);
    connect(m_source, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_source = nullptr;
        m_columns.clear();
        m_rows = 0;
        endResetModel();
    });
    connect(m_source, &DataSource::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(m_source, &DataSource::rowsInserted, this, [this](int first, int last) {
        m_rows += last - first + 1;
        endInsertRows();
    });
    connect(m_source, &DataSource::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(m_source, &DataSource::rowsRemoved, this, [this](int first, int last) {
        m_rows -= last - first + 1;
        endRemoveRows();
    });
    connect(m_source, &DataSource::rowAboutToBeMoved, this, [this](int from, int to) {
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    });
    connect(m_source, &DataSource::rowMoved, this, [this] { endMoveRows(); });
    connect(m_source, &DataSource::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_rows && !m_columns.empty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
    connect(m_source, &DataSource::recordChanged, this, [this] {
        const int row = currentRow();
        if (row >= 0 && row < m_rows && !m_columns.empty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
    connect(m_source, &DataSource::dataSetScrolled, this, [this] { emit currentRowChanged(currentRow()); });
    reset();
}

void DataSetModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_source || !m_source->isActive())
        return;
    const nx::db::DataSet *ds = m_source->DataSet();
    if (m_chosen.isEmpty()) {
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Fields(i)->Visible())
                m_columns.push_back(ds->Fields(i));
    } else {
        for (const Column &c : m_chosen)
            if (Field *f = ds->FindField(c.fieldName))
                m_columns.push_back(f);
    }
}

void DataSetModel::reset()
{
    beginResetModel();
    rebuildColumns();
    m_active = m_source && m_source->isActive();
    m_rows = m_active ? m_source->DataSet()->ViewRowCount() : 0;
    endResetModel();
    emit currentRowChanged(currentRow());
}

void DataSetModel::onStateChanged()
{
    if ((m_source && m_source->isActive()) != m_active)
        reset();
}

void DataSetModel::setColumns(const QList<Column> &columns)
{
    m_chosen = columns;
    reset();
}

Field *DataSetModel::fieldAt(int column) const
{
    return (column >= 0 && column < int(m_columns.size())) ? m_columns[column] : nullptr;
}

int DataSetModel::columnOf(const Field *field) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == field)
            return int(i);
    return -1;
}

int DataSetModel::currentRow() const
{
    return m_active ? m_source->DataSet()->ViewCurrentRow() : -1;
}

void DataSetModel::setCurrentRow(int row)
{
    if (m_active)
        m_source->DataSet()->MoveToViewRow(row);
}

int DataSetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int DataSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    Field *field = fieldAt(index.column());
    if (!field || !m_active || index.row() >= m_rows)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(field->Alignment() | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return QVariant();
    const nx::db::DataSet::ActiveRowScope scope(m_source->DataSet(), index.row());
    if (!scope.valid())
        return QVariant();
    try {
        if (role == Qt::UserRole)
            return field->AsVariant();
        return role == Qt::DisplayRole ? field->DisplayText() : field->Text();
    } catch (const nx::Exception &e) {
        // painting cannot stop for a text handler that fails
        qWarning("%s: %s", qPrintable(field->FieldName()), e.what());
        return QVariant();
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    const Field *field = fieldAt(section);
    if (!field)
        return QVariant();
    if (!m_chosen.isEmpty() && section < m_chosen.size() && !m_chosen[section].title.isEmpty()
        && m_chosen[section].fieldName.compare(field->FieldName(), Qt::CaseInsensitive) == 0)
        return m_chosen[section].title;
    return field->DisplayLabel();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    const Field *field = fieldAt(index.column());
    if (!field || !m_active)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const nx::db::DataSet *ds = m_source->DataSet();
    const bool editing = ds->State() == dsEdit || ds->State() == dsInsert;
    if (!field->ReadOnly() && ds->CanModify() && (m_source->AutoEdit() || editing))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Field *field = fieldAt(index.column());
    if (!field || !m_active || role != Qt::EditRole)
        return false;
    try {
        m_source->DataSet()->MoveToViewRow(index.row());
        if (m_source->DataSet()->ViewCurrentRow() != index.row() || !m_source->Edit())
            return false;
        if (value.typeId() == QMetaType::QString)
            field->setText(value.toString());
        else
            field->setAsVariant(value);
        return true;
    } catch (const EAbort &) {
        return false;
    } catch (const nx::Exception &e) {
        emit editFailed(e.message());
        return false;
    }
}

void DataSetModel::sort(int column, Qt::SortOrder order)
{
    const Field *field = fieldAt(column);
    if (!field || !m_active || field->IsCalculated())
        return;
    m_source->DataSet()->setIndexFieldNames(field->FieldName() + (order == Qt::DescendingOrder ? QStringLiteral(":D") : QString()));
}

} // namespace nx::db
