#pragma once
// A database transaction of a connection with a counter of open levels:
// code that starts and commits a transaction may call other code that does
// the same on the same object, and only the outermost Commit or Rollback
// reaches the server.
//
// Callers take a level through the guard, which rolls it back on every path
// that does not commit:
//
//     TAbsTransactionGuard nivel(*tr);
//     work();
//     nivel.Commit();

#include "data/TransactionGuard.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace nx::fb {
class Transaction;
class Attachment;
} // namespace nx::fb

class TAbsDataBase;
class TAbsQuery;
class TAbsSQL;

class TAbsTransaction : public QObject {
    Q_OBJECT
public:
    explicit TAbsTransaction(QObject *AOwner = nullptr);
    ~TAbsTransaction() override;

    TAbsDataBase *AbsDataBase() const;
    void setAbsDataBase(TAbsDataBase *pDataBase);

    // Level 0 starts the server transaction; a lost connection at that
    // start is reconnected and the start tried once more.
    void StartTransaction();
    void Commit();
    void Rollback();
    void CommitRetaining();
    bool InTransaction() const { return FNroTransactionAberta != 0; }
    int NroTransactionAberta() const { return FNroTransactionAberta; }
    // The server transaction is running.
    bool Active() const;

    // Switch the parameters of the next start between "read" and "write".
    void AddReadOnly();
    void RemoveReadOnly();
    bool ReadOnly() const { return FReadOnly; }

    // New query and statement objects owned by this transaction and bound
    // to it.
    std::unique_ptr<TAbsQuery> GetNewAbsQuery();
    std::unique_ptr<TAbsSQL> GetNewAbsSQL();

    // Ends the object's work before it goes away: an active server
    // transaction is rolled back and, for a read-write transaction while
    // the application runs, reported as TExceptionErroInterno. The
    // destructor does the same rollback silently.
    void Release();

    // The platform transaction; raises when the object has no connection.
    nx::fb::Transaction &InternalTransaction();

private:
    friend class TAbsQuery;
    // Queries with an open cursor in this transaction.
    void registrarCursor(TAbsQuery *pQuery);
    void removerCursor(TAbsQuery *pQuery);
    void ensureInternal();
    void startInternal();
    // The real end of the transaction at level 0.
    void endInternal(bool pCommit);

    int FNroTransactionAberta = 0;
    QPointer<TAbsDataBase> FAbsDataBase;
    std::unique_ptr<nx::fb::Transaction> FInternalTransaction;
    bool FReadOnly = false;
    std::vector<TAbsQuery *> FCursores;
};

class TAbsTransactionReadOnly : public TAbsTransaction {
    Q_OBJECT
public:
    explicit TAbsTransactionReadOnly(QObject *AOwner = nullptr);
};

// The guard of one level of a TAbsTransaction (see TTransactionGuard).
class TAbsTransactionGuard : public TTransactionGuard<TAbsTransaction> {
public:
    using TTransactionGuard::TTransactionGuard;
};
