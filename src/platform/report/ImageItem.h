#pragma once
// A picture on a band: from a file, from bytes (PNG, JPEG, BMP, GIF), or
// from a field of the current record holding such bytes. A file or bytes
// that cannot be read leave the item empty.

#include "platform/report/Canvas.h"
#include "platform/report/ReportItem.h"

#include <QImage>

namespace nx::report {

class ImageItem : public ReportItem {
public:
    explicit ImageItem(const QRectF &geometry);

    QImage image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    // False (and no picture) when the file is missing or unreadable.
    bool loadFile(const QString &fileName);
    bool loadData(const QByteArray &data);
    // Bytes of the picture come from this field of each record.
    void setField(const QString &field) { m_field = field; }

    bool stretch() const { return m_stretch; }
    // Stretched pictures fill the box; others keep their proportions.
    void setStretch(bool on) { m_stretch = on; }
    void setAlignment(HAlign h, VAlign v) { m_h = h, m_v = v; }

    void prepare(PrintContext &ctx) override;
    void draw(Canvas &canvas, const QRectF &rect) override;

private:
    QImage m_image;
    QImage m_printed;
    QString m_field;
    bool m_stretch = false;
    HAlign m_h = HAlign::Center;
    VAlign m_v = VAlign::Center;
};

} // namespace nx::report
