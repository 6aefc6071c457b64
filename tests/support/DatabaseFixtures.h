#pragma once
// Database fixtures of the tests above the platform: the installation folder
// the data layer reads and the data layer's connection on a temporary
// database.

#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/firebird/Value.h"
#include "platform/settings/Paths.h"
#include "support/Migrations.h"
#include "support/Sql.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace nx::test {

// Default database password of the test installation.
inline const QString kSenhaPadrao = QStringLiteral("padrao-teste");
// Points the base folder at one folder of the test program holding the
// installation settings (nolvex-install.ini), made on the first call.
void useInstallFolder();

// The data layer's connection parameters for a temporary database.
TConexao connectionTo(const TempDatabase &database);

// A temporary database with a connection of the data layer on it, for tests
// that hold one as a member.
class DataLayerDatabase {
public:
    explicit DataLayerDatabase(TempDatabase::Options options = withSchema(migratedSchema()));

    TConexao conexao() const { return connectionTo(Db); }
    void Executar(const QStringList &pComandos, const QList<nx::fb::Value> &pValores = {})
    {
        execute(Db.attachment(), pComandos, pValores);
    }
    nx::fb::Value Consultar(const QString &pSQL) { return firstValue(Db.attachment(), pSQL); }

    TempDatabase Db;
    std::unique_ptr<TAbsDataBase> Conexao;
};

// A fixture with a fresh database of the data layer's base schema for each
// test, a connection on it and a second attachment (what other users see).
class DataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The schema the database starts from.
    virtual TempDatabase::Schema schema() const { return baseSchema(); }

    TConexao conexao() const { return connectionTo(*FBanco); }
    nx::fb::Value deFora(const QString &pSQL) { return firstValue(*FFora, pSQL); }
    void executarDeFora(const QStringList &pComandos) { execute(*FFora, pComandos); }

    std::unique_ptr<TempDatabase> FBanco;
    std::unique_ptr<TAbsDataBase> FDb;
    std::unique_ptr<nx::fb::Attachment> FFora;
};

// A database with the program's schema as the default connection of the
// main thread, for the screens that read the database themselves. One
// database serves every test of a suite; each test leaves the rows it needs
// behind it or removes them.
class DefaultConnectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static TAbsDataBase *Banco();
    // Runs a statement through the default connection, committed, with the
    // values bound in order.
    static void Executar(const QString &pSQL, const QVariantList &pValores = {});

private:
    static inline std::unique_ptr<TempDatabase> FBanco;
};

} // namespace nx::test
