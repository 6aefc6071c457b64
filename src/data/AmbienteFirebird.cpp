#include "data/AmbienteFirebird.h"

#include "platform/settings/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool gravavel(const QString &pPasta)
{
    QDir().mkpath(pPasta);
    const QFileInfo info(pPasta);
    return info.isDir() && info.isWritable();
}

void definir(const char *pVariavel, const QString &pPasta)
{
    if (qEnvironmentVariableIsSet(pVariavel))
        return;
    QDir().mkpath(pPasta);
    qputenv(pVariavel, QFile::encodeName(pPasta));
}

} // namespace

QString TAmbienteFirebird::Pasta()
{
    const QString base = nx::Paths::BaseFolder();
    const QString naBase = nx::Paths::Join(base, QStringLiteral("firebird/"));
    if (gravavel(naBase))
        return naBase;
    const QString nome =
        QString::fromLatin1(QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return nx::Paths::AsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                               + QStringLiteral("/nolvex/") + nome + QStringLiteral("/firebird"));
}

void TAmbienteFirebird::Preparar()
{
    const QString pasta = Pasta();
    definir("FIREBIRD_LOCK", pasta + QStringLiteral("lock"));
    definir("FIREBIRD_TMP", pasta + QStringLiteral("tmp"));
}
