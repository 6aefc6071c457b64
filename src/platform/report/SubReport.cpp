#include "platform/report/SubReport.h"

namespace nx::report {

SubReport::SubReport() = default;
SubReport::~SubReport() = default;

void SubReport::setMasterLink(const QString &detailField, const QString &masterField)
{
    m_detailField = detailField;
    m_masterField = masterField;
}

} // namespace nx::report
