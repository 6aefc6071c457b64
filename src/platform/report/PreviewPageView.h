#pragma once
// The page area of the preview: paints one page of a document at a zoom,
// with the current search match marked.

#include <QWidget>

namespace nx::report {

class Page;

class PreviewPageView : public QWidget {
    Q_OBJECT

public:
    explicit PreviewPageView(QWidget *parent = nullptr);

    void setPage(const Page *page, double zoom, const QRectF &highlight);
    // Screen resolution the zoom multiplies.
    double screenDpi() const;
    QSize sizeHint() const override;
    // A message shown instead of a page (generation, errors).
    void setMessage(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Page *m_page = nullptr;
    double m_zoom = 1;
    QRectF m_highlight;
    QString m_message;
};

} // namespace nx::report
