#include "services/net/ConfiguracaoServicos.h"

#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QFile>

QString TConfiguracaoServicos::Ler(const QString &pSecao, const QString &pChave)
{
    const QString arquivo = nx::Paths::InstallSettingsFile();
    if (!QFile::exists(arquivo))
        return {};
    return nx::IniFile(arquivo, nx::IniEncoding::Utf8).ReadString(pSecao, pChave).trimmed();
}

QString TConfiguracaoServicos::Exigir(const QString &pSecao, const QString &pChave)
{
    const QString valor = Ler(pSecao, pChave);
    if (valor.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Configuração não definida: [%1] %2 em \"%3\".")
                                        .arg(pSecao, pChave, nx::Paths::InstallSettingsFile()));
    return valor;
}

QString TConfiguracaoServicos::Endereco(const QString &pChave, const QString &pPadrao)
{
    QString valor = Ler(QStringLiteral("SERVICOS"), pChave);
    if (valor.isEmpty())
        valor = pPadrao;
    while (valor.endsWith(QLatin1Char('/')))
        valor.chop(1);
    return valor;
}
