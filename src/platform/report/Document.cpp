#include "platform/report/Document.h"

#include <QStringList>

namespace nx::report {

void Document::append(const Document &other)
{
    m_pages.insert(m_pages.end(), other.m_pages.begin(), other.m_pages.end());
}

QString Document::pageText(int index) const
{
    QStringList lines;
    for (const TextRun *run : page(index).textRuns())
        lines.push_back(run->text);
    return lines.join(QLatin1Char('\n'));
}

} // namespace nx::report
