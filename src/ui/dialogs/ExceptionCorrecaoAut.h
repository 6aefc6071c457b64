#pragma once
// The automatic correction the error dialogs offer. Of the known faults
// only the generator out of step is corrected here: when a primary-key
// violation names a table whose generator lags behind the table's greatest
// key, the generator is advanced to that key (never moved back, and no other
// generator is touched). The faults of missing or outdated library and
// schema files are recognised but not offered: their correction would
// download and run files.

#include <QString>

class TAbsDataBase;
class TAbsTransaction;

enum TTpException : quint8 {
    TTpExcpt_Generator,
    TTpExcpt_ElementNotExpected,
    TTpExcpt_SchemaNotFound,
    TTpExcpt_InvalidSchema,
    TTpExcpt_SchemaFileNotFound,
};

class T_ExceptionCorrecaoAut {
public:
    T_ExceptionCorrecaoAut() = delete;

    // The kind of a known fault in the message (compared without case);
    // true only for the kinds corrected here.
    static bool verificaCorrecaoAut(const QString &pErro, TTpException &pTipoExcept);
    // Corrects pErro's fault on the default connection (in pTransaction
    // when given); pReiniciar tells whether the program must start again
    // (never, for the corrections kept). Returns what it did, for the user.
    static QString executeCorrecaoAuto(TTpException pTipoExcept, const QString &pErro, TAbsTransaction *pTransaction,
                                       bool &pReiniciar);
    // Advances the generator of the table named by a key violation when it
    // lags behind the table's greatest key; the number of values it moved.
    static qint64 ResetaGeradores(TAbsDataBase &pDB, const QString &pErro, TAbsTransaction *pTransaction = nullptr);
};
