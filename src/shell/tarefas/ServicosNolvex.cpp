#include "shell/tarefas/ServicosNolvex.h"

#include "common/CIDados.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

namespace {

QString ler(const char *pSecao, const char *pChave)
{
    return nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
        .ReadString(QLatin1String(pSecao), QLatin1String(pChave))
        .trimmed();
}

} // namespace

QString TServicosNolvex::Ler(const char *pChave)
{
    return ler("SERVICOS", pChave);
}

QString TServicosNolvex::LerSegredo(const char *pChave)
{
    return ler("SEGREDOS", pChave);
}

bool TServicosNolvex::BaseHospedada(const QString &pIP)
{
    const QString dominio = Ler("HOSPEDAGEM_DOMINIO");
    return !dominio.isEmpty() && pIP.contains(dominio, Qt::CaseSensitive);
}

bool TServicosNolvex::AmbienteInterno()
{
    return Ler("AMBIENTE_INTERNO") == QLatin1String("S");
}

int TServicosNolvex::NumeroCliente()
{
    return TCIDados::NumeroCliente(TBaseDadosPadrao::BD()->DadosCI().GetCI()).value_or(0);
}

bool TServicosNolvex::ClienteTeste(int pNumero)
{
    return pNumero == 9999 || pNumero == 12345 || pNumero == 54321;
}
