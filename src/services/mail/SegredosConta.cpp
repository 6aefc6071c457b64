#include "services/mail/SegredosConta.h"

#include "common/ConfiguracaoInstalacao.h"
#include "util/PF_Criptografia.h"

#include <functional>

namespace {

QString decifrar(const QString &pCifra, const std::function<QString(const QString &)> &pLegado)
{
    if (pCifra.isEmpty())
        return {};
    const QString chave = GetChaveCriptografia();
    try {
        return TPF_Criptografia::DescriptografarAES256(pCifra, chave);
    } catch (const std::exception &) {
        return pLegado(pCifra);
    }
}

} // namespace

QString CifrarSegredo(const QString &pTexto)
{
    return pTexto.isEmpty() ? QString() : TPF_Criptografia::CriptografarAES256(pTexto, GetChaveCriptografia());
}

QString DecifrarSenha(const QString &pCifra)
{
    return decifrar(pCifra, [](const QString &p) { return TPF_Criptografia::DesCriptografar(p); });
}

QString DecifrarToken(const QString &pCifra)
{
    return decifrar(pCifra, [](const QString &p) { return p; });
}
