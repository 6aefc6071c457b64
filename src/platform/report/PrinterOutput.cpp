#include "platform/report/PrinterOutput.h"

#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace nx::report {

namespace {

void setPage(QPrinter &printer, const Page &page)
{
    const QSizeF s = page.size();
    const bool landscape = s.width() > s.height();
    const QSizeF portrait = landscape ? s.transposed() : s;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageSize(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
}

} // namespace

void PrinterOutput::print(const Document &document, const QString &printerName, int copies)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString name = printerName.trimmed();
    if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull())
        printer.setPrinterName(name);
    if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty())
        throw ReportError(QStringLiteral("Nenhuma impressora disponível para imprimir \"%1\"").arg(document.title()));
    printer.setCopyCount(std::max(1, copies));
    printer.setDuplex(QPrinter::DuplexNone);
    print(document, printer);
}

void PrinterOutput::print(const Document &document, QPrinter &printer)
{
    if (document.isEmpty())
        return;
    printer.setDocName(document.title());
    printer.setFullPage(true);
    setPage(printer, document.page(0));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Não foi possível abrir a impressora %1").arg(printer.printerName()));
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0) {
            setPage(printer, document.page(i));
            printer.newPage();
        }
        PagePainter::paint(painter, document.page(i), printer.resolution());
    }
    painter.end();
}

} // namespace nx::report
