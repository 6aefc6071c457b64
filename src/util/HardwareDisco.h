#pragma once
// The physical disk behind a path, read from the kernel's description of
// the block devices (/sys/dev/block and /sys/block; lsblk for a serial the
// kernel does not expose). The text fields keep the names of the Windows
// disk description the program reported before; the geometry fields are
// the fixed translation the firmware reports (255 heads, 63 sectors a
// track).

#include <QString>

struct THPI {
    QString Caption;
    QString Model;
    QString InterfaceType;
    QString MediaType; // "SSD", "HD" or "Removable"
    QString PNPDeviceID;
    QString DeviceID; // /dev/<disk>
    QString Size;     // bytes
    QString Partitions;
    QString BytesPerSector;
    QString SectorsPerTrack;
    QString TotalCylinders;
    QString TotalHeads;
    QString TotalSectors;
    QString TotalTracks;
    QString TracksPerCylinder;
    QString FirmwareRevision; // "n/a" when unreadable
    QString SerialNumber;     // "n/a" when unreadable
};

// Fills pHPI for the disk that holds pCaminho; false (pHPI unchanged) when
// the path lies on no physical disk (a network or virtual file system).
bool GetHPI(const QString &pCaminho, THPI &pHPI);
// The same for a block device number "major:minor" (a disk or one of its
// partitions), read under the folder of TPF_Sistema::PastaDiscos().
bool GetHPIDispositivo(const QString &pMajorMinor, THPI &pHPI);
