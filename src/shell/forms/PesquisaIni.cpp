#include "shell/forms/PesquisaIni.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

namespace pesquisaini {

QString Ler(const QString &pSecao, const QString &pChave, const QString &pPadrao)
{
    return nx::IniFile(nx::Paths::SearchIniFile()).ReadString(pSecao, pChave, pPadrao);
}

void Gravar(const QString &pSecao, const QString &pChave, const QString &pValor)
{
    nx::IniFile(nx::Paths::SearchIniFile()).WriteString(pSecao, pChave, pValor);
}

} // namespace pesquisaini
