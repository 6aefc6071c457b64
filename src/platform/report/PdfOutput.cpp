#include "platform/report/PdfOutput.h"

#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace nx::report {

namespace {

QPageSize pageSizeOf(const Page &page)
{
    return QPageSize(page.size(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QString xmlEscaped(const QString &s)
{
    return s.toHtmlEscaped();
}

QByteArray xmpMetadata(const Document &doc)
{
    QString xmp = QStringLiteral(
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>"
        "<pdf:Keywords>%2</pdf:Keywords></rdf:Description></rdf:RDF></x:xmpmeta>"
        "<?xpacket end=\"w\"?>");
    return xmp.arg(xmlEscaped(doc.title()), xmlEscaped(doc.keywords())).toUtf8();
}

} // namespace

void PdfOutput::write(const Document &document, QIODevice *device)
{
    if (!device)
        throw ReportError(QStringLiteral("Stream not initialized"));
    if (document.isEmpty())
        throw ReportError(QStringLiteral("O relatório não tem páginas"));
    QPdfWriter writer(device);
    writer.setResolution(kResolution);
    writer.setTitle(document.title());
    writer.setCreator(document.creator().isEmpty() ? QStringLiteral("Nolvex") : document.creator());
    if (!document.keywords().isEmpty())
        writer.setDocumentXmpMetadata(xmpMetadata(document));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setPageSize(pageSizeOf(document.page(0)));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("Não foi possível gerar o PDF"));
    for (int i = 0; i < document.pageCount(); ++i) {
        const Page &page = document.page(i);
        if (i > 0) {
            writer.setPageSize(pageSizeOf(page));
            writer.newPage();
        }
        PagePainter::paint(painter, page, kResolution);
    }
    painter.end();
}

void PdfOutput::writeFile(const Document &document, const QString &fileName)
{
    if (fileName.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Erro ao gerar PDF. Arquivo não informado"));
    const QFileInfo info(fileName);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        throw ReportError(QStringLiteral("Erro ao gerar PDF. Diretório: %1 não pode ser criado").arg(folder));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.errorString()));
    write(document, &file);
    file.close();
}

} // namespace nx::report
