#include "data/PFDataBaseMetadataCache.h"

#include <QCryptographicHash>

#include <vector>

bool TPFDataBaseMetadataCacheEntry::WaitValue(TPFDataBaseMetadataValue &pValue)
{
    std::unique_lock trava(FLock);
    FEvent.wait(trava, [this] { return FSignaled; });
    if (FState != ceReady)
        return false;
    pValue = FValue;
    return true;
}

void TPFDataBaseMetadataCacheEntry::SetValue(const TPFDataBaseMetadataValue &pValue)
{
    {
        std::lock_guard trava(FLock);
        if (FState == ceLoading) {
            FValue = pValue;
            FState = ceReady;
        }
        FSignaled = true;
    }
    FEvent.notify_all();
}

void TPFDataBaseMetadataCacheEntry::MarkFailed()
{
    {
        std::lock_guard trava(FLock);
        if (FState == ceLoading)
            FState = ceFailed;
        FSignaled = true;
    }
    FEvent.notify_all();
}

TPFDataBaseMetadataCacheEntryState TPFDataBaseMetadataCacheEntry::State() const
{
    std::lock_guard trava(FLock);
    return FState;
}

TPFDataBaseMetadataCache::~TPFDataBaseMetadataCache() { Clear(); }

QString TPFDataBaseMetadataCache::Digest(const QStringList &pParts)
{
    QString texto;
    for (const QString &parte : pParts)
        texto += QString::number(parte.size()) + QLatin1Char(':') + parte;
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString TPFDataBaseMetadataCache::ConnectionKey(const QString &pHost, int pPort, const QString &pAlias)
{
    const QString host = pHost.trimmed();
    const QString alias = pAlias.trimmed();
    const QString texto = QString::number(host.size()) + QLatin1Char(':') + host.toUpper() + QString::number(pPort)
                          + QLatin1Char(':') + QString::number(alias.size()) + QLatin1Char(':') + alias.toUpper();
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void TPFDataBaseMetadataCache::removeIfSame(const std::string &pKey, const Slot &pSlot)
{
    std::lock_guard trava(FLock);
    const auto it = FValues.find(pKey);
    if (it != FValues.end() && it->second == pSlot)
        FValues.erase(it);
}

TPFDataBaseMetadataValue TPFDataBaseMetadataCache::GetOrAdd(const QString &pConnectionKey, const QString &pKey,
                                                            const TLoader &pLoader)
{
    const std::string chave = (pConnectionKey + QLatin1Char(':') + pKey).toStdString();
    for (;;) {
        Slot slot;
        bool criado = false;
        {
            std::lock_guard trava(FLock);
            Slot &existente = FValues[chave];
            if (!existente) {
                existente = std::make_shared<TPFDataBaseMetadataCacheEntry>(pConnectionKey);
                criado = true;
            }
            slot = existente;
        }
        if (criado) {
            try {
                TPFDataBaseMetadataValue valor = pLoader();
                slot->SetValue(valor);
                return valor;
            } catch (...) {
                slot->MarkFailed();
                removeIfSame(chave, slot);
                throw;
            }
        }
        TPFDataBaseMetadataValue valor;
        if (slot->WaitValue(valor))
            return valor;
        removeIfSame(chave, slot);
    }
}

void TPFDataBaseMetadataCache::Clear(const QString &pConnectionKey)
{
    std::lock_guard trava(FLock);
    if (pConnectionKey.isEmpty()) {
        for (auto &[chave, slot] : FValues)
            slot->MarkFailed();
        FValues.clear();
        return;
    }
    for (auto it = FValues.begin(); it != FValues.end();) {
        if (it->second->GetConnectionKey() == pConnectionKey) {
            it->second->MarkFailed();
            it = FValues.erase(it);
        } else {
            ++it;
        }
    }
}

int TPFDataBaseMetadataCache::Count() const
{
    std::lock_guard trava(FLock);
    return int(FValues.size());
}
