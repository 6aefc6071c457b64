#include "common/CIDados.h"

#include "common/Exceptions.h"

bool TCIDados::CarregarDados(QObject *pDataBase)
{
    auto *conexao = dynamic_cast<IConexaoCIDados *>(pDataBase);
    if (!conexao)
        throw EArgumentNilException(QStringLiteral("pDataBase"));
    if (conexao->EhBaseDadosCEP())
        return false;
    try {
        // "1" = 1 holds for every row: the single parameter row is read.
        const QVariant ci = conexao->LookupCampo(QStringLiteral("PARAMETROS"), QStringLiteral("CI"),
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
