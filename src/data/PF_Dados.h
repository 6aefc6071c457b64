#pragma once
// Per-user and global key/value settings in SYS_ATUALIZACAO. A setting is
// (UUID, PARAMETRO, user or NULL); keys are stored trimmed, sub-keys
// trimmed and upper-cased; of several matching rows the smallest ID wins.
//
// Every operation takes a transaction, or, given none, the transaction of
// the calling thread's default connection ("Transacao deve ser
// informada." when there is none). A transaction that is not running is
// started and committed (rolled back on error); a running one is used and
// left open.

#include <QString>

class TAbsTransaction;

class TPF_DADOS {
public:
    TPF_DADOS() = delete;

    // The user's value ("" when none); an empty sub-key matches any.
    static QString Get(const QString &pUUID, const QString &pParametro, int pUsuario, TAbsTransaction *pTransaction);
    static QString GetGlobal(const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction);
    // Updates the row of the key, sub-key and user, or inserts it; its ID.
    static int SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
                        TAbsTransaction *pTransaction);
    static int SetGlobal(const QString &pUUID, const QString &pParametro, const QString &pValor,
                         TAbsTransaction *pTransaction);
};
