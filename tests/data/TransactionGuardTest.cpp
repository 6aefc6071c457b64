// The guard of a transaction level over any transaction with levels: here
// a fake that records the calls and fails where it is told to.

#include "data/TransactionGuard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TransacaoFalsa {
    void StartTransaction() { chamadas << QStringLiteral("start"); }
    void Commit()
    {
        chamadas << QStringLiteral("commit");
        if (commitDesbalanceado)
            throw TExceptionErroInterno(QStringLiteral("sem nivel"));
    }
    void Rollback()
    {
        chamadas << QStringLiteral("rollback");
        if (rollbackFalha)
            throw std::runtime_error("conexao perdida");
    }

    QStringList chamadas;
    bool commitDesbalanceado = false;
    bool rollbackFalha = false;
};

TEST(TransactionGuard, CommittedLevelIsNotRolledBack)
{
    TransacaoFalsa t;
    {
        TTransactionGuard<TransacaoFalsa> nivel(t);
        nivel.Commit();
    }
    EXPECT_EQ(t.chamadas, QStringList({QStringLiteral("start"), QStringLiteral("commit")}));
}

// Leaving by an exception rolls back; a failing rollback does not replace
// the exception in flight.
TEST(TransactionGuard, ExceptionRollsBackAndKeepsItsOwnError)
{
    for (const bool rollbackFalha : {false, true}) {
        TransacaoFalsa t;
        t.rollbackFalha = rollbackFalha;
        try {
            TTransactionGuard<TransacaoFalsa> nivel(t);
            throw TExceptionValidacao(QStringLiteral("campo vazio"));
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.message(), QStringLiteral("campo vazio"));
        }
        EXPECT_EQ(t.chamadas, QStringList({QStringLiteral("start"), QStringLiteral("rollback")})) << rollbackFalha;
    }
}

// A commit the transaction refuses as unbalanced leaves no level to undo.
TEST(TransactionGuard, UnbalancedCommitIsNotFollowedByARollback)
{
    TransacaoFalsa t;
    t.commitDesbalanceado = true;
    EXPECT_THROW(
        {
            TTransactionGuard<TransacaoFalsa> nivel(t);
            nivel.Commit();
        },
        TExceptionErroInterno);
    EXPECT_EQ(t.chamadas, QStringList({QStringLiteral("start"), QStringLiteral("commit")}));
}

// An explicit rollback ends the level at once and its error reaches the
// caller; the guard does not roll back a second time.
TEST(TransactionGuard, ExplicitRollbackReportsItsErrorOnce)
{
    TransacaoFalsa t;
    t.rollbackFalha = true;
    EXPECT_THROW(
        {
            TTransactionGuard<TransacaoFalsa> nivel(t);
            nivel.Rollback();
        },
        std::runtime_error);
    EXPECT_EQ(t.chamadas, QStringList({QStringLiteral("start"), QStringLiteral("rollback")}));
}

} // namespace
