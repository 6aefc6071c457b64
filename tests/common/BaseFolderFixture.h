#pragma once
// A fresh base folder per test, with the session object created the way the
// start-up does, and everything global put back afterwards.

#include "common/ConfiguracaoInstalacao.h"
#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/FormatSettings.h"
#include "platform/settings/Paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class BaseFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        nx::Paths::SetBaseFolder(dir.path());
        nx::Paths::SetProgramFolder(dir.path());
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }

    void TearDown() override
    {
        TDadosGerais::FINALIZAR();
        SetDecifradorSenhaAES256({});
        SetDecifradorSenhaAES({});
        ListaBaseDados.clear();
        BaseDefault = 0;
        TFormatSettingsGlobal::Set(TFormatSettings());
        nx::Paths::SetBaseFolder({});
        nx::Paths::SetProgramFolder({});
        TConstanteInitialization::INICIALIZAR();
    }

    QString file(const QString &name) const { return dir.filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void writeSecrets() const
    {
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(),
                                       {QStringLiteral("chave-aes"), QStringLiteral("chave-config"),
                                        QStringLiteral("senha-padrao"), QStringLiteral("senha-login"),
                                        QStringLiteral("sal-usuario"), 0xA7, QStringLiteral("QWERTYUIOP")});
    }

    QTemporaryDir dir;
};
