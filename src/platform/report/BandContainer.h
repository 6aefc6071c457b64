#pragma once
// Bands, groups and data source shared by a report and its sub-reports.

#include "platform/report/Band.h"
#include "platform/report/Group.h"
#include "platform/report/RecordSource.h"

#include <memory>
#include <vector>

namespace nx::report {

class BandContainer {
public:
    BandContainer();
    virtual ~BandContainer();
    BandContainer(const BandContainer &) = delete;
    BandContainer &operator=(const BandContainer &) = delete;

    // Bands print by type; bands of one type print in the order added.
    Band *addBand(BandType type, double height);
    const std::vector<std::unique_ptr<Band>> &bands() const { return m_bands; }
    std::vector<Band *> bands(BandType type) const;

    // Groups nest in the order added (the first is the outermost).
    Group *addGroup(const QString &field, double headerHeight, double footerHeight);
    const std::vector<std::unique_ptr<Group>> &groups() const { return m_groups; }

    // The records the detail bands print; without a source the detail
    // prints once.
    RecordSource *source() const { return m_source; }
    void setSource(RecordSource *source);
    void setSource(std::unique_ptr<RecordSource> source);

private:
    std::vector<std::unique_ptr<Band>> m_bands;
    std::vector<std::unique_ptr<Group>> m_groups;
    RecordSource *m_source = nullptr;
    std::unique_ptr<RecordSource> m_ownedSource;
};

} // namespace nx::report
