#pragma once
// Page images of prepared reports: one file per page.

#include "platform/report/Document.h"

#include <QStringList>

namespace nx::report {

class ImageOutput {
public:
    // Writes base + the page number in three digits + "." + format for every
    // page (format "png" or "jpeg"/"jpg"); returns the file names. base is a
    // path without extension, e.g. /tmp/boleto gives /tmp/boleto001.png.
    static QStringList writeFiles(const Document &document, const QString &base, const QString &format = QStringLiteral("png"),
                                  double dpi = 150, int quality = 100);
};

} // namespace nx::report
