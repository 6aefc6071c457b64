#include "platform/report/Report.h"

#include "platform/report/ReportEngine.h"

namespace nx::report {

Report::Report() = default;
Report::~Report() = default;

Aggregate *Report::addAggregate(const QString &name, AggregateKind kind, const QString &field, AggregateScope scope,
                                Group *group, BandContainer *container)
{
    auto a = std::make_unique<Aggregate>(name, kind, field);
    a->setScope(scope, group);
    a->setContainer(container ? container : this);
    m_aggregates.push_back(std::move(a));
    return m_aggregates.back().get();
}

Aggregate *Report::aggregate(const QString &name) const
{
    for (const auto &a : m_aggregates)
        if (a->name().compare(name, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

Document Report::prepare()
{
    ReportEngine engine(*this);
    return engine.run();
}

} // namespace nx::report
