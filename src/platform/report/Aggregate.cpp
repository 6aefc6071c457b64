#include "platform/report/Aggregate.h"

#include "platform/report/PrintContext.h"

#include <QDateTime>

namespace nx::report {

using nx::rtl::Currency;

namespace {

std::optional<Currency> toCurrency(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return Currency::fromInt(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Currency::fromDouble(v.toDouble());
    case QMetaType::QString:
        return Currency::fromString(v.toString());
    default:
        return std::nullopt;
    }
}

bool less(const QVariant &a, const QVariant &b)
{
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

} // namespace

Aggregate::Aggregate(QString name, AggregateKind kind, QString field)
    : m_name(std::move(name)), m_kind(kind), m_field(std::move(field))
{
}

void Aggregate::setScope(AggregateScope scope, Group *group)
{
    m_scope = scope;
    m_group = group;
}

void Aggregate::add(const PrintContext &ctx)
{
    const QVariant v = m_valueFn ? m_valueFn(ctx) : (m_field.isEmpty() ? QVariant(1) : ctx.value(m_field));
    if (m_kind == AggregateKind::Count) {
        const bool everyRecord = m_field.isEmpty() && !m_valueFn;
        if (everyRecord || (v.isValid() && !v.isNull()))
            ++m_state.count;
        return;
    }
    if (!v.isValid() || v.isNull())
        return;
    if (m_kind == AggregateKind::Minimum || m_kind == AggregateKind::Maximum) {
        if (!m_state.min.isValid() || less(v, m_state.min))
            m_state.min = v;
        if (!m_state.max.isValid() || less(m_state.max, v))
            m_state.max = v;
        ++m_state.count;
        return;
    }
    if (const auto c = toCurrency(v)) {
        m_state.sum += *c;
        ++m_state.count;
    }
}

QVariant Aggregate::valueOf(const State &s) const
{
    switch (m_kind) {
    case AggregateKind::Sum: return s.sum.toDouble();
    case AggregateKind::Count: return qlonglong(s.count);
    case AggregateKind::Average:
        return s.count ? QVariant(s.sum.div(s.count, nx::rtl::RoundingMode::HalfAwayFromZero).toDouble()) : QVariant();
    case AggregateKind::Minimum: return s.min;
    case AggregateKind::Maximum: return s.max;
    }
    return {};
}

QVariant Aggregate::value() const
{
    return valueOf(m_state);
}

QVariant Aggregate::finalValue(const PrintContext &ctx) const
{
    switch (m_scope) {
    case AggregateScope::Page: {
        const auto it = m_pageFinals.constFind(ctx.pageNumber());
        if (it != m_pageFinals.constEnd())
            return valueOf(*it);
        break;
    }
    case AggregateScope::Group: {
        const auto it = m_groupFinals.constFind(ctx.groupOccurrence(m_group));
        if (it != m_groupFinals.constEnd())
            return valueOf(*it);
        break;
    }
    case AggregateScope::Report:
        if (m_hasReportFinal)
            return valueOf(m_reportFinal);
        break;
    }
    return value();
}

void Aggregate::clearFinals()
{
    m_pageFinals.clear();
    m_groupFinals.clear();
    m_hasReportFinal = false;
}

} // namespace nx::report
