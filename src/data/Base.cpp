#include "data/Base.h"

#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

TBase::TBase(QObject *AOwner, TAbsDataBase *pBase) : QObject(AOwner)
{
    auto *transacaoDono = qobject_cast<TAbsTransaction *>(AOwner);
    auto *baseDono = qobject_cast<TBase *>(AOwner);
    if ((transacaoDono || baseDono) && pBase)
        throw TExceptionErroInterno(QStringLiteral(
            "Quando o Owner for uma Transação ou um TBase não é necessario passar a Base de conexão"));
    if (transacaoDono) {
        FTransaction = transacaoDono;
    } else if (baseDono) {
        FTransaction = baseDono->Transaction();
        FMasterBase = baseDono;
    } else {
        TAbsDataBase *db = pBase ? pBase : TBaseDadosPadrao::BD();
        auto *tr = new TAbsTransaction(this);
        tr->setAbsDataBase(db);
        FTransaction = tr;
        FTransacaoPropria = true;
    }
}

TBase::~TBase() = default;

TAbsTransaction *TBase::Transaction() const { return FTransaction.data(); }

nx::db::Field *TBase::Campo(const QString &) { return nullptr; }

void TBase::init()
{
    if (FIniciado)
        return;
    FIniciado = true;
    AfterConstruction();
}

QString TBase::NomeClasse() const
{
    const char *mangled = typeid(*this).name();
    int estado = 0;
    std::unique_ptr<char, void (*)(void *)> nome(abi::__cxa_demangle(mangled, nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && nome ? nome.get() : mangled);
}
