#pragma once
// Fixtures of the data-layer tests: a fresh embedded database with the base
// migrations, a connection of the data layer on it, and a base folder with
// the installation settings file.

#include "data/AbsDataBase.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace nx::fb {
class Attachment;
class Value;
} // namespace nx::fb

namespace datatest {

// Default database password of the test installation.
inline const QString kSenhaPadrao = QStringLiteral("padrao-teste");

// Applies db/migrations/*.sql in order, one committed statement at a time.
void aplicarMigracoes(nx::fb::Attachment &pAttachment);

// Runs statements on a raw attachment, each in its own committed transaction.
void executar(nx::fb::Attachment &pAttachment, const QStringList &pComandos);
// First column of the first row (null when none), in a transaction of its own.
nx::fb::Value consultar(nx::fb::Attachment &pAttachment, const QString &pSQL);

// A base folder (with nolvex-install.ini) for the whole test program.
void prepararPastaBase();

class DataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TConexao conexao() const;
    // A statement through a second attachment: what other users see.
    nx::fb::Value deFora(const QString &pSQL);
    void executarDeFora(const QStringList &pComandos);

    std::unique_ptr<nx::test::TempDatabase> FBanco;
    std::unique_ptr<TAbsDataBase> FDb;
    std::unique_ptr<nx::fb::Attachment> FFora;
};

} // namespace datatest
