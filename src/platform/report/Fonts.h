#pragma once
// Fonts of the reports. Layouts name the families the original forms used
// (Arial, Times New Roman, Courier New, ...); they are printed with the
// metric-compatible Liberation families, so text takes the same room, and
// embedded in PDF files. Font sizes are printer points; every measure
// returned here is in millimetres and does not depend on any screen or
// printer resolution, so pages can be laid out in a worker thread.

#include <QFont>
#include <QString>
#include <QStringView>

namespace nx::report {

struct FontMetricsMm {
    double ascent = 0;
    double descent = 0;
    double size = 0; // the point size in millimetres
};

class Fonts {
public:
    // The family a layout's family name prints with.
    static QString mapFamily(const QString &family);
    // A font as printed: family mapped, hinting off (device-independent
    // advances), point size kept.
    static QFont resolve(const QFont &spec);
    static QFont font(const QString &family, double pointSize, bool bold = false, bool italic = false);

    // Measures of a resolved font, in millimetres.
    static double width(const QFont &font, QStringView text);
    static FontMetricsMm metrics(const QFont &font);

    // The font to hand a painter whose user unit is kUnitsPerPoint-th of a
    // point on a device of the given resolution, so that glyphs have exactly
    // the measured size.
    static QFont deviceFont(const QFont &font, double deviceDpi);
    static constexpr double kUnitsPerPoint = 100;

    static constexpr double mmPerPoint = 25.4 / 72.0;
};

} // namespace nx::report
