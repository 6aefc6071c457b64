#pragma once
// Fixtures of the shell tests: a base folder with the installation
// settings, a database with the schema the shell uses and the demo data,
// the default connection on it, the session data and a configuration tree
// that loads users from it.

#include "config/SysCfgBancoAbs.h"
#include "support/TempDatabase.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

namespace shelltest {

// The legacy scramble constant of the test installation.
constexpr quint8 kConstanteLegado = 0xA7;

// Base folder and settings, once per test program.
void prepararPastaBase();
// The shell's migrations on top of the base schema, then the demo data.
void aplicarMigracoesShell(nx::fb::Attachment &pAttachment);
// A fresh main configuration tree whose users load from the database.
void novaArvoreConfiguracao();

class ShellDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A statement in a transaction of its own through a second attachment
    // (what another workstation sees); the i-th value is the i-th parameter.
    void executar(const QString &pSQL, const QVariantList &pValores = {});
    QVariant consultar(const QString &pSQL, const QVariantList &pValores = {});
    // Inserts a user and returns its id. pSalt empty: a legacy row.
    int novoUsuario(const QString &pNome, int pTipo, const QString &pSenha, const QString &pSalt = QString(),
                    const QString &pCodigo = QString(), int pStatus = 0);
    // Gives a user a permission row for the module key (row of SYS_MODULO
    // created when missing).
    void permitir(int pUsuario, const QString &pModulo, int pAcesso, int pNovo = 1, int pEditar = 1, int pExcluir = 1);
    // A fresh main configuration tree whose users load from the database.
    void novaArvoreConfiguracao();

    std::unique_ptr<nx::test::TempDatabase> FBanco;
    std::unique_ptr<nx::fb::Attachment> FFora;
    std::unique_ptr<TSysCfgBancoAbs> FBancoCfg;
};

} // namespace shelltest
