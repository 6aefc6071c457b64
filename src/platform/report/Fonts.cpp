#include "platform/report/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <mutex>

namespace nx::report {

namespace {

// Liberation families ship with the program's dependencies; when the font
// configuration does not list them (a minimal container) they are loaded from
// their Debian folder.
void ensureLiberationFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            return;
        const QDir dir(QStringLiteral("/usr/share/fonts/truetype/liberation2"));
        for (const QString &f : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(dir.filePath(f));
    });
}

// Reference device of 72 dots per inch: a font of N points there is N
// pixels, so a font scaled by kUnitsPerPoint is measured in hundredths of a
// point with full precision.
const QImage &referenceDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(72 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return image;
}

struct CachedMetrics {
    QFontMetricsF metrics;
    FontMetricsMm mm;
};

const CachedMetrics &cached(const QFont &font)
{
    thread_local QHash<QString, std::shared_ptr<CachedMetrics>> cache;
    const QString key = font.key();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return **it;
    QFont big = font;
    big.setPointSizeF(font.pointSizeF() * Fonts::kUnitsPerPoint);
    auto entry = std::make_shared<CachedMetrics>(CachedMetrics{QFontMetricsF(big, &referenceDevice()), {}});
    const double toMm = Fonts::mmPerPoint / Fonts::kUnitsPerPoint;
    entry->mm.ascent = entry->metrics.ascent() * toMm;
    entry->mm.descent = entry->metrics.descent() * toMm;
    entry->mm.size = font.pointSizeF() * Fonts::mmPerPoint;
    cache.insert(key, entry);
    return *entry;
}

} // namespace

QString Fonts::mapFamily(const QString &family)
{
    const QString f = family.trimmed().toLower();
    if (f.isEmpty() || f == u"arial" || f == u"helvetica" || f == u"tahoma" || f == u"verdana"
        || f == u"ms sans serif" || f == u"segoe ui" || f == u"calibri" || f.startsWith(u"arial "))
        return QStringLiteral("Liberation Sans");
    if (f == u"times" || f == u"times new roman" || f == u"times-roman" || f == u"serif")
        return QStringLiteral("Liberation Serif");
    if (f == u"courier" || f == u"courier new" || f == u"lucida console" || f == u"consolas"
        || f == u"monospace" || f == u"fixedsys")
        return QStringLiteral("Liberation Mono");
    if (f.startsWith(u"liberation"))
        return family.trimmed();
    return QStringLiteral("Liberation Sans");
}

QFont Fonts::resolve(const QFont &spec)
{
    ensureLiberationFonts();
    QFont f(mapFamily(spec.family()));
    f.setPointSizeF(spec.pointSizeF() > 0 ? spec.pointSizeF() : 10);
    f.setBold(spec.bold());
    f.setItalic(spec.italic());
    f.setUnderline(spec.underline());
    f.setStrikeOut(spec.strikeOut());
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

QFont Fonts::font(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return resolve(f);
}

double Fonts::width(const QFont &font, QStringView text)
{
    if (text.isEmpty())
        return 0;
    return cached(font).metrics.horizontalAdvance(text.toString()) * mmPerPoint / kUnitsPerPoint;
}

FontMetricsMm Fonts::metrics(const QFont &font)
{
    return cached(font).mm;
}

QFont Fonts::deviceFont(const QFont &font, double deviceDpi)
{
    QFont f = font;
    // pointSize p on a device of D dpi is p * D / 72 user units; the unit is
    // a hundredth of a point, so p = size * 100 * 72 / D.
    f.setPointSizeF(font.pointSizeF() * kUnitsPerPoint * 72.0 / deviceDpi);
    return f;
}

} // namespace nx::report
