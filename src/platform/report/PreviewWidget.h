#pragma once
// On-screen preview of a report: page navigation, zoom, text search, print
// and save as PDF. The pages are built in a worker thread (generate) and
// painted here, on the main thread, from the prepared Document.

#include "platform/report/Document.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QScrollArea;
class QThread;
class QToolBar;
class QAction;

namespace nx::report {

class PreviewPageView;

class PreviewWidget : public QWidget {
    Q_OBJECT

public:
    enum class ZoomMode { Custom, WholePage, PageWidth };

    explicit PreviewWidget(QWidget *parent = nullptr);
    ~PreviewWidget() override;

    // Builds the pages in a worker thread; the widget shows a waiting text
    // until generated() or generationFailed() is emitted. The function must
    // not touch widgets.
    void generate(std::function<Document()> build);
    bool isGenerating() const;
    void setDocument(Document document);
    const Document &document() const { return m_document; }

    int pageCount() const { return m_document.pageCount(); }
    int currentPage() const { return m_page; } // from 0
    void setPage(int index);
    void firstPage() { setPage(0); }
    void previousPage() { setPage(m_page - 1); }
    void nextPage() { setPage(m_page + 1); }
    void lastPage() { setPage(pageCount() - 1); }

    double zoom() const { return m_zoom; }
    ZoomMode zoomMode() const { return m_zoomMode; }
    void setZoom(double factor);
    void zoomWholePage();
    void zoomPageWidth();

    // Finds the next occurrence of the text (case and accents ignored) after
    // the current one, going on from the first page after the last; false
    // when the text is nowhere.
    bool find(const QString &text);
    bool findNext();
    // Match shown, in page millimetres; empty when none.
    QRectF highlight() const;

    QString statusText() const;
    void setPrinterName(const QString &name) { m_printerName = name; }
    void setCopies(int copies) { m_copies = copies; }
    void print();
    void saveAsPdf(const QString &fileName);

    // Widgets of the tool bar, for tests and for screens that place them.
    QLineEdit *pageEdit() const { return m_pageEdit; }
    QLineEdit *zoomEdit() const { return m_zoomEdit; }
    QLineEdit *searchEdit() const { return m_searchEdit; }
    PreviewPageView *pageView() const { return m_view; }

signals:
    void generated();
    void generationFailed(const QString &message);
    void pageChanged(int index);
    void zoomChanged(double factor);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildToolBar();
    void workerFinished();
    void refresh();
    void applyZoomMode();
    void saveAsDialog();
    void setStatus(const QString &text);

    struct Match {
        int page;
        QRectF rect;
    };

    Document m_document;
    int m_page = 0;
    double m_zoom = 1;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    QString m_printerName;
    int m_copies = 1;
    QString m_status;

    QString m_searchText;
    std::vector<Match> m_matches;
    int m_match = -1;

    struct Job;
    std::shared_ptr<Job> m_job;
    std::unique_ptr<QThread> m_worker;

    QToolBar *m_toolBar = nullptr;
    QLineEdit *m_pageEdit = nullptr;
    QLineEdit *m_zoomEdit = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QScrollArea *m_scroll = nullptr;
    PreviewPageView *m_view = nullptr;
};

} // namespace nx::report
