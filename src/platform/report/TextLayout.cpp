#include "platform/report/TextLayout.h"

#include "platform/report/Fonts.h"

#include <QRegularExpression>

namespace nx::report {

QStringList TextLayout::splitLines(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

namespace {

// Appends the pieces of a word too wide for the line, cut between characters.
void cutWord(const QString &word, const QFont &font, double width, QStringList &out, QString &rest)
{
    QString piece;
    for (const QChar c : word) {
        const QString next = piece + c;
        if (!piece.isEmpty() && Fonts::width(font, next) > width) {
            out.push_back(piece);
            piece = c;
        } else {
            piece = next;
        }
    }
    rest = piece;
}

} // namespace

QStringList TextLayout::wrap(const QString &text, const QFont &font, double maxWidth, double indent)
{
    QStringList lines;
    const double space = Fonts::width(font, u" ");
    bool first = true;
    for (const QString &paragraph : splitLines(text)) {
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString line;
        double lineWidth = 0;
        bool lineStarted = false;
        auto avail = [&] { return maxWidth - (first ? indent : 0); };
        auto flush = [&] {
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
            lineStarted = false;
            first = false;
        };
        for (const QString &word : words) {
            const double w = Fonts::width(font, word);
            if (!lineStarted) {
                if (w > avail() && word.size() > 1) {
                    QString rest;
                    QStringList pieces;
                    cutWord(word, font, avail(), pieces, rest);
                    for (const QString &p : pieces) {
                        line = p;
                        flush();
                    }
                    line = rest;
                    lineWidth = Fonts::width(font, rest);
                } else {
                    line = word;
                    lineWidth = w;
                }
                lineStarted = true;
                continue;
            }
            if (lineWidth + space + w <= avail() + 1e-9) {
                line += QLatin1Char(' ') + word;
                lineWidth += space + w;
                continue;
            }
            // Trailing blanks of the line are dropped at a wrap.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            flush();
            if (w > avail() && word.size() > 1) {
                QString rest;
                QStringList pieces;
                cutWord(word, font, avail(), pieces, rest);
                for (const QString &p : pieces) {
                    line = p;
                    flush();
                }
                line = rest;
                lineWidth = Fonts::width(font, rest);
            } else {
                line = word;
                lineWidth = w;
            }
            lineStarted = true;
        }
        flush();
    }
    return lines;
}

double TextLayout::maxLineWidth(const QString &text, const QFont &font)
{
    double w = 0;
    for (const QString &line : splitLines(text))
        w = std::max(w, Fonts::width(font, line));
    return w;
}

} // namespace nx::report
