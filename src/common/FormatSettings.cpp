#include "common/FormatSettings.h"

#include <QReadWriteLock>

namespace {

QReadWriteLock g_lock;

TFormatSettings &settings()
{
    static TFormatSettings s;
    return s;
}

} // namespace

TFormatSettings TFormatSettingsGlobal::Get()
{
    QReadLocker lock(&g_lock);
    return settings();
}

void TFormatSettingsGlobal::Set(const TFormatSettings &pSettings)
{
    QWriteLocker lock(&g_lock);
    settings() = pSettings;
}

void TFormatSettingsGlobal::SetShortDateFormat(const QString &pFormat)
{
    QWriteLocker lock(&g_lock);
    settings().ShortDateFormat = pFormat;
}
