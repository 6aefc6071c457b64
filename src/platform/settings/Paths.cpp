#include "platform/settings/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace nx {

namespace {

QMutex g_mutex;
QString g_baseOverride;
QString g_programOverride;

QString programFolderDefault()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

} // namespace

QString Paths::AsFolder(const QString &folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString Paths::Join(const QString &folder, const QString &name)
{
    QString n = QDir::fromNativeSeparators(name);
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    return AsFolder(folder) + n;
}

QString Paths::ProgramFolder()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_programOverride.isEmpty())
            return g_programOverride;
    }
    return AsFolder(programFolderDefault());
}

QString Paths::BaseFolder()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_baseOverride.isEmpty())
            return g_baseOverride;
    }
    const QString home = qEnvironmentVariable("NOLVEX_HOME").trimmed();
    if (!home.isEmpty())
        return AsFolder(home);
    return ProgramFolder();
}

void Paths::SetBaseFolder(const QString &folder)
{
    QMutexLocker lock(&g_mutex);
    g_baseOverride = folder.isEmpty() ? QString() : AsFolder(folder);
}

void Paths::SetProgramFolder(const QString &folder)
{
    QMutexLocker lock(&g_mutex);
    g_programOverride = folder.isEmpty() ? QString() : AsFolder(folder);
}

QString Paths::MainConfigFile() { return BaseFolder() + QStringLiteral("Nolvex.ini"); }
QString Paths::InstallSettingsFile() { return BaseFolder() + QStringLiteral("nolvex-install.ini"); }
QString Paths::SearchIniFile() { return BaseFolder() + QStringLiteral("PESQUISA.INI"); }
QString Paths::ErrorLogFile() { return BaseFolder() + QStringLiteral("nolvex.log"); }
QString Paths::TerminalIniFile() { return BaseFolder() + QStringLiteral("TERMINAL.INI"); }
QString Paths::DadosPafIniFile() { return BaseFolder() + QStringLiteral("DadosPAF.ini"); }
QString Paths::ProxyIniFile() { return BaseFolder() + QStringLiteral("proxyConfig.ini"); }
QString Paths::ThemeIniFile() { return BaseFolder() + QStringLiteral("Tema.ini"); }
QString Paths::CredentialsFile() { return BaseFolder() + QStringLiteral("prefer.dat"); }
QString Paths::MachineConfigSentFile() { return BaseFolder() + QStringLiteral("envio_config_maquina.conf"); }
QString Paths::LogsFolder() { return BaseFolder() + QStringLiteral("logs/"); }
QString Paths::SefazIniFile() { return ProgramFolder() + QStringLiteral("schemas/configSefaz.ini"); }

} // namespace nx
