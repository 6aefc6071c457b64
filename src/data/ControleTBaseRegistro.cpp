#include "data/ControleTBaseRegistro.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"

#include <memory>

namespace {
T_ControleTBaseRegistro *GInstancia = nullptr;
// The instance made by INICIALIZAR.
std::unique_ptr<T_ControleTBaseRegistro> GPropria;
} // namespace

T_ControleTBaseRegistro::T_ControleTBaseRegistro(QObject *AOwner) : QObject(AOwner)
{
    if (GInstancia)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
    GInstancia = this;
}

T_ControleTBaseRegistro::~T_ControleTBaseRegistro()
{
    if (GInstancia == this)
        GInstancia = nullptr;
}

void T_ControleTBaseRegistro::INICIALIZAR()
{
    if (!GInstancia)
        GPropria = std::make_unique<T_ControleTBaseRegistro>();
}

void T_ControleTBaseRegistro::FINALIZAR()
{
    GPropria.reset();
}

T_ControleTBaseRegistro *T_ControleTBaseRegistro::Instancia()
{
    INICIALIZAR();
    return GInstancia;
}

void T_ControleTBaseRegistro::AddRegistroTBase(const QString &pClassName, const QVariant &pValue)
{
    if (TAbsDataBase::IsMainThread())
        FRegistros.insert(pClassName, pValue);
}

bool T_ControleTBaseRegistro::RegistroTBaseLocalizado(const QString &pClassName, const QVariant &pValue) const
{
    if (!TAbsDataBase::IsMainThread())
        return false;
    const auto it = FRegistros.constFind(pClassName);
    return it != FRegistros.cend() && it.value() == pValue;
}

void T_ControleTBaseRegistro::RemoveRegistroTBase(const QString &pClassName, const QVariant &pValue)
{
    if (!TAbsDataBase::IsMainThread())
        return;
    const auto it = FRegistros.constFind(pClassName);
    if (it != FRegistros.cend() && it.value() == pValue)
        FRegistros.erase(it);
}
