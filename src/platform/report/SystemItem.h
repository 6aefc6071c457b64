#pragma once
// Values the engine knows: page number and count, print date and time, the
// report title, the record number.

#include "platform/report/TextItem.h"

namespace nx::report {

enum class SystemValue { PageNumber, PageCount, PageOfPages, Date, Time, DateTime, Title, RecordNumber };

class SystemItem : public TextItem {
public:
    // format: for PageOfPages a text with %1 (page) and %2 (count), e.g.
    // "Folha %1/%2"; for dates a date mask; otherwise a text with %1.
    SystemItem(const QRectF &geometry, SystemValue value, const QString &format = {});

    SystemValue value() const { return m_value; }
    QString format() const { return m_format; }
    void setFormat(const QString &f) { m_format = f; }

protected:
    QString content(PrintContext &ctx) const override;

private:
    SystemValue m_value;
    QString m_format;
};

} // namespace nx::report
