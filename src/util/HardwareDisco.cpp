#include "util/HardwareDisco.h"

#include "util/PF_Sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QString ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString s = QString::fromLatin1(f.readAll());
    s.remove(QChar(0));
    return s.trimmed();
}

// The disk folder under the block folder whose device (or one of whose
// partitions) has the number; empty when none.
QString discoDe(const QString &pMajorMinor)
{
    const QDir blocos(TPF_Sistema::PastaDiscos());
    for (const QString &disco : blocos.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir d(blocos.filePath(disco));
        if (ler(d.filePath(QStringLiteral("dev"))) == pMajorMinor)
            return disco;
        for (const QString &parte : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (parte.startsWith(disco) && ler(d.filePath(parte + QStringLiteral("/dev"))) == pMajorMinor)
                return disco;
    }
    return {};
}

QString serialLsblk(const QString &pDisco)
{
    QProcess p;
    p.start(QStringLiteral("lsblk"), {QStringLiteral("-dno"), QStringLiteral("SERIAL"), QStringLiteral("/dev/") + pDisco});
    if (!p.waitForFinished(3000) || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

bool GetHPIDispositivo(const QString &pMajorMinor, THPI &pHPI)
{
    const QString disco = discoDe(pMajorMinor);
    if (disco.isEmpty())
        return false;
    const QDir d(QDir(TPF_Sistema::PastaDiscos()).filePath(disco));
    const auto campo = [&](const char *pRel) { return ler(d.filePath(QLatin1String(pRel))); };
    THPI h;
    h.Model = campo("device/model");
    h.Caption = h.Model;
    const QString caminhoReal = QFileInfo(d.path()).canonicalFilePath();
    h.InterfaceType = disco.startsWith(QLatin1String("nvme")) ? QStringLiteral("NVMe")
                      : caminhoReal.contains(QLatin1String("/usb")) ? QStringLiteral("USB")
                                                                     : QStringLiteral("SCSI");
    h.MediaType = campo("removable") == QLatin1String("1")    ? QStringLiteral("Removable")
                  : campo("queue/rotational") == QLatin1String("0") ? QStringLiteral("SSD")
                                                                    : QStringLiteral("HD");
    h.PNPDeviceID = caminhoReal;
    h.DeviceID = QStringLiteral("/dev/") + disco;
    const qint64 setores = campo("size").toLongLong(); // in 512-byte units
    const qint64 bytesSetor = campo("queue/logical_block_size").toLongLong() > 0
                                  ? campo("queue/logical_block_size").toLongLong()
                                  : 512;
    const qint64 tamanho = setores * 512;
    int particoes = 0;
    for (const QString &parte : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        particoes += parte.startsWith(disco) ? 1 : 0;
    constexpr qint64 kCabecas = 255, kSetoresTrilha = 63;
    const qint64 cilindros = tamanho / (kCabecas * kSetoresTrilha * bytesSetor);
    h.Size = QString::number(tamanho);
    h.Partitions = QString::number(particoes);
    h.BytesPerSector = QString::number(bytesSetor);
    h.SectorsPerTrack = QString::number(kSetoresTrilha);
    h.TotalHeads = QString::number(kCabecas);
    h.TotalCylinders = QString::number(cilindros);
    h.TracksPerCylinder = QString::number(kCabecas);
    h.TotalTracks = QString::number(cilindros * kCabecas);
    h.TotalSectors = QString::number(cilindros * kCabecas * kSetoresTrilha);
    h.FirmwareRevision = campo("device/firmware_rev");
    if (h.FirmwareRevision.isEmpty())
        h.FirmwareRevision = campo("device/rev");
    if (h.FirmwareRevision.isEmpty())
        h.FirmwareRevision = QStringLiteral("n/a");
    for (const char *arquivo : {"device/serial", "device/vpd_pg80", "serial"})
        if (h.SerialNumber.isEmpty())
            h.SerialNumber = campo(arquivo);
    if (h.SerialNumber.isEmpty() && TPF_Sistema::PastaDiscos() == QLatin1String("/sys/block"))
        h.SerialNumber = serialLsblk(disco);
    if (h.SerialNumber.isEmpty())
        h.SerialNumber = QStringLiteral("n/a");
    pHPI = h;
    return true;
}

bool GetHPI(const QString &pCaminho, THPI &pHPI)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pCaminho).constData(), &st) != 0)
        return false;
    return GetHPIDispositivo(QStringLiteral("%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev)), pHPI);
}
