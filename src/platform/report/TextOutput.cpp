#include "platform/report/TextOutput.h"

#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace nx::report {

QString TextOutput::pageToText(const Page &page, double charWidthMm)
{
    const std::vector<const TextRun *> runs = page.textRuns();
    QStringList out;
    double lastBaseline = -1;
    double lastHeight = 0;
    QString row;
    for (const TextRun *run : runs) {
        const double y = run->baseline.y();
        const double h = run->ascent + run->descent;
        if (lastBaseline >= 0 && std::abs(y - lastBaseline) > std::max(0.5, 0.4 * std::min(h, lastHeight))) {
            out.push_back(row);
            row.clear();
            // A gap of several lines keeps one blank line.
            if (y - lastBaseline > 2.2 * std::max(h, lastHeight))
                out.push_back(QString());
        }
        if (row.isEmpty() || std::abs(y - lastBaseline) > 1e-9)
            lastBaseline = y, lastHeight = h;
        int col = int(std::lround(run->baseline.x() / charWidthMm));
        if (!row.isEmpty())
            col = std::max(col, int(row.size()) + (row.endsWith(QLatin1Char(' ')) ? 0 : 1));
        if (row.size() < col)
            row += QString(col - row.size(), QLatin1Char(' '));
        row += run->text;
    }
    if (!runs.empty())
        out.push_back(row);
    // Left margin common to every line is dropped.
    qsizetype indent = -1;
    for (const QString &l : out) {
        if (l.trimmed().isEmpty())
            continue;
        qsizetype lead = 0;
        while (lead < l.size() && l[lead] == QLatin1Char(' '))
            ++lead;
        indent = indent < 0 ? lead : std::min(indent, lead);
    }
    for (QString &l : out)
        l = l.mid(std::max<qsizetype>(0, indent));
    return out.join(QLatin1Char('\n'));
}

QString TextOutput::toText(const Document &document, double charWidthMm)
{
    QStringList pages;
    for (const Page &p : document.pages())
        pages.push_back(pageToText(p, charWidthMm));
    return pages.join(QStringLiteral("\n\f"));
}

void TextOutput::writeFile(const Document &document, const QString &fileName, double charWidthMm)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, f.errorString()));
    f.write(toText(document, charWidthMm).toUtf8());
}

} // namespace nx::report
