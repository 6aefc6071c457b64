#include "support/DatabaseFixtures.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsEvent.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/firebird/Value.h"
#include "platform/settings/Paths.h"
#include "support/FirebirdServer.h"

#include <QDir>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <thread>

using namespace nx::test;

namespace {

class ConnectionTest : public DataTest {};

// Runs pWork in a new thread and waits for it.
void emOutraThread(const std::function<void()> &pWork)
{
    std::thread t(pWork);
    t.join();
}

const QString kMensagemThread =
    QStringLiteral("TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!");

} // namespace

TEST_F(ConnectionTest, BlankPathIsAValidationErrorAfterTheParametersAreKept)
{
    TAbsDataBase db;
    bool antes = false;
    db.ConnectBefore = [&](TAbsDataBase *) { antes = true; };
    try {
        db.Conectar(3050, QStringLiteral("servidor"), QStringLiteral("  "), QStringLiteral("SYSDBA"), QStringLiteral(" x "),
                    QString(), QStringLiteral("N"));
        FAIL() << "connected without a path";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi informado o path de conexão a base de dados!"));
    }
    EXPECT_TRUE(antes);
    EXPECT_EQ(db.UltimaConexao().IP, QStringLiteral("servidor"));
    EXPECT_EQ(db.UltimaConexao().Porta, 3050);
    EXPECT_EQ(db.UltimaConexao().User, QStringLiteral("SYSDBA"));
    EXPECT_EQ(db.UltimaConexao().Senha, QStringLiteral(" x ")) << "a plain password is sent unchanged";
    EXPECT_FALSE(db.Connected());
}

TEST_F(ConnectionTest, ConnectingCallsItsListenersInOrder)
{
    TAbsDataBase db;
    QStringList chamadas;
    int cfgMarcador = 0;
    auto *cfg = reinterpret_cast<TSysCfg *>(&cfgMarcador);
    TAbsDataBase::SetProvedorSysCfg([cfg] { return cfg; });
    db.ConnectBefore = [&](TAbsDataBase *) { chamadas << QStringLiteral("before"); };
    db.ConnectAfter = [&](TAbsDataBase *) { chamadas << QStringLiteral("after"); };
    db.AddOnConectAfter([&](TAbsDataBase *p) { chamadas << (p == &db ? QStringLiteral("a1") : QStringLiteral("?")); });
    db.AddOnConectAfter([&](TAbsDataBase *) { chamadas << QStringLiteral("a2"); });
    db.AddOnConectAfterConfig([&](TAbsDataBase *, TSysCfg *c) {
        chamadas << (c == cfg ? QStringLiteral("cfg") : QStringLiteral("cfg?"));
    });
    ASSERT_TRUE(db.Conectar(conexao()));
    TAbsDataBase::SetProvedorSysCfg(nullptr);
    EXPECT_EQ(chamadas, QStringList({QStringLiteral("before"), QStringLiteral("a1"), QStringLiteral("a2"),
                                     QStringLiteral("after"), QStringLiteral("cfg")}));
    EXPECT_EQ(db.Attachment().params().charSet, QStringLiteral("WIN1252")) << "empty character set";
    EXPECT_EQ(db.DataBase(), FBanco->path());

    // A listener's error leaves Conectar.
    db.AddOnConectAfter([](TAbsDataBase *) { throw TExceptionValidacao(QStringLiteral("ouvinte")); });
    EXPECT_THROW(db.Conectar(conexao()), TExceptionValidacao);
}

TEST_F(ConnectionTest, MainThreadConnectionTellsTheDatabaseWhoIsWorking)
{
    TDadosGerais::INICIALIZAR();
    DadosGerais->UsuarioAtual().ID = 7;
    TAbsDataBase db;
    ASSERT_TRUE(db.Conectar(conexao()));
    DadosGerais->UsuarioAtual().ID = 0;
    TDadosGerais::FINALIZAR();

    std::unique_ptr<TAbsSQL> sql(db.TransactionReadOnly()->GetNewAbsSQL());
    TAbsTransactionGuard nivel(*db.TransactionReadOnly());
    sql->SQL().setText(QStringLiteral("select rdb$get_context('USER_SESSION', 'USUARIO_ID') from rdb$database"));
    sql->ExecQuery();
    EXPECT_EQ(sql->Fields(0).AsString(), QStringLiteral("7"));
    nivel.Commit();
}

TEST_F(ConnectionTest, BDServesTheMainThreadAndRegisteredThreadsOnly)
{
    TBaseDadosPadrao::INICIALIZAR();
    TAbsDataBase *principal = TBaseDadosPadrao::BD();
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(TBaseDadosPadrao::BD(), principal) << "one default connection";
    EXPECT_FALSE(principal->Connected());

    struct Relato {
        QString classe, mensagem, usuario;
        int cliente = 0;
    } relato;
    TBaseDadosPadrao::SetReportarErro([&](const nx::Exception &e, int cliente, const QString &usuario) {
        relato = {QLatin1String(e.className()), e.message(), usuario, cliente};
    });

    QString erro;
    TAbsDataBase *visto = nullptr;
    TAbsDataBase *depois = nullptr;
    const TConexao c = conexao();
    emOutraThread([&] {
        try {
            TBaseDadosPadrao::BD();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            erro = e.message();
        }
        TAbsDataBase db;
        db.Conectar(c);
        const qint64 id = TBaseDadosPadrao::CurrentThreadID();
        TBaseDadosPadrao::RegisterTThread(id, &db);
        visto = TBaseDadosPadrao::BD();
        // It works in this thread.
        visto->GetDateTime();
        EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(id), &db);
        try {
            depois = TBaseDadosPadrao::BD();
        } catch (const TExceptionRecursoNaoDisponivel &) {
        }
        db.Desconectar(true);
    });
    TBaseDadosPadrao::SetReportarErro(nullptr);
    EXPECT_EQ(erro, kMensagemThread);
    EXPECT_NE(visto, nullptr);
    EXPECT_NE(visto, principal);
    EXPECT_EQ(depois, nullptr);
    EXPECT_EQ(relato.classe, QStringLiteral("TExceptionRecursoNaoDisponivel"));
    EXPECT_EQ(relato.mensagem, kMensagemThread);
    EXPECT_EQ(relato.cliente, 9999);
    EXPECT_EQ(relato.usuario, QStringLiteral("TBaseDadosPadrao em TThread"));

    TBaseDadosPadrao::FINALIZAR();
}

TEST_F(ConnectionTest, ThreadRegistry)
{
    TBaseDadosPadrao::INICIALIZAR();
    QPointer<TAbsDataBase> primeira = new TAbsDataBase;
    auto segunda = std::make_unique<TAbsDataBase>();
    EXPECT_EQ(TBaseDadosPadrao::RegisterTThread(QStringLiteral("42"), primeira), primeira.data());
    EXPECT_EQ(TBaseDadosPadrao::RegisterTThread(42, primeira), primeira.data()) << "same connection again";
    EXPECT_FALSE(primeira.isNull());
    TBaseDadosPadrao::RegisterTThread(42, segunda.get());
    EXPECT_TRUE(primeira.isNull()) << "the replaced connection is freed";
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(QStringLiteral("42")), segunda.get());
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(42), segunda.get());
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(42), nullptr);
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(42), nullptr);

    // A session-key provider replaces the thread id.
    TBaseDadosPadrao::AddonGetEspecificoID([] { return QStringLiteral("sessao-1"); });
    TBaseDadosPadrao::RegisterTThread(QStringLiteral("sessao-1"), segunda.get());
    TAbsDataBase *visto = nullptr;
    emOutraThread([&] { visto = TBaseDadosPadrao::BD(); });
    EXPECT_EQ(visto, segunda.get());
    TBaseDadosPadrao::UnRegisterTThread(QStringLiteral("sessao-1"));
    TBaseDadosPadrao::AddonGetEspecificoID(nullptr);
    TBaseDadosPadrao::FINALIZAR();
}

TEST_F(ConnectionTest, EventsArriveOnTheMainThread)
{
    QStringList recebidos;
    bool threadPrincipal = false;
    TAbsEvent *evento = FDb->Event();
    evento->OnEvent = [&](const QString &nome) {
        recebidos << nome;
        threadPrincipal = QThread::currentThread() == qApp->thread();
    };
    evento->setEvents({QStringLiteral("EV_TESTE"), QStringLiteral("EV_OUTRO")});
    evento->setMonitoring(true);
    ASSERT_TRUE(evento->Active());

    FDb->ExecuteSQL(nullptr, QStringLiteral("execute procedure EXECUTE_EVENT(?)"), {QStringLiteral("EV_TESTE")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recebidos.isEmpty(); }, 10000));
    EXPECT_EQ(recebidos, QStringList({QStringLiteral("EV_TESTE")}));
    EXPECT_TRUE(threadPrincipal);

    // A reconnect binds the listener again.
    ASSERT_TRUE(FDb->Conectar(conexao()));
    EXPECT_TRUE(evento->Active());
    FDb->ExecuteSQL(nullptr, QStringLiteral("execute procedure EXECUTE_EVENT(?)"), {QStringLiteral("EV_OUTRO")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return recebidos.size() == 2; }, 10000));
    EXPECT_EQ(recebidos.value(1), QStringLiteral("EV_OUTRO"));

    evento->setMonitoring(false);
    EXPECT_FALSE(evento->Active());
}

TEST_F(ConnectionTest, SqlLogGoesToTheLogFolderWithoutValues)
{
    QDir(nx::Paths::LogsFolder()).removeRecursively();
    auto db = std::make_unique<TBaseDadosPadrao>();
    ASSERT_TRUE(db->Conectar(conexao()));
    db->setLogGerar(true);
    std::unique_ptr<TAbsTransaction> tr(db->GetNewAbsTransaction());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    sql->setObjectName(QStringLiteral("sqlSenha"));
    tr->StartTransaction();
    sql->SQL().setText(QStringLiteral("select 1 from rdb$database where cast(:SEGREDO as varchar(40)) is not null"));
    sql->ParamByName(QStringLiteral("SEGREDO")).AsString = QStringLiteral("valor-secreto-123");
    sql->ExecQuery();
    tr->Commit();
    const QStringList linhas = db->LinhasLog();
    db->setLogGerar(false);

    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Data Hora: ")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("TAbsSQL.sqlSenha: ") + sql->SQL().Text()));
    const QStringList arquivos = QDir(nx::Paths::LogsFolder()).entryList({QStringLiteral("SQLNolvex_*.log")});
    ASSERT_EQ(arquivos.size(), 1);
    QFile f(QDir(nx::Paths::LogsFolder()).filePath(arquivos.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral(":SEGREDO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("valor-secreto-123")));
}

// ---------------------------------------------------------------- server

namespace {

class ServerConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useInstallFolder();
        const auto servidor = nx::test::FirebirdServer::fromEnvironment();
        if (!servidor)
            GTEST_SKIP() << "NX_FB_HOST is not set: no Firebird server for this run";
        FServidor = *servidor;
        const QString nome = QStringLiteral("data-%1.fdb").arg(QDateTime::currentMSecsSinceEpoch());
        FParams = FServidor.params(nome);
        FCriada = std::make_unique<nx::fb::Attachment>();
        FCriada->createDatabase(FParams);
    }
    void TearDown() override
    {
        if (FCriada && FCriada->isConnected())
            FCriada->dropDatabase();
    }

    bool conectar(TAbsDataBase &db, int porta, const QString &ip, const QString &senha, const QString &usuario = {})
    {
        return db.Conectar(porta, ip, FParams.database, usuario.isEmpty() ? FServidor.user : usuario, senha, QString(),
                           QStringLiteral("N"));
    }

    nx::test::FirebirdServer FServidor;
    nx::fb::ConnectParams FParams;
    std::unique_ptr<nx::fb::Attachment> FCriada;
};

} // namespace

TEST_F(ServerConnectionTest, ConnectsOverTcpIp)
{
    TAbsDataBase db;
    EXPECT_TRUE(conectar(db, FServidor.port, FServidor.host, FServidor.password));
    EXPECT_EQ(db.IP(), FServidor.host);
    EXPECT_TRUE(db.FullTestConnected());

    // A host that carries its port: the port argument is not used.
    TAbsDataBase comPorta;
    const QString hostPorta = QStringLiteral("%1/%2").arg(FServidor.host).arg(FServidor.port);
    EXPECT_TRUE(conectar(comPorta, 1, hostPorta, FServidor.password));
}

TEST_F(ServerConnectionTest, WrongPasswordMessage)
{
    TAbsDataBase db;
    try {
        conectar(db, FServidor.port, FServidor.host, FServidor.password + QStringLiteral("x"));
        FAIL() << "connected with a wrong password";
    } catch (const nx::fb::DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!"));
        EXPECT_TRUE(e.isLoginFailure());
    }
    EXPECT_FALSE(db.Connected());

    // Another failure keeps the driver's own message.
    try {
        conectar(db, FServidor.port, FServidor.host + QStringLiteral("/1"), FServidor.password);
        FAIL() << "connected to a closed port";
    } catch (const nx::fb::DatabaseError &e) {
        EXPECT_FALSE(e.message().startsWith(QStringLiteral("Não foi possivel se conectar!\r")));
    }
}

TEST_F(ServerConnectionTest, DefaultPasswordIsAcceptedInAnyCaseAndStoredPasswordsAreDeciphered)
{
    // A user whose password is the installation's default one, working
    // through the program's role.
    nx::test::execute(*FCriada, {QStringLiteral("create or alter user NX_PADRAO password '%1'").arg(kSenhaPadrao),
                                 QStringLiteral("create role %1").arg(QLatin1String(nx::schema::kAppRole)),
                                 QStringLiteral("grant %1 to user NX_PADRAO").arg(QLatin1String(nx::schema::kAppRole))});
    TAbsDataBase db;
    EXPECT_TRUE(conectar(db, FServidor.port, FServidor.host, kSenhaPadrao.toUpper(), QStringLiteral("NX_PADRAO")));
    EXPECT_EQ(db.UltimaConexao().Senha, kSenhaPadrao);
    db.Desconectar(true);

    QString chaveUsada;
    TAbsDataBase::SetDescriptografarAES256([&](const QString &cifra, const QString &chave) {
        chaveUsada = chave;
        QString s = cifra;
        std::reverse(s.begin(), s.end());
        return s;
    });
    QString cifra = FServidor.password;
    std::reverse(cifra.begin(), cifra.end());
    TAbsDataBase cifrada;
    const bool ok = cifrada.Conectar(FServidor.port, FServidor.host, FParams.database, FServidor.user,
                                     QStringLiteral(" ") + cifra + QStringLiteral(" "), QString(), QStringLiteral("S"));
    TAbsDataBase::SetDescriptografarAES256(nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(chaveUsada, GetChaveCriptografia());
    EXPECT_EQ(cifrada.UltimaConexao().Senha, FServidor.password) << "kept in plain form";
    cifrada.Desconectar(true);
    nx::test::execute(*FCriada, {QStringLiteral("drop user NX_PADRAO")});
}
