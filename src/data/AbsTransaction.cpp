#include "data/AbsTransaction.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "platform/firebird/Transaction.h"

#include <QCoreApplication>
#include <QThread>

// Out of line: the header only declares TAbsDataBase.
TAbsDataBase *TAbsTransaction::AbsDataBase() const
{
    return FAbsDataBase;
}

namespace {

bool applicationTerminating()
{
    return QCoreApplication::closingDown();
}

[[noreturn]] void raiseControle(const char *pOperacao)
{
    throw TExceptionErroInterno(QStringLiteral("Erro no Controle de Transação! [%1]").arg(QLatin1String(pOperacao)));
}

} // namespace

TAbsTransaction::TAbsTransaction(QObject *AOwner) : QObject(AOwner) {}

TAbsTransaction::~TAbsTransaction()
{
    if (FInternalTransaction && FInternalTransaction->isActive()) {
        try {
            FInternalTransaction->rollback();
        } catch (...) {
            // The platform transaction releases its handle on destruction.
        }
    }
}

void TAbsTransaction::setAbsDataBase(TAbsDataBase *pDataBase)
{
    if (pDataBase == FAbsDataBase)
        return;
    FInternalTransaction.reset();
    FNroTransactionAberta = 0;
    FAbsDataBase = pDataBase;
}

void TAbsTransaction::ensureInternal()
{
    if (!FAbsDataBase)
        throw TExceptionErroInterno(QStringLiteral("Transação sem conexão com o banco de dados."));
    if (!FInternalTransaction) {
        nx::fb::TransactionOptions options;
        options.readOnly = FReadOnly;
        FInternalTransaction = std::make_unique<nx::fb::Transaction>(FAbsDataBase->Attachment(), options);
    }
}

nx::fb::Transaction &TAbsTransaction::InternalTransaction()
{
    ensureInternal();
    return *FInternalTransaction;
}

bool TAbsTransaction::Active() const
{
    return FInternalTransaction && FInternalTransaction->isActive();
}

void TAbsTransaction::startInternal()
{
    ensureInternal();
    FAbsDataBase->RastrearSQL(this, QStringLiteral("StartTransaction"));
    try {
        FInternalTransaction->start();
        return;
    } catch (...) {
        if (applicationTerminating())
            throw;
    }
    bool conectado = false;
    try {
        conectado = FAbsDataBase->TestConnected();
    } catch (...) {
        conectado = false;
    }
    if (!conectado) {
        try {
            FAbsDataBase->Desconectar(true);
        } catch (...) {
            QThread::msleep(1);
        }
        FAbsDataBase->Conectar(FAbsDataBase->UltimaConexao());
    }
    ensureInternal();
    FInternalTransaction->start();
}

void TAbsTransaction::StartTransaction()
{
    if (FNroTransactionAberta == 0)
        startInternal();
    ++FNroTransactionAberta;
}

void TAbsTransaction::registrarCursor(TAbsQuery *pQuery)
{
    FCursores.push_back(pQuery);
}

void TAbsTransaction::removerCursor(TAbsQuery *pQuery)
{
    FCursores.erase(std::remove(FCursores.begin(), FCursores.end(), pQuery), FCursores.end());
}

void TAbsTransaction::endInternal(bool pCommit)
{
    // Cursors close with the transaction: their rows are read first.
    const std::vector<TAbsQuery *> cursores = FCursores;
    for (TAbsQuery *q : cursores)
        q->TransactionEnding(pCommit);
    FAbsDataBase->RastrearSQL(this, pCommit ? QStringLiteral("Commit") : QStringLiteral("Rollback"));
    if (pCommit)
        FInternalTransaction->commit();
    else
        FInternalTransaction->rollback();
}

void TAbsTransaction::Commit()
{
    --FNroTransactionAberta;
    if (FNroTransactionAberta < 0)
        raiseControle("Commit");
    if (FNroTransactionAberta > 0)
        return;
    try {
        endInternal(true);
    } catch (...) {
        // The server transaction is still open: give the level back so the
        // Rollback of the caller's pattern ends it and the commit's own
        // error is the one that reaches the user.
        if (Active())
            FNroTransactionAberta = 1;
        throw;
    }
}

void TAbsTransaction::Rollback()
{
    --FNroTransactionAberta;
    if (FNroTransactionAberta < 0)
        raiseControle("Rollback");
    if (FNroTransactionAberta > 0)
        return;
    endInternal(false);
}

void TAbsTransaction::CommitRetaining()
{
    if (FNroTransactionAberta < 1)
        raiseControle("CommitRetaining");
    FAbsDataBase->RastrearSQL(this, QStringLiteral("CommitRetaining"));
    FInternalTransaction->commitRetaining();
}

void TAbsTransaction::AddReadOnly()
{
    FReadOnly = true;
    if (FInternalTransaction) {
        auto options = FInternalTransaction->options();
        options.readOnly = true;
        FInternalTransaction->setOptions(options);
    }
}

void TAbsTransaction::RemoveReadOnly()
{
    FReadOnly = false;
    if (FInternalTransaction) {
        auto options = FInternalTransaction->options();
        options.readOnly = false;
        FInternalTransaction->setOptions(options);
    }
}

std::unique_ptr<TAbsQuery> TAbsTransaction::GetNewAbsQuery()
{
    auto q = std::make_unique<TAbsQuery>(this);
    q->setAbsTransaction(this);
    return q;
}

std::unique_ptr<TAbsSQL> TAbsTransaction::GetNewAbsSQL()
{
    auto q = std::make_unique<TAbsSQL>(this);
    q->setAbsTransaction(this);
    return q;
}

void TAbsTransaction::Release()
{
    if (!Active())
        return;
    FNroTransactionAberta = 0;
    FInternalTransaction->rollback();
    if (applicationTerminating() || FReadOnly)
        return;
    QString msg = QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!");
    if (parent())
        msg += QStringLiteral("\rClasse: ") + QLatin1String(parent()->metaObject()->className());
    throw TExceptionErroInterno(msg);
}

TAbsTransactionReadOnly::TAbsTransactionReadOnly(QObject *AOwner) : TAbsTransaction(AOwner)
{
    AddReadOnly();
}
