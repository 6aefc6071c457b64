#pragma once
// Line breaking of report text: explicit breaks (CR LF, LF or CR) start a new
// line, words wrap at blanks, and a word longer than the line is cut between
// characters. Widths in millimetres.

#include <QFont>
#include <QString>
#include <QStringList>

namespace nx::report {

class TextLayout {
public:
    // The text's explicit lines, without wrapping.
    static QStringList splitLines(const QString &text);
    // Lines of the text wrapped to maxWidth; the first line is narrower by
    // indent.
    static QStringList wrap(const QString &text, const QFont &font, double maxWidth, double indent = 0);
    // Width of the widest explicit line.
    static double maxLineWidth(const QString &text, const QFont &font);
};

} // namespace nx::report
