#pragma once
// Helpers of the report tests: words of a PDF with their boxes (poppler's
// pdftotext -bbox), symbols decoded from page images (zbarimg), temporary
// folders.

#include "platform/report/Document.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace nx::report::test {

struct PdfWord {
    int page = 0; // from 1
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // millimetres from the top-left corner
};

struct PdfPage {
    double width = 0, height = 0; // millimetres
};

struct PdfText {
    std::vector<PdfPage> pages;
    std::vector<PdfWord> words;

    // Words of a page joined by blanks, in pdftotext's order.
    QString pageText(int page) const;
    // First word equal to text (on the page, when given).
    const PdfWord *find(const QString &text, int page = 0) const;
    std::vector<const PdfWord *> findAll(const QString &text, int page = 0) const;
};

// Runs pdftotext -bbox on the file.
PdfText readPdf(const QString &fileName);

// Renders every page to PNG at the resolution and decodes all symbols with
// zbarimg; returns "TYPE:data" entries.
QStringList decodeSymbols(const Document &document, double dpi = 300);
QStringList decodeImage(const QString &pngFile);

// Writes the document to a PDF in the folder and reads it back.
PdfText roundTrip(const Document &document, const QTemporaryDir &dir, const QString &name = QStringLiteral("out.pdf"));

} // namespace nx::report::test
