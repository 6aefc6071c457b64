#include "support/DatabaseFixtures.h"

#include "common/ConfiguracaoInstalacao.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"

#include <QTemporaryDir>

namespace nx::test {

namespace {

void bindAll(nx::fb::Statement &statement, NamedParams params)
{
    for (const auto &[name, value] : params)
        statement.setParam(QString::fromLatin1(name), value);
}

} // namespace

void execute(nx::fb::Attachment &attachment, const QStringList &statements, const QList<nx::fb::Value> &values)
{
    for (const QString &sql : statements) {
        nx::fb::Transaction tr(attachment);
        tr.start();
        nx::fb::Statement st(tr, sql);
        for (int i = 0; i < values.size(); ++i)
            st.setParam(i, values.at(i));
        st.run(tr);
        tr.commit();
    }
}

nx::fb::Value firstValue(nx::fb::Attachment &attachment, const QString &sql)
{
    nx::fb::Transaction tr(attachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Value v = firstValue(tr, sql);
    tr.commit();
    return v;
}

quint64 execute(nx::fb::Transaction &transaction, const QString &sql, NamedParams params)
{
    nx::fb::Statement st(transaction, sql);
    bindAll(st, params);
    return st.execute(transaction);
}

nx::fb::Value firstValue(nx::fb::Transaction &transaction, const QString &sql, NamedParams params)
{
    nx::fb::Statement st(transaction, sql);
    bindAll(st, params);
    st.openCursor(transaction);
    if (!st.fetch())
        return {};
    nx::fb::Value v = st.value(0);
    st.closeCursor();
    return v;
}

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
