#include "platform/report/PreviewPageView.h"

#include "platform/report/Page.h"
#include "platform/report/PagePainter.h"

#include <QPainter>

namespace nx::report {

PreviewPageView::PreviewPageView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
}

double PreviewPageView::screenDpi() const
{
    return logicalDpiX();
}

void PreviewPageView::setPage(const Page *page, double zoom, const QRectF &highlight)
{
    m_page = page;
    m_zoom = zoom;
    m_highlight = highlight;
    if (page)
        m_message.clear();
    const QSize s = sizeHint();
    resize(s);
    update();
}

void PreviewPageView::setMessage(const QString &message)
{
    m_message = message;
    m_page = nullptr;
    update();
}

QSize PreviewPageView::sizeHint() const
{
    if (!m_page)
        return {400, 300};
    const double dpi = screenDpi() * m_zoom;
    return QSize(qRound(m_page->size().width() / 25.4 * dpi) + 20, qRound(m_page->size().height() / 25.4 * dpi) + 20);
}

void PreviewPageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_page) {
        p.setPen(Qt::white);
        QFont f = font();
        f.setPointSize(16);
        p.setFont(f);
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, m_message);
        return;
    }
    const double dpi = screenDpi() * m_zoom;
    const QRectF paper(10, 10, m_page->size().width() / 25.4 * dpi, m_page->size().height() / 25.4 * dpi);
    p.fillRect(paper, Qt::white);
    p.translate(paper.topLeft());
    PagePainter::paint(p, *m_page, dpi);
    if (!m_highlight.isEmpty()) {
        const double k = dpi / 25.4;
        const QRectF r(m_highlight.x() * k, m_highlight.y() * k, m_highlight.width() * k, m_highlight.height() * k);
        p.fillRect(r.adjusted(-1, -1, 1, 1), QColor(255, 200, 0, 110));
    }
}

} // namespace nx::report
