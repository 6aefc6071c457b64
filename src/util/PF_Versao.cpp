#include "util/PF_Versao.h"

#include "common/Exceptions.h"
#include "common/Constante.h"
#include "platform/rtl/StrUtils.h"
#include "util/PF_String.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

namespace {

struct Cache {
    QMutex lock;
    TVersaoSistema versao;
    TVersaoExtendido informacao;
};

Cache &cache()
{
    static Cache c;
    return c;
}

QString runningProgramPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

bool isRunningProgram(const QString &fileName)
{
    return nx::rtl::Trim(fileName).toUpper() == nx::rtl::Trim(runningProgramPath()).toUpper();
}

TVersaoSistema buildVersion()
{
    TVersaoSistema v;
    v.MajorVersion = NX_VERSION_MAJOR;
    v.MinorVersion = NX_VERSION_MINOR;
    v.Release = NX_VERSION_RELEASE;
    v.Build = NX_VERSION_BUILD;
    return v;
}

TVersaoExtendido buildInformation()
{
    const QString versao = TPF_Versao::GetVersion(buildVersion());
    TVersaoExtendido info;
    info.CompanyName = QStringLiteral("Nolvex");
    info.FileDescription = QStringLiteral("Nolvex");
    info.FileVersion = versao;
    info.InternalName = QString::fromLatin1(TPF_Versao::kInternalName);
    // The generic edition: the name the theme choice looks for.
    info.LegalCopyright = QStringLiteral("NolvexGenerico");
    info.OriginalFilename = QStringLiteral("nolvex");
    info.ProductName = QStringLiteral("Nolvex");
    info.ProductVersion = versao;
    return info;
}

void requireFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        throw TExceptionValidacao(QStringLiteral("Arquivo não existe"));
}

// The value of key in the asset tool's output: from two characters after
// the key (past "='") to the next "'".
QString aaptValue(const QString &aaptPath, const QString &apkPath, const QString &key)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(aaptPath, {QStringLiteral("dump"), QStringLiteral("badging"), apkPath});
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return {};
    const QString output = QString::fromLocal8Bit(process.readAll());
    const qsizetype at = output.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size() + 2;
    const qsizetype end = output.indexOf(u'\'', start);
    return end < 0 ? output.mid(start) : output.mid(start, end - start);
}

} // namespace

void TPF_Versao::INICIALIZAR()
{
    Cache &c = cache();
    QMutexLocker locker(&c.lock);
    c.versao = {};
    c.informacao = {};
}

TVersaoSistema TPF_Versao::GetEXEVersion(const QString &pFileName)
{
    {
        Cache &c = cache();
        QMutexLocker locker(&c.lock);
        if (c.versao.Cached && isRunningProgram(pFileName))
            return c.versao;
    }
    requireFile(pFileName);
    return isRunningProgram(pFileName) ? buildVersion() : TVersaoSistema{};
}

TVersaoExtendido TPF_Versao::GetEXEVersionInformation(const QString &pFileName)
{
    {
        Cache &c = cache();
        QMutexLocker locker(&c.lock);
        if (c.informacao.Cached && isRunningProgram(pFileName))
            return c.informacao;
    }
    requireFile(pFileName);
    return isRunningProgram(pFileName) ? buildInformation() : TVersaoExtendido{};
}

TVersaoSistema TPF_Versao::GetCurrentVersion()
{
    Cache &c = cache();
    QMutexLocker locker(&c.lock);
    if (!c.versao.Cached) {
        c.versao = buildVersion();
        c.versao.Cached = true;
    }
    return c.versao;
}

TVersaoExtendido TPF_Versao::GetCurrentVersionInformation()
{
    Cache &c = cache();
    QMutexLocker locker(&c.lock);
    if (!c.informacao.Cached) {
        c.informacao = buildInformation();
        c.informacao.Cached = true;
    }
    return c.informacao;
}

QString TPF_Versao::GetVersion(const TVersaoSistema &pVersion)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(pVersion.MajorVersion)
        .arg(pVersion.MinorVersion)
        .arg(pVersion.Release)
        .arg(pVersion.Build);
}

QString TPF_Versao::GetAPKVersionCode(const QString &pAaptPath, const QString &pApkPath)
{
    return aaptValue(pAaptPath, pApkPath, QStringLiteral("versionCode"));
}

QString TPF_Versao::GetAPKVersionName(const QString &pAaptPath, const QString &pApkPath)
{
    return aaptValue(pAaptPath, pApkPath, QStringLiteral("versionName"));
}

int TPF_Versao::GetCurrentProductCode()
{
    bool ok = false;
    const int code = TPF_String::GetNumber(GetCurrentVersionInformation().InternalName).toInt(&ok);
    return ok ? code : 0;
}

bool TPF_Versao::IsCurrentProductCode(int pCodigoProduto)
{
    return GetCurrentProductCode() == pCodigoProduto;
}

bool TPF_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo pSistema)
{
    const auto index = std::size_t(pSistema);
    return index < CodigosProdutoSistema.size() && IsCurrentProductCode(CodigosProdutoSistema[index]);
}
