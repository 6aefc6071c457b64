#include "config/CIDados.h"

#include "config/Exceptions.h"

namespace {

TCIDados::TLookup g_lookup;

} // namespace

void TCIDados::SetLookup(TLookup pLookup)
{
    g_lookup = std::move(pLookup);
}

bool TCIDados::CarregarDados(QObject *pDataBase)
{
    if (!pDataBase || !pDataBase->inherits("TAbsDataBase"))
        throw EArgumentNilException(QStringLiteral("pDataBase"));
    if (pDataBase->inherits("TBaseDadosCEP"))
        return false;
    if (!g_lookup)
        throw TExceptionErroInterno(QStringLiteral("Leitura do código do cliente não ligada à conexão."));
    try {
        const QVariant ci = g_lookup(pDataBase, QStringLiteral("PARAMETROS"), QStringLiteral("CI"),
                                     QStringLiteral("1"), QVariant(1));
        FCI = ci.isNull() ? QString() : ci.toString();
        return true;
    } catch (...) {
        FCI.clear();
        return false;
    }
}

std::optional<int> TCIDados::NumeroCliente(const QString &pCI)
{
    if (pCI.size() < 24)
        return std::nullopt;
    bool ok = false;
    const int numero = (pCI.mid(20, 4) + pCI.left(4)).toInt(&ok);
    return ok ? std::optional<int>(numero) : std::nullopt;
}
