#include "platform/firebird/Transaction.h"

#include "platform/firebird/FbApi.h"

namespace nx::fb {

QByteArray TransactionOptions::tpb() const
{
    QByteArray b;
    b.append(char(isc_tpb_version3));
    b.append(char(readOnly ? isc_tpb_read : isc_tpb_write));
    switch (isolation) {
    case Isolation::ReadCommitted:
        b.append(char(isc_tpb_read_committed)).append(char(isc_tpb_rec_version));
        break;
    case Isolation::ReadCommittedNoRecordVersion:
        b.append(char(isc_tpb_read_committed)).append(char(isc_tpb_no_rec_version));
        break;
    case Isolation::Snapshot:
        b.append(char(isc_tpb_concurrency));
        break;
    case Isolation::SnapshotTableStability:
        b.append(char(isc_tpb_consistency));
        break;
    }
    if (lockWait == LockWait::NoWait) {
        b.append(char(isc_tpb_nowait));
    } else {
        b.append(char(isc_tpb_wait));
        if (lockTimeout > 0) {
            b.append(char(isc_tpb_lock_timeout)).append(char(4));
            for (int i = 0; i < 4; ++i)
                b.append(char((quint32(lockTimeout) >> (8 * i)) & 0xFF));
        }
    }
    return b;
}

Transaction::Transaction(Attachment &attachment, const TransactionOptions &options)
    : AttachmentChild(attachment), m_status(std::make_unique<detail::Status>()), m_options(options)
{
}

Transaction::~Transaction()
{
    releaseHandles();
}

void Transaction::releaseHandles() noexcept
{
    if (!m_handle)
        return;
    m_handle->rollback(m_status->get());
    if (m_status->failed())
        m_handle->release();
    m_handle = nullptr;
}

Firebird::ITransaction *Transaction::activeHandle() const
{
    if (!m_handle)
        throw DatabaseError(QStringLiteral("A transação não foi iniciada."));
    return m_handle;
}

void Transaction::start()
{
    if (m_handle)
        throw DatabaseError(QStringLiteral("A transação já está ativa."));
    Attachment &att = connectedAttachment();
    const QByteArray tpb = m_options.tpb();
    auto *handle = att.handle()->startTransaction(m_status->get(), unsigned(tpb.size()),
                                                  reinterpret_cast<const unsigned char *>(tpb.constData()));
    m_status->check(QStringLiteral("Não foi possível iniciar a transação."));
    m_handle = handle;
}

void Transaction::end(bool commit)
{
    auto *handle = activeHandle();
    if (commit)
        handle->commit(m_status->get());
    else
        handle->rollback(m_status->get());
    // On failure the transaction stays active so that the caller can still
    // roll it back (or the destructor does).
    m_status->check(commit ? QStringLiteral("Erro ao confirmar a transação.")
                           : QStringLiteral("Erro ao desfazer a transação."));
    m_handle = nullptr;
}

void Transaction::commit()
{
    end(true);
}

void Transaction::rollback()
{
    end(false);
}

void Transaction::commitRetaining()
{
    activeHandle()->commitRetaining(m_status->get());
    m_status->check(QStringLiteral("Erro ao confirmar a transação."));
}

void Transaction::rollbackRetaining()
{
    activeHandle()->rollbackRetaining(m_status->get());
    m_status->check(QStringLiteral("Erro ao desfazer a transação."));
}

} // namespace nx::fb
