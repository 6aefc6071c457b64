#include "platform/report/Band.h"

#include "platform/report/SubReport.h"

namespace nx::report {

Band::Band(BandType type, double height) : m_type(type), m_height(height) {}

Band::~Band() = default;

SubReport *Band::addSubReport()
{
    m_subReports.push_back(std::make_unique<SubReport>());
    return m_subReports.back().get();
}

} // namespace nx::report
