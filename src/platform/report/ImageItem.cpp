#include "platform/report/ImageItem.h"

#include "platform/report/PrintContext.h"

#include <QFile>

namespace nx::report {

ImageItem::ImageItem(const QRectF &geometry) : ReportItem(geometry) {}

bool ImageItem::loadFile(const QString &fileName)
{
    m_image = QImage();
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return false;
    return m_image.load(fileName);
}

bool ImageItem::loadData(const QByteArray &data)
{
    m_image = QImage();
    return !data.isEmpty() && m_image.loadFromData(data);
}

void ImageItem::prepare(PrintContext &ctx)
{
    m_printed = m_image;
    if (m_field.isEmpty())
        return;
    QImage img;
    const QVariant v = ctx.value(m_field);
    if (v.canConvert<QByteArray>())
        img.loadFromData(v.toByteArray());
    m_printed = img;
}

void ImageItem::draw(Canvas &canvas, const QRectF &rect)
{
    canvas.image(rect, m_printed, m_h, m_v, m_stretch);
}

} // namespace nx::report
