#include "ReportTestSupport.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PdfOutput.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <stdexcept>

namespace nx::report::test {

namespace {

constexpr double kMmPerPt = 25.4 / 72.0;

QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        throw std::runtime_error(("timeout: " + program).toStdString());
    return p.readAllStandardOutput();
}

} // namespace

QString PdfText::pageText(int page) const
{
    QStringList parts;
    for (const PdfWord &w : words)
        if (w.page == page)
            parts.push_back(w.text);
    return parts.join(QLatin1Char(' '));
}

const PdfWord *PdfText::find(const QString &text, int page) const
{
    for (const PdfWord &w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return &w;
    return nullptr;
}

std::vector<const PdfWord *> PdfText::findAll(const QString &text, int page) const
{
    std::vector<const PdfWord *> out;
    for (const PdfWord &w : words)
        if (w.text == text && (page == 0 || w.page == page))
            out.push_back(&w);
    return out;
}

PdfText readPdf(const QString &fileName)
{
    const QByteArray html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    PdfText out;
    QXmlStreamReader xml(html);
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"page") {
            ++page;
            out.pages.push_back(PdfPage{a.value(QLatin1String("width")).toDouble() * kMmPerPt, a.value(QLatin1String("height")).toDouble() * kMmPerPt});
        } else if (xml.name() == u"word") {
            PdfWord w;
            w.page = page;
            w.xMin = a.value(QLatin1String("xMin")).toDouble() * kMmPerPt;
            w.yMin = a.value(QLatin1String("yMin")).toDouble() * kMmPerPt;
            w.xMax = a.value(QLatin1String("xMax")).toDouble() * kMmPerPt;
            w.yMax = a.value(QLatin1String("yMax")).toDouble() * kMmPerPt;
            w.text = xml.readElementText();
            out.words.push_back(w);
        }
    }
    return out;
}

QStringList decodeImage(const QString &pngFile)
{
    const QString out = QString::fromUtf8(run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), pngFile}));
    QStringList symbols;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        symbols.push_back(line);
    return symbols;
}

QStringList decodeSymbols(const Document &document, double dpi)
{
    QTemporaryDir dir;
    QStringList symbols;
    for (int i = 0; i < document.pageCount(); ++i) {
        const QString file = dir.filePath(QStringLiteral("page%1.png").arg(i + 1));
        PagePainter::render(document.page(i), dpi).save(file);
        symbols += decodeImage(file);
    }
    return symbols;
}

PdfText roundTrip(const Document &document, const QTemporaryDir &dir, const QString &name)
{
    const QString file = dir.filePath(name);
    PdfOutput::writeFile(document, file);
    return readPdf(file);
}

} // namespace nx::report::test
