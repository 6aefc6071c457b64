#include "platform/report/PrintContext.h"

#include "platform/report/Aggregate.h"
#include "platform/report/Group.h"
#include "platform/report/RecordSource.h"
#include "platform/report/Report.h"

namespace nx::report {

QString PrintContext::title() const
{
    return m_report->title();
}

int PrintContext::recordNumber() const
{
    return m_active.empty() ? 0 : m_active.back().record;
}

RecordSource *PrintContext::source() const
{
    for (auto it = m_active.rbegin(); it != m_active.rend(); ++it)
        if (it->source)
            return it->source;
    return nullptr;
}

QVariant PrintContext::value(const QString &field) const
{
    for (auto it = m_active.rbegin(); it != m_active.rend(); ++it)
        if (it->source && !it->source->eof() && it->source->hasField(field))
            return it->source->value(field);
    return {};
}

bool PrintContext::hasField(const QString &field) const
{
    for (auto it = m_active.rbegin(); it != m_active.rend(); ++it)
        if (it->source && it->source->hasField(field))
            return true;
    return false;
}

Aggregate *PrintContext::aggregate(const QString &name) const
{
    return m_report->aggregate(name);
}

int PrintContext::groupOccurrence(const Group *group) const
{
    return group ? group->occurrence() : 0;
}

} // namespace nx::report
