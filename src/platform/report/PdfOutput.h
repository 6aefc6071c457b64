#pragma once
// PDF files of prepared reports, with the fonts embedded.

#include "platform/report/Document.h"

class QIODevice;

namespace nx::report {

class PdfOutput {
public:
    // Writes the document into the device (left open). Raises ReportError
    // when the document has no pages or the device cannot be written.
    static void write(const Document &document, QIODevice *device);
    // Writes the file, creating its folder when missing.
    static void writeFile(const Document &document, const QString &fileName);

    // Resolution of the PDF painter: positions are exact to 1/1200 inch.
    static constexpr int kResolution = 1200;
};

} // namespace nx::report
