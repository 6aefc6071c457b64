#include "platform/report/BandContainer.h"

namespace nx::report {

BandContainer::BandContainer() = default;
BandContainer::~BandContainer() = default;

Band *BandContainer::addBand(BandType type, double height)
{
    m_bands.push_back(std::make_unique<Band>(type, height));
    return m_bands.back().get();
}

std::vector<Band *> BandContainer::bands(BandType type) const
{
    std::vector<Band *> out;
    for (const auto &b : m_bands)
        if (b->type() == type)
            out.push_back(b.get());
    return out;
}

Group *BandContainer::addGroup(const QString &field, double headerHeight, double footerHeight)
{
    Band *header = addBand(BandType::GroupHeader, headerHeight);
    Band *footer = addBand(BandType::GroupFooter, footerHeight);
    m_groups.push_back(std::make_unique<Group>(field, header, footer));
    header->m_group = m_groups.back().get();
    footer->m_group = m_groups.back().get();
    return m_groups.back().get();
}

void BandContainer::setSource(RecordSource *source)
{
    m_ownedSource.reset();
    m_source = source;
}

void BandContainer::setSource(std::unique_ptr<RecordSource> source)
{
    m_ownedSource = std::move(source);
    m_source = m_ownedSource.get();
}

} // namespace nx::report
