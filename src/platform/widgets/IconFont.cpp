#include "platform/widgets/IconFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace nx::widgets {

QString IconFont::family()
{
    static QString name = [] {
        const QStringList candidates = {
            QStringLiteral(":/resources/fonts/forkawesome-webfont.ttf"),
            QStringLiteral("/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf"),
            QStringLiteral("/usr/share/fonts-fork-awesome/fonts/forkawesome-webfont.ttf"),
        };
        for (const QString &path : candidates) {
            if (!QFile::exists(path))
                continue;
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                return families.first();
        }
        return QString();
    }();
    return name;
}

QFont IconFont::font(int pointSize)
{
    QFont f(family());
    f.setPointSize(pointSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

uint IconFont::glyphCode(uint originalCodePoint)
{
    // Code points the screens use whose glyph moved or does not exist in
    // the older font; the rest share their code point.
    static const QHash<uint, uint> moved = {
        {0xF643, 0xF200}, // customer analysis: pie chart
        {0xF4B2, 0xF03A}, // list of values: list
        {0xF0C5, 0xF0C5}, // copy
        {0xF073, 0xF073}, // calendar
        {0xF095, 0xF095}, // telephone
    };
    return moved.value(originalCodePoint, originalCodePoint);
}

QString IconFont::glyph(uint originalCodePoint)
{
    const char32_t code = glyphCode(originalCodePoint);
    return QString::fromUcs4(&code, 1);
}

QIcon IconFont::icon(uint originalCodePoint, const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont f = font();
    f.setPixelSize(size - 2);
    painter.setFont(f);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph(originalCodePoint));
    return QIcon(pixmap);
}

} // namespace nx::widgets
