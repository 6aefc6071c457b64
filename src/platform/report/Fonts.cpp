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

// Reference device of 72 dots per inch, where a font of N points is N pixels.
// Every font is measured there at one size (kMeasurePixels) and scaled: the
// outlines are not hinted, so advances scale linearly, and at this size the
// font engine still caches its glyphs (it stops above 64 pixels).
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

constexpr double kMeasurePixels = 48;

struct CachedMetrics {
    QFontMetricsF metrics;
    FontMetricsMm mm;
    double toMm = 0; // millimetres per measured pixel
    QHash<QString, double> widths; // text already measured, in millimetres
};

// What tells fonts apart for measuring; cheaper to compare than QFont::key().
struct FontId {
    QString family;
    double size;
    int flags;
    bool operator==(const FontId &o) const { return size == o.size && flags == o.flags && family == o.family; }
};

size_t qHash(const FontId &id, size_t seed = 0)
{
    return ::qHash(id.family, seed) ^ ::qHash(id.size) ^ size_t(id.flags);
}

FontId idOf(const QFont &font)
{
    const int flags = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.weight() << 4);
    return FontId{font.family(), font.pointSizeF(), flags};
}

CachedMetrics &cached(const QFont &font)
{
    thread_local QHash<FontId, std::shared_ptr<CachedMetrics>> cache;
    thread_local FontId lastId{QString(), -1, 0};
    thread_local CachedMetrics *last = nullptr;
    const FontId id = idOf(font);
    if (last && id == lastId)
        return *last;
    auto it = cache.constFind(id);
    if (it == cache.constEnd()) {
        QFont measured = font;
        measured.setPointSizeF(kMeasurePixels);
        auto entry = std::make_shared<CachedMetrics>(CachedMetrics{QFontMetricsF(measured, &referenceDevice()), {}, 0, {}});
        entry->toMm = font.pointSizeF() / kMeasurePixels * Fonts::mmPerPoint;
        entry->mm.ascent = entry->metrics.ascent() * entry->toMm;
        entry->mm.descent = entry->metrics.descent() * entry->toMm;
        entry->mm.size = font.pointSizeF() * Fonts::mmPerPoint;
        it = cache.insert(id, entry);
    }
    lastId = id;
    last = it->get();
    return *last;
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
    CachedMetrics &m = cached(font);
    const QString key = text.toString();
    if (const auto it = m.widths.constFind(key); it != m.widths.constEnd())
        return *it;
    const double w = m.metrics.horizontalAdvance(key) * m.toMm;
    if (m.widths.size() > 50000)
        m.widths.clear();
    m.widths.insert(key, w);
    return w;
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
