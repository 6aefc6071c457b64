#include "platform/report/ImageOutput.h"

#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFileInfo>

namespace nx::report {

QStringList ImageOutput::writeFiles(const Document &document, const QString &base, const QString &format, double dpi,
                                    int quality)
{
    const QString fmt = format.toLower() == u"jpg" ? QStringLiteral("jpeg") : format.toLower();
    QDir().mkpath(QFileInfo(base).absolutePath());
    QStringList files;
    for (int i = 0; i < document.pageCount(); ++i) {
        const QString name = base + QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')) + QLatin1Char('.') + fmt;
        const QImage img = PagePainter::render(document.page(i), dpi);
        if (!img.save(name, fmt.toLatin1().constData(), quality))
            throw ReportError(QStringLiteral("Não foi possível gravar a imagem %1").arg(name));
        files.push_back(name);
    }
    return files;
}

} // namespace nx::report
