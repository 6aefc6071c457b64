#pragma once
// The process-wide cache of answers about the database catalogue. Each
// answer belongs to one server and database (the connection key), so the
// connections of all threads to the same database share it. Exactly one
// caller computes a missing answer; others asking for it meanwhile wait for
// that answer, or compute it themselves when the computation fails or the
// answer is cleared while they wait. No lock is held while an answer is
// computed, so a loader may ask the cache for other answers.

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>

using TPFDataBaseMetadataValue = std::variant<bool, QStringList>;

enum TPFDataBaseMetadataCacheEntryState : int { ceLoading = 0, ceReady = 1, ceFailed = 2 };

class IPFDataBaseMetadataCacheEntry {
public:
    virtual ~IPFDataBaseMetadataCacheEntry() = default;
    virtual QString GetConnectionKey() const = 0;
    // Waits until the slot leaves ceLoading; true and the answer when ready.
    virtual bool WaitValue(TPFDataBaseMetadataValue &pValue) = 0;
    virtual void SetValue(const TPFDataBaseMetadataValue &pValue) = 0;
    virtual void MarkFailed() = 0;
};

class TPFDataBaseMetadataCacheEntry : public IPFDataBaseMetadataCacheEntry {
public:
    explicit TPFDataBaseMetadataCacheEntry(QString pConnectionKey) : FConnectionKey(std::move(pConnectionKey)) {}

    QString GetConnectionKey() const override { return FConnectionKey; }
    bool WaitValue(TPFDataBaseMetadataValue &pValue) override;
    void SetValue(const TPFDataBaseMetadataValue &pValue) override;
    void MarkFailed() override;
    TPFDataBaseMetadataCacheEntryState State() const;

private:
    const QString FConnectionKey;
    mutable std::mutex FLock;
    std::condition_variable FEvent;
    bool FSignaled = false;
    TPFDataBaseMetadataCacheEntryState FState = ceLoading;
    TPFDataBaseMetadataValue FValue;
};

class TPFDataBaseMetadataCache {
public:
    using TLoader = std::function<TPFDataBaseMetadataValue()>;

    TPFDataBaseMetadataCache() = default;
    ~TPFDataBaseMetadataCache();
    TPFDataBaseMetadataCache(const TPFDataBaseMetadataCache &) = delete;
    TPFDataBaseMetadataCache &operator=(const TPFDataBaseMetadataCache &) = delete;

    TPFDataBaseMetadataValue GetOrAdd(const QString &pConnectionKey, const QString &pKey, const TLoader &pLoader);
    // The answers of one database, or all of them when the key is empty.
    void Clear(const QString &pConnectionKey = {});
    int Count() const;

    // The SHA-256 (lower-case hex) of the length-prefixed parts, each part
    // written as its length, ":" and the part.
    static QString Digest(const QStringList &pParts);
    // Names a server and database: host (upper case) and port, then the alias.
    static QString ConnectionKey(const QString &pHost, int pPort, const QString &pAlias);

private:
    using Slot = std::shared_ptr<TPFDataBaseMetadataCacheEntry>;
    void removeIfSame(const std::string &pKey, const Slot &pSlot);

    mutable std::mutex FLock;
    std::unordered_map<std::string, Slot> FValues;
};
