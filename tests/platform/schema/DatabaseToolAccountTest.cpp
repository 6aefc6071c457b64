// The database tool's checks before it changes anything, and the BASE_nn
// section it leaves for the workstations.

#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/schema/SchemaUpdater.h"
#include "platform/settings/IniFile.h"

#include "SchemaTestSupport.h"
#include "support/ServerDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nx;

namespace {

struct Result {
    int code;
    QString out;
    QString err;
};

// Runs the tool with ISC_PASSWORD set for the call only.
Result runTool(const QStringList &args, const QString &password = QStringLiteral("x"))
{
    const QByteArray old = qgetenv("ISC_PASSWORD");
    qputenv("ISC_PASSWORD", password.toUtf8());
    Result r;
    QTextStream out(&r.out), err(&r.err);
    r.code = schema::DatabaseTool::run(args, out, err);
    qputenv("ISC_PASSWORD", old);
    return r;
}

// Installation links that record what the tool hands them.
struct Recorder {
    QString plain;
    QString account;
    bool demoChecked = false;
    bool demoFinished = false;

    schema::DatabaseTool::Installation installation(bool demoReady)
    {
        schema::DatabaseTool::Installation i;
        i.checkDemo = [this, demoReady] {
            demoChecked = true;
            if (!demoReady)
                throw Exception(QStringLiteral("falta a configuração da instalação"));
        };
        i.finishDemo = [this](const fb::ConnectParams &, QTextStream &) { demoFinished = true; };
        i.encipher = [this](const QString &p) {
            plain = p;
            return QStringLiteral("CIFRA-") + QString::number(p.size());
        };
        i.recordAccount = [this](const QString &name) { account = name; };
        return i;
    }
};

class DatabaseToolAccount : public ::testing::Test {
protected:
    void TearDown() override { schema::DatabaseTool::setInstallation({}); }
    QTemporaryDir dir;
    Recorder rec;
};

} // namespace

TEST_F(DatabaseToolAccount, ADemoThatCouldNotBeFinishedIsNeverCreated)
{
    schema::DatabaseTool::setInstallation(rec.installation(false));
    const QString path = dir.filePath(QStringLiteral("demo.fdb"));
    const Result r = runTool({QStringLiteral("create"), QStringLiteral("--demo"), path});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("falta a configuração"))) << r.err.toStdString();
    EXPECT_TRUE(rec.demoChecked);
    EXPECT_FALSE(QFile::exists(path));

    // A folder that is not there is found before the engine is asked.
    const Result semPasta = runTool({QStringLiteral("create"), dir.filePath(QStringLiteral("nao/ha/banco.fdb"))});
    EXPECT_EQ(semPasta.code, 2);
    EXPECT_TRUE(semPasta.err.contains(QStringLiteral("nada foi criado"))) << semPasta.err.toStdString();
}

TEST_F(DatabaseToolAccount, AccountCommandRefusesBeforeTouchingAnything)
{
    schema::DatabaseTool::setInstallation(rec.installation(true));
    const QString ini = dir.filePath(QStringLiteral("Nolvex.ini"));
    struct Case {
        QStringList args;
        QString password;
        QString expected;
    };
    const QStringList server{QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                             QStringLiteral("1"), QStringLiteral("/dados/loja.fdb")};
    const Case cases[] = {
        {{QStringLiteral("conta"), dir.filePath(QStringLiteral("local.fdb"))}, QStringLiteral("x"), QStringLiteral("--host")},
        {QStringList{QStringLiteral("conta"), QStringLiteral("--usuario"), QStringLiteral("sysdba")} + server,
         QStringLiteral("x"), QStringLiteral("não pode ser SYSDBA")},
        {QStringList{QStringLiteral("conta"), QStringLiteral("--usuario"), QStringLiteral("a b'; DROP")} + server,
         QStringLiteral("x"), QStringLiteral("Nome de conta inválido")},
        {QStringList{QStringLiteral("conta"), QStringLiteral("--ini"), dir.filePath(QStringLiteral("nao/ha/Nolvex.ini"))} + server,
         QStringLiteral("x"), QStringLiteral("Não é possível gravar")},
        {QStringList{QStringLiteral("conta")} + server, QString(), QStringLiteral("ISC_PASSWORD")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Result r = runTool(c.args, c.password);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(c.expected)) << r.err.toStdString();
    }
    // Nothing was drawn, enciphered or recorded; port 1 was never dialled.
    EXPECT_TRUE(rec.plain.isEmpty());
    EXPECT_TRUE(rec.account.isEmpty());
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(DatabaseToolAccount, TheSectionReplacesTheClearPasswordOfTheSameDatabase)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    test::ServerDatabase db(server, QStringLiteral("tool-account"));
    schema::DatabaseTool::setInstallation(rec.installation(true));
    const QString database = db.params().database;
    const QStringList target{QStringLiteral("--host"), server.host, QStringLiteral("--port"),
                             QString::number(server.port), database};

    // A database without the role is sent to the upgrade first.
    Result r = runTool(QStringList{QStringLiteral("conta")} + target, server.password);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("nolvex-db upgrade --host"))) << r.err.toStdString();
    EXPECT_TRUE(rec.plain.isEmpty());

    schematest::execute(db.attachment(), QStringLiteral("CREATE ROLE %1").arg(QLatin1String(schema::kAppRole)));
    // An installation that already lists this database, with its password
    // in clear, and another database.
    const QString ini = dir.filePath(QStringLiteral("Nolvex.ini"));
    {
        IniFile f(ini);
        f.WriteInteger(QStringLiteral("GERAL"), QStringLiteral("QTDE_BASE"), 2);
        f.WriteString(QStringLiteral("BASE_01"), QStringLiteral("DADOS_PATH"), QStringLiteral("/outra/base.fdb"));
        f.WriteString(QStringLiteral("BASE_02"), QStringLiteral("DADOS_ALIAS"), QStringLiteral("Loja"));
        f.WriteString(QStringLiteral("BASE_02"), QStringLiteral("DADOS_IP"), server.host);
        f.WriteString(QStringLiteral("BASE_02"), QStringLiteral("DADOS_PATH"), database);
        f.WriteString(QStringLiteral("BASE_02"), QStringLiteral("FIREBIRD_OPCAO"), QStringLiteral("senha-em-claro"));
    }
    r = runTool(QStringList{QStringLiteral("conta"), QStringLiteral("--usuario"), QStringLiteral("caixa"),
                            QStringLiteral("--ini"), ini} + target,
                server.password);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(rec.account, QStringLiteral("CAIXA"));
    const QString first = rec.plain;
    ASSERT_GE(first.size(), 24);

    const IniFile f(ini);
    EXPECT_EQ(f.ReadInteger(QStringLiteral("GERAL"), QStringLiteral("QTDE_BASE"), 0), 2);
    EXPECT_EQ(f.ReadString(QStringLiteral("BASE_02"), QStringLiteral("DADOS_ALIAS")), QStringLiteral("Loja"));
    EXPECT_EQ(f.ReadString(QStringLiteral("BASE_02"), QStringLiteral("FIREBIRD_PORTA")), QString::number(server.port));
    EXPECT_EQ(f.ReadString(QStringLiteral("BASE_02"), QStringLiteral("FIREBIRD_CRYPTO_AES")),
              QStringLiteral("CIFRA-") + QString::number(first.size()));
    EXPECT_FALSE(f.ValueExists(QStringLiteral("BASE_02"), QStringLiteral("FIREBIRD_OPCAO")));
    EXPECT_EQ(f.ReadString(QStringLiteral("BASE_01"), QStringLiteral("DADOS_PATH")), QStringLiteral("/outra/base.fdb"));
    QFile texto(ini);
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    EXPECT_FALSE(texto.readAll().contains(first.toUtf8()));

    const QString role = QString::fromLatin1(schema::kAppRole);
    {
        fb::Attachment caixa(db.paramsFor(QStringLiteral("CAIXA"), first, role));
        EXPECT_EQ(schema::inspectAccount(caixa).role, role);
        caixa.detach();
    }

    // Run again: a new password; the old one no longer opens the database.
    // Printed, the section holds only the enciphered form.
    r = runTool(QStringList{QStringLiteral("conta"), QStringLiteral("--usuario"), QStringLiteral("caixa")} + target,
                server.password);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_NE(rec.plain, first);
    EXPECT_TRUE(r.out.contains(QStringLiteral("FIREBIRD_CRYPTO_AES=CIFRA-"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(rec.plain));
    try {
        fb::Attachment antiga(db.paramsFor(QStringLiteral("CAIXA"), first, role));
        ADD_FAILURE() << "the replaced password still works";
    } catch (const fb::DatabaseError &e) {
        EXPECT_TRUE(e.isLoginFailure()) << e.message().toStdString();
    }
    fb::Attachment nova(db.paramsFor(QStringLiteral("CAIXA"), rec.plain, role));
    nova.detach();
}
