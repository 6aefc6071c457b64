#include "common/SefazCfgIni.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QFile>

TSefazConfigs TSefazCfgIni::RetornaConfigs(const QString &pEstado)
{
    TSefazConfigs configs;
    const QString arquivo = nx::Paths::SefazIniFile();
    if (!QFile::exists(arquivo))
        return configs;
    const nx::IniFile ini(arquivo);
    const QString secao = QStringLiteral("ESTADO_") + pEstado;
    const auto simNao = [&](const QString &chave) {
        return ini.ReadString(secao, chave, QStringLiteral("S")) == QLatin1String("S");
    };
    configs.ForcarGerarTagRejeicao938 = simNao(QStringLiteral("ForcarGerarTagRejeicao938"));
    configs.ResposavelTecnico = simNao(QStringLiteral("ResposavelTecnico"));
    return configs;
}
