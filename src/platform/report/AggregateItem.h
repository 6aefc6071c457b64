#pragma once
// A total (Aggregate) printed with a display mask: the running value, or the
// value at the end of its page, group or report.

#include "platform/report/TextItem.h"

namespace nx::report {

class Aggregate;

class AggregateItem : public TextItem {
public:
    AggregateItem(const QRectF &geometry, Aggregate *aggregate, const QString &displayFormat = {});

    Aggregate *aggregate() const { return m_aggregate; }
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &mask) { m_displayFormat = mask; }
    // Prints the value the total reaches at the end of its scope (known
    // from the first pass), e.g. a group total in the group header.
    bool finalValue() const { return m_final; }
    void setFinalValue(bool on) { m_final = on; }

protected:
    QString content(PrintContext &ctx) const override;

private:
    Aggregate *m_aggregate;
    QString m_displayFormat;
    bool m_final = false;
};

} // namespace nx::report
