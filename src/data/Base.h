#pragma once
// The root of the business, query and selection objects: it decides which
// transaction an object works in.
//
// An object owned by a transaction works in it; one owned by another TBase
// shares its owner's transaction (a whole tree of objects saves and rolls
// back together); any other object creates a transaction of its own on the
// given connection, or on the calling thread's default one.
//
// The create hooks of descendants are virtual, so they cannot run inside a
// constructor. Objects are made through make<T>(owner, ...) (or makeUnique
// without an owner), which constructs and then runs AfterConstruction().

#include "common/Exceptions.h"
#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

class TAbsDataBase;
class TAbsTransaction;

namespace nx::db {
class Field;
}

using TAbsDtSrc = nx::db::DataSource;

class TBase : public QObject {
    Q_OBJECT
public:
    TBase(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBase() override;

    TBase *MasterBase() const { return FMasterBase; }
    TAbsTransaction *Transaction() const;
    // The object created its transaction (and frees it).
    bool DonoDaTransacao() const { return FTransacaoPropria; }

    virtual nx::db::Field *Campo(const QString &pFieldName);

    // Runs the construction hooks once; make<T> calls it.
    void init();
    bool Iniciado() const { return FIniciado; }

    // The class name of the most derived object ("TMov_Pedido").
    QString NomeClasse() const;

protected:
    // What the original ran after the constructor: the create hooks.
    virtual void AfterConstruction() {}

private:
    QPointer<TBase> FMasterBase;
    QPointer<TAbsTransaction> FTransaction;
    bool FTransacaoPropria = false;
    bool FIniciado = false;
};

// Constructs a T owned by AOwner and runs its create hooks. The owner frees
// it; a failing hook frees it at once and the error goes on.
template <typename T, typename... Args>
T *make(QObject *AOwner, Args &&...pArgs)
{
    if (!AOwner)
        throw TExceptionErroInterno(QStringLiteral("make: objeto sem dono; use makeUnique"));
    std::unique_ptr<T> objeto(new T(AOwner, std::forward<Args>(pArgs)...));
    objeto->init();
    return objeto.release();
}

// The same without an owner: the caller holds the object.
template <typename T, typename... Args>
std::unique_ptr<T> makeUnique(Args &&...pArgs)
{
    std::unique_ptr<T> objeto(new T(nullptr, std::forward<Args>(pArgs)...));
    objeto->init();
    return objeto;
}
