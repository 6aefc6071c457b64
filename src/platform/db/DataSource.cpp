#include "platform/db/DataSource.h"

namespace nx::db {

DataSource::DataSource(QObject *parent) : QObject(parent) {}

DataSource::DataSource(nx::db::DataSet *dataSet, QObject *parent) : QObject(parent) { setDataSet(dataSet); }

DataSource::~DataSource()
{
    if (m_dataSet)
        m_dataSet->unregisterDataSource(this);
}

void DataSource::setDataSet(nx::db::DataSet *dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->unregisterDataSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->registerDataSource(this);
    emit stateChanged();
    emit layoutChanged();
    emit dataSetChanged();
}

void DataSource::dataSetDestroyed()
{
    m_dataSet = nullptr;
    emit stateChanged();
    emit dataSetChanged();
}

void DataSource::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit stateChanged();
    emit layoutChanged();
    emit dataSetChanged();
}

bool DataSource::Edit()
{
    if (!m_dataSet || !m_dataSet->Active())
        return false;
    if (m_autoEdit && m_dataSet->State() == dsBrowse)
        m_dataSet->Edit();
    const DataSetState s = m_dataSet->State();
    return s == dsEdit || s == dsInsert;
}

void DataSource::dataEvent(DataEvent event, Field *field, int a, int b)
{
    if (!m_enabled)
        return;
    switch (event) {
    case DataEvent::FieldChange: emit recordChanged(field); break;
    case DataEvent::RecordChange: emit recordChanged(nullptr); break;
    case DataEvent::DataSetChange: emit dataSetChanged(); break;
    case DataEvent::DataSetScroll: emit dataSetScrolled(); break;
    case DataEvent::LayoutChange: emit layoutChanged(); break;
    case DataEvent::UpdateRecord: emit updateRecord(); break;
    case DataEvent::UpdateState: emit stateChanged(); break;
    case DataEvent::FocusControl: emit focusControl(field); break;
    case DataEvent::RowsAboutToBeInserted: emit rowsAboutToBeInserted(a, b); break;
    case DataEvent::RowsInserted: emit rowsInserted(a, b); break;
    case DataEvent::RowsAboutToBeRemoved: emit rowsAboutToBeRemoved(a, b); break;
    case DataEvent::RowsRemoved: emit rowsRemoved(a, b); break;
    case DataEvent::RowAboutToBeMoved: emit rowAboutToBeMoved(a, b); break;
    case DataEvent::RowMoved: emit rowMoved(a, b); break;
    case DataEvent::RowChanged: emit rowChanged(a); break;
    }
}

} // namespace nx::db
