#pragma once
// A fresh database with the program's schema as the default connection of
// the main thread, for the screens that read the database themselves. One
// database serves every test of a suite (building the schema takes a while);
// each test leaves the rows it needs behind it or removes them.

#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/Paths.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class BancoTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FPasta = std::make_unique<QTemporaryDir>();
        nx::test::TempDatabase::Options opcoes;
        opcoes.afterCreate = nx::test::applyMigrations;
        FBanco = std::make_unique<nx::test::TempDatabase>(opcoes);
    }

    static void TearDownTestSuite()
    {
        FBanco.reset();
        FPasta.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(FPasta->isValid());
        nx::Paths::SetBaseFolder(FPasta->path());
        if (!QFile::exists(nx::Paths::InstallSettingsFile()))
            TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(),
                                           TConfiguracaoInstalacao::GerarSegredos());
        TConexao c;
        c.Alias = FBanco->path();
        c.User = QStringLiteral("SYSDBA");
        ASSERT_TRUE(Banco()->Conectar(c));
    }

    void TearDown() override
    {
        Banco()->Desconectar(true);
        nx::Paths::SetBaseFolder(QString());
    }

    static TAbsDataBase *Banco() { return TBaseDadosPadrao::BD(); }

    // Runs statements, each committed, with the values bound in order.
    static void Executar(const QString &pSQL, const QVariantList &pValores = {})
    {
        Banco()->ExecuteSQL(nullptr, pSQL, pValores);
    }

private:
    static inline std::unique_ptr<QTemporaryDir> FPasta;
    static inline std::unique_ptr<nx::test::TempDatabase> FBanco;
};
