#include "platform/widgets/FieldLink.h"

#include "platform/widgets/Control.h"

#include <QWidget>

namespace nx::widgets {




FieldLink::FieldLink(QWidget *control) : QObject(control), m_control(control) {}

void FieldLink::setDataSource(nx::db::DataSource *source)
{
    if (source == m_source)
        return;
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections << connect(source, &nx::db::DataSource::dataSetChanged, this, &FieldLink::dataChanged)
                      << connect(source, &nx::db::DataSource::dataSetScrolled, this, &FieldLink::dataChanged)
                      << connect(source, &nx::db::DataSource::layoutChanged, this, &FieldLink::dataChanged)
                      << connect(source, &nx::db::DataSource::recordChanged, this, &FieldLink::recordChanged)
                      << connect(source, &nx::db::DataSource::updateRecord, this, &FieldLink::updateRecord)
                      << connect(source, &nx::db::DataSource::stateChanged, this,
                                 [this] {
                                     if (OnActiveChange)
                                         OnActiveChange();
                                 })
                      << connect(source, &nx::db::DataSource::focusControl, this, [this](nx::db::Field *f) {
                             if (f && f == field() && m_control->isEnabled())
                                 m_control->setFocus(Qt::OtherFocusReason);
                         });
        connect(source, &QObject::destroyed, this, [this] {
            m_connections.clear();
            dataChanged();
        });
    }
    if (OnActiveChange)
        OnActiveChange();
    dataChanged();
}

void FieldLink::setFieldName(const QString &name)
{
    m_fieldName = name;
    if (OnActiveChange)
        OnActiveChange();
    dataChanged();
}

nx::db::Field *FieldLink::field() const
{
    nx::db::DataSet *ds = dataSet();
    if (!ds || m_fieldName.isEmpty())
        return nullptr;
    return ds->FindField(m_fieldName);
}

bool FieldLink::active() const
{
    return m_source && m_source->isActive();
}

bool FieldLink::canModify() const
{
    nx::db::Field *f = field();
    return active() && f && !f->ReadOnly() && dataSet()->CanModify()
        && (editing() || m_source->AutoEdit());
}

bool FieldLink::editing() const
{
    const auto state = m_source ? m_source->State() : nx::db::dsInactive;
    return state == nx::db::dsEdit || state == nx::db::dsInsert;
}

bool FieldLink::edit()
{
    if (!canModify())
        return false;
    if (editing())
        return true;
    m_inEdit = true;
    try {
        const bool ok = m_source->Edit();
        m_inEdit = false;
        return ok;
    } catch (...) {
        m_inEdit = false;
        throw;
    }
}

void FieldLink::updateRecord()
{
    if (!m_modified || m_writing)
        return;
    m_writing = true;
    try {
        if (OnUpdateData)
            OnUpdateData();
        m_writing = false;
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_modified = false;
}

bool FieldLink::tryUpdateRecord()
{
    try {
        updateRecord();
        return true;
    } catch (const std::exception &e) {
        reportError(m_control, e);
        m_control->setFocus(Qt::OtherFocusReason);
        return false;
    }
}

void FieldLink::reset()
{
    m_modified = false;
    if (OnDataChange)
        OnDataChange();
}

void FieldLink::dataChanged()
{
    if (m_inEdit || m_writing)
        return;
    reset();
}

void FieldLink::recordChanged(nx::db::Field *changed)
{
    if (m_inEdit)
        return;
    if (changed && changed != field())
        return;
    // Our own write shows the stored value (formatted); a change from
    // elsewhere replaces whatever the user had begun.
    m_modified = false;
    if (OnDataChange)
        OnDataChange();
}

} // namespace nx::widgets
