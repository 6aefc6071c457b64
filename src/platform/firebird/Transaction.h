#pragma once
// A transaction with explicit parameters. Several may be active at once on
// one attachment. Destroying an active transaction rolls it back silently.

#include "platform/firebird/Attachment.h"

#include <QByteArray>

namespace Firebird {
class ITransaction;
}

namespace nx::fb {

enum class Isolation {
    ReadCommitted,               // read committed, record version
    ReadCommittedNoRecordVersion,
    Snapshot,                    // concurrency
    SnapshotTableStability,      // consistency
};

enum class LockWait { NoWait, Wait };

struct TransactionOptions {
    bool readOnly = false;
    Isolation isolation = Isolation::ReadCommitted;
    LockWait lockWait = LockWait::NoWait;
    int lockTimeout = 0; // seconds, with LockWait::Wait; 0 waits as long as it takes

    static TransactionOptions readWrite() { return {}; }
    static TransactionOptions readOnlyCommitted()
    {
        TransactionOptions o;
        o.readOnly = true;
        return o;
    }
    // The transaction parameter buffer these options describe.
    QByteArray tpb() const;
};

class Transaction : public AttachmentChild {
public:
    explicit Transaction(Attachment &attachment, const TransactionOptions &options = {});
    ~Transaction() override;

    const TransactionOptions &options() const { return m_options; }
    // Takes effect at the next start().
    void setOptions(const TransactionOptions &options) { m_options = options; }

    void start();
    void commit();
    void rollback();
    // Commit or roll back the work and go on in a new transaction context.
    void commitRetaining();
    void rollbackRetaining();
    bool isActive() const { return m_handle != nullptr; }

    // The active transaction's handle; raises when it is not started.
    Firebird::ITransaction *activeHandle() const;
    Firebird::ITransaction *handle() const { return m_handle; }

private:
    void releaseHandles() noexcept override;
    void end(bool commit);

    std::unique_ptr<detail::Status> m_status;
    Firebird::ITransaction *m_handle = nullptr;
    TransactionOptions m_options;
};

} // namespace nx::fb
