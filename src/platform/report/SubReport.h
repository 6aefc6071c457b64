#pragma once
// Detail records of a master record: printed after the band it belongs to,
// once per print of that band, with its own title (printed first), column
// header (repeated on the pages it continues on), groups, detail and summary
// bands. A master link keeps only the records whose detail field equals the
// master's field.

#include "platform/report/BandContainer.h"

#include <functional>

namespace nx::report {

class PrintContext;

class SubReport : public BandContainer {
public:
    SubReport();
    ~SubReport() override;

    // Only records whose detailField equals the master's masterField print.
    void setMasterLink(const QString &detailField, const QString &masterField);
    QString detailField() const { return m_detailField; }
    QString masterField() const { return m_masterField; }

    // Prints the title and summary bands even without records.
    bool printWhenEmpty() const { return m_printWhenEmpty; }
    void setPrintWhenEmpty(bool on) { m_printWhenEmpty = on; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    // Before each print, with the master record current: may position or
    // filter the source, or set print to false.
    std::function<void(SubReport &sub, PrintContext &ctx, bool &print)> OnBeforePrint;

private:
    QString m_detailField;
    QString m_masterField;
    bool m_printWhenEmpty = false;
    bool m_visible = true;
};

} // namespace nx::report
