#pragma once
// The configuration loader's bank over a connection of the data layer: the
// loader's transaction is a transaction of the connection, kept for the
// bank's life, and the after-connect actions become after-connect
// configuration listeners of the connection.

#include "config/SysCfgBanco.h"

#include "data/AbsTransaction.h"

#include <QPointer>

class TAbsDataBase;
class TAbsQuery;

class TSysCfgBancoAbs : public ISysCfgBanco {
public:
    // pDataBase is not owned and must outlive the bank.
    explicit TSysCfgBancoAbs(TAbsDataBase &pDataBase);
    ~TSysCfgBancoAbs() override;
    TSysCfgBancoAbs(const TSysCfgBancoAbs &) = delete;
    TSysCfgBancoAbs &operator=(const TSysCfgBancoAbs &) = delete;

    void StartTransaction() override;
    void Commit() override;
    void Rollback() override;
    int NroTransactionAberta() const override;

    TCfgDataSet Consultar(const QString &pSQL, const TCfgParametros &pParametros = {}) override;
    TCfgDataSet ConsultarSomenteLeitura(const QString &pSQL, const TCfgParametros &pParametros = {}) override;
    void ExecuteSQL(const QString &pSQL, const TCfgParametros &pParametros = {}) override;
    bool TableExists(const QString &pTabela) override;
    void AddOnConectAfterConfig(std::function<void(ISysCfgBanco &)> pAcao) override;

    TAbsDataBase &DataBase() const { return FDataBase; }
    TAbsTransaction &Transacao() const { return *FTransacao; }

    // Runs the statement in pTransacao (which must be started) and reads
    // every row.
    static TCfgDataSet Ler(TAbsTransaction &pTransacao, const QString &pSQL, const TCfgParametros &pParametros);

private:
    TAbsDataBase &FDataBase;
    // Owned by the connection as its QObject child; freed here when the
    // connection still lives.
    QPointer<TAbsTransaction> FTransacao;
};
