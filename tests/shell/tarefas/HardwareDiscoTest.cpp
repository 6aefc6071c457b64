// The disk behind a device number, read from a block-device tree laid out
// as the kernel's.

#include "util/HardwareDisco.h"
#include "util/PF_Sistema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void escrever(const QString &pArquivo, const QByteArray &pConteudo)
{
    QDir().mkpath(QFileInfo(pArquivo).path());
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pConteudo);
}

TEST(HardwareDisco, ThePartitionLeadsToItsDisk)
{
    QTemporaryDir pasta;
    const QString raiz = pasta.path();
    // Two disks: a rotational one with a serial, a solid-state one whose
    // serial the kernel does not expose.
    escrever(raiz + "/sda/dev", "8:0\n");
    escrever(raiz + "/sda/size", "1953525168\n");
    escrever(raiz + "/sda/removable", "0\n");
    escrever(raiz + "/sda/queue/rotational", "1\n");
    escrever(raiz + "/sda/queue/logical_block_size", "512\n");
    escrever(raiz + "/sda/device/model", "DISCO GIRATORIO  \n");
    escrever(raiz + "/sda/device/serial", "WD-123\n");
    escrever(raiz + "/sda/sda1/dev", "8:1\n");
    escrever(raiz + "/sdb/dev", "8:16\n");
    escrever(raiz + "/sdb/size", "1000215216\n");
    escrever(raiz + "/sdb/removable", "0\n");
    escrever(raiz + "/sdb/queue/rotational", "0\n");
    escrever(raiz + "/sdb/device/model", "DISCO SOLIDO\n");
    escrever(raiz + "/sdb/device/rev", "FW01\n");
    escrever(raiz + "/sdb/sdb1/dev", "8:17\n");
    escrever(raiz + "/sdb/sdb2/dev", "8:18\n");
    const QString anterior = TPF_Sistema::PastaDiscos();
    TPF_Sistema::PastaDiscos() = raiz;

    THPI h;
    ASSERT_TRUE(GetHPIDispositivo(QStringLiteral("8:17"), h));
    EXPECT_EQ(h.Model, QStringLiteral("DISCO SOLIDO"));
    EXPECT_EQ(h.DeviceID, QStringLiteral("/dev/sdb"));
    EXPECT_EQ(h.MediaType, QStringLiteral("SSD"));
    EXPECT_EQ(h.Partitions, QStringLiteral("2"));
    EXPECT_EQ(h.FirmwareRevision, QStringLiteral("FW01"));
    EXPECT_EQ(h.SerialNumber, QStringLiteral("n/a"));
    EXPECT_EQ(h.Size, QString::number(1000215216LL * 512));

    ASSERT_TRUE(GetHPIDispositivo(QStringLiteral("8:1"), h));
    EXPECT_EQ(h.SerialNumber, QStringLiteral("WD-123"));
    EXPECT_EQ(h.MediaType, QStringLiteral("HD"));
    EXPECT_EQ(h.FirmwareRevision, QStringLiteral("n/a"));

    // A device on no disk of the tree (a network or virtual file system).
    EXPECT_FALSE(GetHPIDispositivo(QStringLiteral("0:42"), h));
    EXPECT_EQ(h.SerialNumber, QStringLiteral("WD-123")) << "left as it was";
    TPF_Sistema::PastaDiscos() = anterior;
}

} // namespace
