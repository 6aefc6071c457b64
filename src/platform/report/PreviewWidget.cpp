#include "platform/report/PreviewWidget.h"

#include "platform/report/Fonts.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/PreviewPageView.h"
#include "platform/report/PrinterOutput.h"
#include "platform/rtl/Exception.h"

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>

#include <mutex>

namespace nx::report {

namespace {

// Lower case without accents, so "acao" finds "AÇÃO".
QString folded(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toLower());
    return out;
}

} // namespace

struct PreviewWidget::Job {
    std::mutex mutex;
    std::function<Document()> build;
    Document result;
    QString error;
};

PreviewWidget::PreviewWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(m_toolBar);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PreviewPageView;
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(false);
    layout->addWidget(m_scroll, 1);
    m_statusLabel = new QLabel(this);
    layout->addWidget(m_statusLabel);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

PreviewWidget::~PreviewWidget()
{
    if (m_worker)
        m_worker->wait();
}

void PreviewWidget::buildToolBar()
{
    m_toolBar = new QToolBar(this);
    auto add = [&](const QString &text, const QString &tip, auto slot) {
        QAction *a = m_toolBar->addAction(text, this, slot);
        a->setToolTip(tip);
        return a;
    };
    add(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), [this] { print(); });
    add(QStringLiteral("Salvar"), QStringLiteral("Salvar como PDF"), [this] { saveAsDialog(); });
    m_toolBar->addSeparator();
    add(QStringLiteral("|<"), QStringLiteral("Primeira Página"), [this] { firstPage(); });
    add(QStringLiteral("<"), QStringLiteral("Página Anterior"), [this] { previousPage(); });
    m_pageEdit = new QLineEdit(m_toolBar);
    m_pageEdit->setMaximumWidth(60);
    m_pageEdit->setValidator(nullptr);
    m_toolBar->addWidget(m_pageEdit);
    connect(m_pageEdit, &QLineEdit::returnPressed, this, [this] { setPage(m_pageEdit->text().toInt() - 1); });
    m_pageLabel = new QLabel(m_toolBar);
    m_toolBar->addWidget(m_pageLabel);
    add(QStringLiteral(">"), QStringLiteral("Próxima Página"), [this] { nextPage(); });
    add(QStringLiteral(">|"), QStringLiteral("Última Página"), [this] { lastPage(); });
    m_toolBar->addSeparator();
    add(QStringLiteral("Inteira"), QStringLiteral("Página Inteira"), [this] { zoomWholePage(); });
    add(QStringLiteral("Largura"), QStringLiteral("Largura Total"), [this] { zoomPageWidth(); });
    add(QStringLiteral("100 %"), QStringLiteral("100 %"), [this] { setZoom(1); });
    m_zoomEdit = new QLineEdit(m_toolBar);
    m_zoomEdit->setMaximumWidth(60);
    m_toolBar->addWidget(m_zoomEdit);
    connect(m_zoomEdit, &QLineEdit::returnPressed, this, [this] {
        QString t = m_zoomEdit->text();
        t.remove(QLatin1Char('%'));
        bool ok = false;
        const double percent = t.trimmed().toDouble(&ok);
        setZoom((ok && percent > 0 ? percent : 100) / 100.0);
    });
    m_toolBar->addSeparator();
    m_searchEdit = new QLineEdit(m_toolBar);
    m_searchEdit->setPlaceholderText(QStringLiteral("Pesquisar"));
    m_searchEdit->setMaximumWidth(200);
    m_toolBar->addWidget(m_searchEdit);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, [this] { find(m_searchEdit->text()); });
    add(QStringLiteral("Localizar"), QStringLiteral("Localizar próxima"), [this] { find(m_searchEdit->text()); });
}

void PreviewWidget::generate(std::function<Document()> build)
{
    if (isGenerating())
        return;
    if (m_worker)
        m_worker->wait();
    m_job = std::make_shared<Job>();
    m_job->build = std::move(build);
    std::shared_ptr<Job> job = m_job;
    m_worker.reset(QThread::create([job] {
        Document doc;
        QString error;
        try {
            doc = job->build();
        } catch (const nx::Exception &e) {
            error = e.message();
        } catch (const std::exception &e) {
            error = QString::fromLocal8Bit(e.what());
        }
        std::lock_guard lock(job->mutex);
        job->result = std::move(doc);
        job->error = error;
    }));
    connect(m_worker.get(), &QThread::finished, this, &PreviewWidget::workerFinished, Qt::QueuedConnection);
    m_document = Document();
    m_toolBar->setEnabled(false);
    m_view->setMessage(QStringLiteral("Gerando relatório por favor aguarde"));
    setStatus(QStringLiteral("Gerando relatório por favor aguarde"));
    m_worker->start();
}

bool PreviewWidget::isGenerating() const
{
    return m_worker && m_worker->isRunning();
}

void PreviewWidget::workerFinished()
{
    if (!m_job)
        return;
    Document doc;
    QString error;
    {
        std::lock_guard lock(m_job->mutex);
        doc = std::move(m_job->result);
        error = m_job->error;
    }
    m_job.reset();
    m_toolBar->setEnabled(true);
    if (!error.isEmpty()) {
        m_document = Document();
        m_view->setMessage(QStringLiteral("O relatório gerou o seguinte erro:") + error);
        setStatus(QStringLiteral("O relatório gerou o seguinte erro:") + error);
        emit generationFailed(error);
        return;
    }
    setDocument(std::move(doc));
    emit generated();
}

void PreviewWidget::setDocument(Document document)
{
    m_document = std::move(document);
    m_page = 0;
    m_matches.clear();
    m_match = -1;
    m_searchText.clear();
    m_toolBar->setEnabled(true);
    if (m_document.isEmpty())
        m_view->setMessage(QStringLiteral("O relatório não retornou nenhuma informação com os filtros selecionados."));
    applyZoomMode();
    refresh();
}

void PreviewWidget::setPage(int index)
{
    if (m_document.isEmpty())
        return;
    index = std::clamp(index, 0, pageCount() - 1);
    const bool changed = index != m_page;
    m_page = index;
    refresh();
    if (changed)
        emit pageChanged(index);
}

void PreviewWidget::setZoom(double factor)
{
    m_zoomMode = ZoomMode::Custom;
    m_zoom = std::clamp(factor, 0.1, 8.0);
    refresh();
    emit zoomChanged(m_zoom);
}

void PreviewWidget::zoomWholePage()
{
    m_zoomMode = ZoomMode::WholePage;
    applyZoomMode();
    refresh();
    emit zoomChanged(m_zoom);
}

void PreviewWidget::zoomPageWidth()
{
    m_zoomMode = ZoomMode::PageWidth;
    applyZoomMode();
    refresh();
    emit zoomChanged(m_zoom);
}

void PreviewWidget::applyZoomMode()
{
    if (m_zoomMode == ZoomMode::Custom || m_document.isEmpty())
        return;
    const QSizeF page = m_document.page(m_page).size();
    const double dpi = m_view->screenDpi();
    const QSize room = m_scroll->viewport()->size() - QSize(24, 24);
    const double zw = room.width() / (page.width() / 25.4 * dpi);
    const double zh = room.height() / (page.height() / 25.4 * dpi);
    m_zoom = std::clamp(m_zoomMode == ZoomMode::WholePage ? std::min(zw, zh) : zw, 0.1, 8.0);
}

void PreviewWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_zoomMode != ZoomMode::Custom) {
        applyZoomMode();
        refresh();
    }
}

QRectF PreviewWidget::highlight() const
{
    if (m_match < 0 || m_matches[size_t(m_match)].page != m_page)
        return {};
    return m_matches[size_t(m_match)].rect;
}

void PreviewWidget::refresh()
{
    const bool has = !m_document.isEmpty();
    if (has)
        m_view->setPage(&m_document.page(m_page), m_zoom, highlight());
    m_pageEdit->setText(has ? QString::number(m_page + 1) : QString());
    m_pageLabel->setText(has ? QStringLiteral(" de %1 ").arg(pageCount()) : QString());
    m_zoomEdit->setText(QStringLiteral("%1 %").arg(qRound(m_zoom * 100)));
    if (has)
        setStatus(QStringLiteral("Página %1 de %2").arg(m_page + 1).arg(pageCount()));
}

void PreviewWidget::setStatus(const QString &text)
{
    m_status = text;
    m_statusLabel->setText(text);
}

QString PreviewWidget::statusText() const
{
    return m_status;
}

bool PreviewWidget::find(const QString &text)
{
    const QString needle = folded(text.trimmed());
    if (needle.isEmpty() || m_document.isEmpty())
        return false;
    if (needle != m_searchText) {
        m_searchText = needle;
        m_matches.clear();
        m_match = -1;
        for (int p = 0; p < pageCount(); ++p) {
            for (const TextRun *run : m_document.page(p).textRuns()) {
                const QString hay = folded(run->text);
                for (qsizetype at = hay.indexOf(needle); at >= 0; at = hay.indexOf(needle, at + 1)) {
                    // Offsets of the folded text match the run's: decomposed
                    // marks were the only characters dropped, one per letter.
                    const QString before = run->text.left(at);
                    const QString found = run->text.mid(at, needle.size());
                    const double x = run->baseline.x() + Fonts::width(run->font, before) * run->hScale;
                    const double w = Fonts::width(run->font, found) * run->hScale;
                    const QRectF b = run->bounds();
                    m_matches.push_back({p, QRectF(x, b.top(), w, b.height())});
                }
            }
        }
    }
    if (m_matches.empty()) {
        setStatus(QStringLiteral("Texto não encontrado: ") + text);
        refresh();
        setStatus(QStringLiteral("Texto não encontrado: ") + text);
        return false;
    }
    // The next match after the current one; from the current page when none.
    int next = -1;
    if (m_match >= 0) {
        next = (m_match + 1) % int(m_matches.size());
    } else {
        for (size_t i = 0; i < m_matches.size() && next < 0; ++i)
            if (m_matches[i].page >= m_page)
                next = int(i);
        if (next < 0)
            next = 0;
    }
    m_match = next;
    const Match &m = m_matches[size_t(next)];
    setPage(m.page);
    refresh();
    const double k = m_view->screenDpi() * m_zoom / 25.4;
    m_scroll->ensureVisible(int(10 + m.rect.center().x() * k), int(10 + m.rect.center().y() * k), 50, 50);
    return true;
}

bool PreviewWidget::findNext()
{
    return find(m_searchEdit->text().isEmpty() ? m_searchText : m_searchEdit->text());
}

void PreviewWidget::print()
{
    if (m_document.isEmpty())
        return;
    try {
        PrinterOutput::print(m_document, m_printerName, m_copies);
    } catch (const nx::Exception &e) {
        QMessageBox::warning(this, windowTitle(), e.message());
    }
}

void PreviewWidget::saveAsPdf(const QString &fileName)
{
    QString name = fileName;
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name = name.left(name.lastIndexOf(QLatin1Char('.')) > name.lastIndexOf(QLatin1Char('/')) ? name.lastIndexOf(QLatin1Char('.')) : name.size())
               + QStringLiteral(".pdf");
    PdfOutput::writeFile(m_document, name);
}

void PreviewWidget::saveAsDialog()
{
    if (m_document.isEmpty())
        return;
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("PDF"), m_document.title() + QStringLiteral(".pdf"),
                                                      QStringLiteral("Pdf (*.pdf)"));
    if (name.isEmpty())
        return;
    try {
        saveAsPdf(name);
    } catch (const nx::Exception &e) {
        QMessageBox::warning(this, windowTitle(), e.message());
    }
}

void PreviewWidget::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home: firstPage(); return;
    case Qt::Key_End: lastPage(); return;
    case Qt::Key_PageUp: previousPage(); return;
    case Qt::Key_PageDown: nextPage(); return;
    case Qt::Key_F3: findNext(); return;
    case Qt::Key_F:
        if (ctrl) {
            m_searchEdit->setFocus();
            m_searchEdit->selectAll();
            return;
        }
        break;
    case Qt::Key_P:
        if (ctrl) {
            print();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nx::report
