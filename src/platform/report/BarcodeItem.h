#pragma once
// A barcode or QR code on a band, of fixed data or of a field of the current
// record. Data the encoder rejects raise ReportError when the band prints.

#include "platform/report/Barcode.h"
#include "platform/report/ReportItem.h"

#include <functional>

namespace nx::report {

class BarcodeItem : public ReportItem {
public:
    BarcodeItem(const QRectF &geometry, BarcodeType type, const QString &data = {});

    BarcodeType type() const { return m_type; }
    QString data() const { return m_data; }
    void setData(const QString &d) { m_data = d; }
    void setField(const QString &field) { m_field = field; }
    BarcodeOptions options() const { return m_options; }
    void setOptions(const BarcodeOptions &o) { m_options = o; }
    QString resolvedData() const { return m_resolved; }

    // Called with the data about to print; may change it.
    std::function<void(BarcodeItem &item, QString &data, PrintContext &ctx)> OnGetText;

    void prepare(PrintContext &ctx) override;
    void draw(Canvas &canvas, const QRectF &rect) override;

private:
    BarcodeType m_type;
    QString m_data;
    QString m_field;
    QString m_resolved;
    BarcodeOptions m_options;
};

} // namespace nx::report
