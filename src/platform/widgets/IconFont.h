#pragma once
// The glyph font of links and buttons. Screens name glyphs by the code
// points of the icon font the original shipped; we draw them with Fork
// Awesome (Debian's fonts-fork-awesome), mapping each code point to the
// nearest glyph of that font.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

namespace nx::widgets {

class IconFont {
public:
    // Registers the font file on first use; the family name, empty when the
    // font is not installed.
    static QString family();
    static QFont font(int pointSize = 10);
    // The Fork Awesome code point of an original code point (itself when the
    // two fonts agree).
    static uint glyphCode(uint originalCodePoint);
    static QString glyph(uint originalCodePoint);
    // A glyph painted into an icon.
    static QIcon icon(uint originalCodePoint, const QColor &color, int size = 16);
};

} // namespace nx::widgets
