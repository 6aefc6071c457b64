#pragma once
// Takes one level of a transaction for a scope: starts it at construction;
// Commit() commits that level; leaving the scope without Commit() rolls the
// level back (errors of that rollback are logged, the exception in flight
// is the one that matters). T is a transaction with nesting levels:
// StartTransaction(), Commit() and Rollback() (TAbsTransaction, or the
// configuration loader's bank).

#include "common/Exceptions.h"
#include "platform/rtl/Exception.h"

template <class T>
class TTransactionGuard {
public:
    explicit TTransactionGuard(T &pTransaction) : FTransaction(pTransaction) { FTransaction.StartTransaction(); }
    ~TTransactionGuard()
    {
        if (FEnded)
            return;
        try {
            FTransaction.Rollback();
        } catch (...) {
            nx::logSwallowed("TTransactionGuard");
        }
    }
    TTransactionGuard(const TTransactionGuard &) = delete;
    TTransactionGuard &operator=(const TTransactionGuard &) = delete;

    void Commit()
    {
        try {
            FTransaction.Commit();
        } catch (const TExceptionErroInterno &) {
            FEnded = true; // unbalanced: there is no level of ours left to roll back
            throw;
        }
        FEnded = true;
    }
    // Rolls the level back now; its errors reach the caller.
    void Rollback()
    {
        FEnded = true;
        FTransaction.Rollback();
    }

private:
    T &FTransaction;
    bool FEnded = false;
};
