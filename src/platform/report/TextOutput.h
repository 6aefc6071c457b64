#pragma once
// Plain text of prepared reports: each text run is placed on a character grid
// by its position on the page, so columns stay aligned; pages are separated
// by a form feed.

#include "platform/report/Document.h"

namespace nx::report {

class TextOutput {
public:
    // charWidthMm: the page width one character takes (2.54 mm = 10 per inch).
    static QString toText(const Document &document, double charWidthMm = 2.0);
    static QString pageToText(const Page &page, double charWidthMm = 2.0);
    static void writeFile(const Document &document, const QString &fileName, double charWidthMm = 2.0);
};

} // namespace nx::report
