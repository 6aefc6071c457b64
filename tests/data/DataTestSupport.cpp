#include "DataTestSupport.h"

#include "common/ConfiguracaoInstalacao.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/SqlScript.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"

#include <QDir>
#include <QFile>

namespace datatest {

void executar(nx::fb::Attachment &pAttachment, const QStringList &pComandos)
{
    for (const QString &comando : pComandos) {
        nx::fb::Transaction tr(pAttachment);
        tr.start();
        nx::fb::Statement st(tr, comando);
        st.run(tr);
        tr.commit();
    }
}

nx::fb::Value consultar(nx::fb::Attachment &pAttachment, const QString &pSQL)
{
    nx::fb::Transaction tr(pAttachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, pSQL);
    st.openCursor(tr);
    nx::fb::Value v = st.fetch() ? st.value(0) : nx::fb::Value();
    st.closeCursor();
    tr.commit();
    return v;
}

void prepararPastaBase()
{
    static QTemporaryDir pasta;
    static bool pronta = false;
    if (pronta)
        return;
    nx::Paths::SetBaseFolder(pasta.path());
    auto segredos = TConfiguracaoInstalacao::GerarSegredos();
    segredos.SenhaPadraoBanco = kSenhaPadrao;
    TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), segredos);
    pronta = true;
}

void DataTest::SetUp()
{
    prepararPastaBase();
    nx::test::TempDatabase::Options options;
    options.afterCreate = nx::test::applyBaseMigrations;
    FBanco = std::make_unique<nx::test::TempDatabase>(options);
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

TConexao DataTest::conexao() const
{
    TConexao c;
    c.Alias = FBanco->path();
    c.User = QStringLiteral("SYSDBA");
    return c;
}

nx::fb::Value DataTest::deFora(const QString &pSQL)
{
    return consultar(*FFora, pSQL);
}

void DataTest::executarDeFora(const QStringList &pComandos)
{
    executar(*FFora, pComandos);
}

} // namespace datatest
