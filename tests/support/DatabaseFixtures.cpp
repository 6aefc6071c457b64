#include "support/DatabaseFixtures.h"

#include "common/ConfiguracaoInstalacao.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/Paths.h"

#include <QTemporaryDir>

namespace nx::test {

void useInstallFolder()
{
    static QTemporaryDir folder;
    static bool ready = false;
    nx::Paths::SetBaseFolder(folder.path());
    if (ready)
        return;
    auto secrets = TConfiguracaoInstalacao::GerarSegredos();
    secrets.SenhaPadraoBanco = kSenhaPadrao;
    TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), secrets);
    ready = true;
}

TConexao connectionTo(const TempDatabase &database)
{
    TConexao c;
    c.Alias = database.path();
    c.User = QStringLiteral("SYSDBA");
    return c;
}

DataLayerDatabase::DataLayerDatabase(TempDatabase::Options options) : Db(std::move(options))
{
    useInstallFolder();
    Conexao = std::make_unique<TAbsDataBase>();
    Conexao->Conectar(conexao());
}

void DataTest::SetUp()
{
    useInstallFolder();
    FBanco = std::make_unique<TempDatabase>(withSchema(schema()));
    FDb = std::make_unique<TAbsDataBase>();
    ASSERT_TRUE(FDb->Conectar(conexao()));
    FFora = FBanco->attach();
}

void DataTest::TearDown()
{
    FFora.reset();
    FDb.reset();
    FBanco.reset();
}

void DefaultConnectionTest::SetUpTestSuite()
{
    FBanco = std::make_unique<TempDatabase>(withSchema(migratedSchema()));
}

void DefaultConnectionTest::TearDownTestSuite()
{
    FBanco.reset();
}

void DefaultConnectionTest::SetUp()
{
    useInstallFolder();
    ASSERT_TRUE(Banco()->Conectar(connectionTo(*FBanco)));
}

void DefaultConnectionTest::TearDown()
{
    Banco()->Desconectar(true);
    nx::Paths::SetBaseFolder(QString());
}

TAbsDataBase *DefaultConnectionTest::Banco()
{
    return TBaseDadosPadrao::BD();
}

void DefaultConnectionTest::Executar(const QString &pSQL, const QVariantList &pValores)
{
    Banco()->ExecuteSQL(nullptr, pSQL, pValores);
}

} // namespace nx::test
