#include "platform/report/Group.h"

#include "platform/report/PrintContext.h"

namespace nx::report {

Group::Group(QString field, Band *header, Band *footer) : m_field(std::move(field)), m_header(header), m_footer(footer) {}

QVariant Group::key(const PrintContext &ctx) const
{
    return KeyFunction ? KeyFunction(ctx) : ctx.value(m_field);
}

} // namespace nx::report
