#include "ui/touch/Otr_NolvexRemoteUtils.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace {
std::unique_ptr<TOtr_NolvexRemoteUtils> g_instancia;
} // namespace

TOtr_NolvexRemoteUtils::TOtr_NolvexRemoteUtils(QObject *AOwner) : QObject(AOwner), FTimer(new QTimer(this))
{
    FTimer->setInterval(5000);
    connect(FTimer, &QTimer::timeout, this, [this] { RenameEXE(FTimer); });
}

TOtr_NolvexRemoteUtils::~TOtr_NolvexRemoteUtils() = default;

TOtr_NolvexRemoteUtils *TOtr_NolvexRemoteUtils::Instance()
{
    return g_instancia.get();
}

void TOtr_NolvexRemoteUtils::INICIALIZAR()
{
    g_instancia = std::make_unique<TOtr_NolvexRemoteUtils>();
}

int TOtr_NolvexRemoteUtils::EntradaDoPrograma(const QString &pAppConf, const QString &pExe)
{
    if (!QFileInfo::exists(pAppConf))
        return 0;
    const nx::IniFile ini(pAppConf);
    const int quantos = ini.ReadInteger(QStringLiteral("CONFIG"), QStringLiteral("COUNT"), 0);
    for (int i = 1; i <= quantos; ++i)
        if (ini.ReadString(QStringLiteral("APP_%1").arg(i), QStringLiteral("EXE_NAME")).toUpper() == pExe.toUpper())
            return i;
    return 0;
}

void TOtr_NolvexRemoteUtils::RenameEXE(QObject *)
{
    const QString pasta = nx::Paths::BaseFolder();
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (EntradaDoPrograma(nx::Paths::Join(pasta, QStringLiteral("App.Conf")), programa) > 0) {
        const QString configuracao = nx::Paths::MainConfigFile();
        // A refused rename leaves the files as they were, without a message.
        if (QFile::exists(configuracao))
            QFile::rename(configuracao, nx::Paths::Join(QFileInfo(configuracao).absolutePath(),
                                                        QStringLiteral("Remote.Conf")));
    }
    FTimer->stop();
}
