#pragma once
// What the configuration loader needs of a database connection, and the
// rows it reads.
//
// The loader runs its statements in one transaction of its own with a
// counter of open levels (only the outermost Commit or Rollback reaches the
// server), reads whole results into TCfgDataSet and keeps them, and sets
// one session variable outside any transaction of its own.
//
// TSysCfgBancoAbs is the implementation over the data layer's connection.

#include "platform/firebird/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct TCfgParametro {
    QString Nome;
    nx::fb::Value Valor;
};
using TCfgParametros = QList<TCfgParametro>;

// A result read to its end. Columns are found by name without regard to
// case; a column the statement does not return raises "Campo não
// encontrado". A result without rows reads every column as null.
class TCfgDataSet {
public:
    TCfgDataSet() = default;
    TCfgDataSet(QStringList pColunas, std::vector<std::vector<nx::fb::Value>> pLinhas);

    const QStringList &Colunas() const { return FColunas; }
    int RecordCount() const { return int(FLinhas.size()); }
    bool IsEmpty() const { return FLinhas.empty(); }
    int RecNo() const { return FAtual; }
    void First() { FAtual = 0; }
    bool Eof() const { return FAtual >= RecordCount(); }
    void Next() { ++FAtual; }
    // The current row, or the last one once the cursor passed the end.
    void Last() { FAtual = std::max(0, RecordCount() - 1); }

    bool TemColuna(const QString &pColuna) const { return IndiceColuna(pColuna) >= 0; }
    int IndiceColuna(const QString &pColuna) const;
    // Columns that the missing-column retry replaced by null: a direct read
    // gives null, the tolerant readers take them as missing.
    void setColunasAnuladas(const QStringList &pColunas) { FAnuladas = pColunas; }
    bool ColunaAnulada(const QString &pColuna) const;

    // The value of the current row (the last one once past the end).
    nx::fb::Value FieldByName(const QString &pColuna) const;

private:
    QStringList FColunas;
    std::vector<std::vector<nx::fb::Value>> FLinhas;
    QStringList FAnuladas;
    int FAtual = 0;
};

class ISysCfgBanco {
public:
    virtual ~ISysCfgBanco() = default;

    // The loader's transaction, nesting by a counter of levels.
    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual int NroTransactionAberta() const = 0;

    // Runs a statement that returns rows in the loader's transaction (which
    // must be started) and reads it to the end.
    virtual TCfgDataSet Consultar(const QString &pSQL, const TCfgParametros &pParametros = {}) = 0;
    // The same in a read-only transaction created and ended for this read.
    virtual TCfgDataSet ConsultarSomenteLeitura(const QString &pSQL, const TCfgParametros &pParametros = {}) = 0;
    // Runs a statement in a transaction of its own, committed at once.
    virtual void ExecuteSQL(const QString &pSQL, const TCfgParametros &pParametros = {}) = 0;
    virtual bool TableExists(const QString &pTabela) = 0;
    // Registers an action that runs each time the connection connects again;
    // it gets a bank over the connection as it is then.
    virtual void AddOnConectAfterConfig(std::function<void(ISysCfgBanco &)> pAcao) = 0;
};
