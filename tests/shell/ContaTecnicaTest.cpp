// A workstation on the test run's Firebird server with the technical
// account the database tool made: it passes the schema check, logs in,
// saves, and stamps the last login; permission errors reach the
// background error handler in Portuguese; an account without the role and
// a database behind the program are refused in words.

#include "ShellTestSupport.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "data/CacheTBase.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/schema/SchemaUpdater.h"
#include "platform/settings/Paths.h"
#include "shell/Cad_Usuario.h"
#include "shell/FerramentaBanco.h"
#include "shell/Login.h"
#include "support/ServerDatabase.h"
#include "util/PF_Criptografia.h"

#include <QCoreApplication>
#include <QFile>
#include <mutex>

namespace {

// Accounts belong to the whole server, which the test programs running side
// by side share: each process has its own.
const QString kConta = QStringLiteral("TECNICO_%1").arg(QCoreApplication::applicationPid());

class ContaTecnicaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto servidor = nx::test::FirebirdServer::fromEnvironment();
        if (!servidor)
            GTEST_SKIP() << "NX_FB_HOST is not set: no Firebird server for this run";
        FServidor = *servidor;
        shelltest::prepararPastaBase();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        FBanco = std::make_unique<nx::test::ServerDatabase>(FServidor, QStringLiteral("conta-tecnica"));
        nx::schema::SchemaUpdater(FBanco->attachment()).loadDemoData();

        // The administrator's step: the account, its section in Nolvex.ini.
        QFile::remove(nx::Paths::MainConfigFile());
        nx::schema::DatabaseTool::setInstallation(TFerramentaBanco::Instalacao());
        const QByteArray senha = qgetenv("ISC_PASSWORD");
        qputenv("ISC_PASSWORD", FServidor.password.toUtf8());
        QString saida, erros;
        QTextStream out(&saida), err(&erros);
        const int codigo = nx::schema::DatabaseTool::run(
            {QStringLiteral("conta"), QStringLiteral("--usuario"), kConta, QStringLiteral("--ini"),
             nx::Paths::MainConfigFile(), QStringLiteral("--host"), FServidor.host, QStringLiteral("--port"),
             QString::number(FServidor.port), FBanco->params().database},
            out, err);
        qputenv("ISC_PASSWORD", senha);
        nx::schema::DatabaseTool::setInstallation({});
        ASSERT_EQ(codigo, 0) << erros.toStdString();

        // The workstation's start: Nolvex.ini read as the program reads it.
        SetDecifradorSenhaAES256(&TPF_Criptografia::DescriptografarAES256);
        CarregarConfiguracaoIni({});
        ASSERT_EQ(ListaBaseDados.size(), 1);
        FBancoCfg = std::make_unique<TSysCfgBancoAbs>(*TBaseDadosPadrao::Padrao());
        TSysCfgGlobals::BancoPadrao() = [this] { return FBancoCfg.get(); };
        shelltest::novaArvoreConfiguracao();
        TAbsDataBase::SetErroNaoPropagado([this](const std::exception &e) {
            std::lock_guard trava(FTrava);
            FErrosSegundoPlano << QString::fromUtf8(e.what());
        });
    }

    void TearDown() override
    {
        if (!FBanco)
            return;
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        TAbsDataBase::AguardarSegundoPlano();
        TAbsDataBase::SetErroNaoPropagado({});
        TSysCfgGlobals::FINALIZAR();
        TSysCfgGlobals::BancoPadrao() = nullptr;
        FBancoCfg.reset();
        // The other tests of this program connect as SYSDBA.
        TConfiguracaoInstalacao::Gravar(QStringLiteral("USUARIO_BANCO"), QString());
        FBanco.reset();
    }

    void executar(const QString &pSQL)
    {
        nx::fb::Transaction tr(FBanco->attachment());
        tr.start();
        nx::fb::Statement(tr, pSQL).run(tr);
        tr.commit();
    }

    QVariant consultar(const QString &pSQL)
    {
        nx::fb::Transaction tr(FBanco->attachment(), nx::fb::TransactionOptions::readOnlyCommitted());
        tr.start();
        nx::fb::Statement st(tr, pSQL);
        st.openCursor(tr);
        QVariant v;
        if (st.fetch() && !st.isNull(0))
            v = st.value(0).toString();
        tr.commit();
        return v;
    }

    bool entrar(const QString &pNome, const QString &pSenha)
    {
        TUsuarioVO &u = DadosGerais->UsuarioAtual();
        u = TUsuarioVO();
        u.Nome = pNome;
        u.Senha = pSenha;
        return T_Login::Login(TpPass_User, LgnTabela, QString(), QString(), 0);
    }

    int novoUsuario(const QString &pNome, const QString &pSenha)
    {
        const QString salt = QStringLiteral("s4lt0s4lt");
        const int id = consultar(QStringLiteral("SELECT NEXT VALUE FOR GEN_SYS_USUARIO FROM RDB$DATABASE")).toInt();
        executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_SALT, NEW_SENHA, NEW_TIPO_SENHA) "
                                "VALUES (%1, '%2', 1, 0, '%3', '%4', 1)")
                     .arg(id)
                     .arg(pNome, salt, TPF_Criptografia::CriptografarSenha(pSenha, salt)));
        return id;
    }

    QStringList errosSegundoPlano()
    {
        TAbsDataBase::AguardarSegundoPlano();
        std::lock_guard trava(FTrava);
        return FErrosSegundoPlano;
    }

    nx::test::FirebirdServer FServidor;
    std::unique_ptr<nx::test::ServerDatabase> FBanco;
    std::unique_ptr<TSysCfgBancoAbs> FBancoCfg;
    std::mutex FTrava;
    QStringList FErrosSegundoPlano;
};

TEST_F(ContaTecnicaTest, TheWorkstationLogsInAndSavesThroughTheTechnicalAccount)
{
    // Nothing the workstation reads holds a password in clear.
    QFile ini(nx::Paths::MainConfigFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("FIREBIRD_OPCAO"));
    EXPECT_EQ(T_Login::UsuarioBanco(), kConta);

    const int id = novoUsuario(QStringLiteral("CAIXA1"), QStringLiteral("SENHA1"));
    EXPECT_NO_THROW(T_Login::AtualizarEsquema(0));
    ASSERT_TRUE(entrar(QStringLiteral("CAIXA1"), QStringLiteral("SENHA1")));
    const nx::schema::AccountInfo conta = nx::schema::inspectAccount(TBaseDadosPadrao::BD()->Attachment());
    EXPECT_EQ(conta.user, kConta);
    EXPECT_EQ(conta.role, QString::fromLatin1(nx::schema::kAppRole));

    // The last-login stamp ran in the background with the same account.
    EXPECT_TRUE(errosSegundoPlano().isEmpty()) << errosSegundoPlano().join(u'\n').toStdString();
    EXPECT_FALSE(consultar(QStringLiteral("SELECT DATA_HORA_ULTIMO_LOGIN FROM SYS_USUARIO WHERE ID = %1").arg(id)).isNull());

    // A business object saves through it: keys, triggers, procedures.
    executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) "
                            "VALUES (900, 'Estoquista', 'S', 1)"));
    T_ControleTBaseRegistro::INICIALIZAR();
    {
        auto usuario = makeUnique<TCad_Usuario>(TBaseDadosPadrao::BD());
        usuario->Incluir();
        usuario->Campo(QStringLiteral("NOME"))->setAsString(QStringLiteral("ESTOQUISTA"));
        usuario->Campo(QStringLiteral("FK_FUNCIONARIO"))->setAsInteger(900);
        usuario->Gravar();
        usuario->SendToDB();
    }
    T_ControleTBaseRegistro::FINALIZAR();
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_USUARIO WHERE NOME = 'ESTOQUISTA'")).toInt(), 1);
}

TEST_F(ContaTecnicaTest, APermissionErrorIsReportedNamingTheObject)
{
    novoUsuario(QStringLiteral("CAIXA2"), QStringLiteral("SENHA2"));
    const QString papel = QString::fromLatin1(nx::schema::kAppRole);
    executar(QStringLiteral("REVOKE UPDATE ON SYS_USUARIO FROM ROLE %1").arg(papel));
    executar(QStringLiteral("REVOKE SELECT ON PARAMETROS FROM ROLE %1").arg(papel));

    // The login itself reads PARAMETROS: refused, in words.
    try {
        entrar(QStringLiteral("CAIXA2"), QStringLiteral("SENHA2"));
        ADD_FAILURE() << "a login that cannot read its parameters succeeded";
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Sem permissão de leitura (SELECT) na tabela PARAMETROS")))
            << e.message().toStdString();
    }
    // The build number of the database was read with errors ignored.
    try {
        TCacheTBase::Of(*TBaseDadosPadrao::BD()).GetBuildBD();
        ADD_FAILURE() << "a refused read of PARAMETROS was swallowed";
    } catch (const nx::fb::DatabaseError &e) {
        EXPECT_TRUE(e.isPermissionDenied());
    }

    // With PARAMETROS back, the login goes on; its last-login stamp, run in
    // the background, reaches the error handler.
    executar(QStringLiteral("GRANT SELECT ON PARAMETROS TO ROLE %1").arg(papel));
    shelltest::novaArvoreConfiguracao();
    ASSERT_TRUE(entrar(QStringLiteral("CAIXA2"), QStringLiteral("SENHA2")));
    const QStringList erros = errosSegundoPlano();
    ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(erros.front().contains(QStringLiteral("Sem permissão de alteração (UPDATE) na tabela SYS_USUARIO")))
        << erros.front().toStdString();
}

TEST_F(ContaTecnicaTest, TheWorkstationIsRefusedInWordsWhenItMayNotGoOn)
{
    novoUsuario(QStringLiteral("CAIXA3"), QStringLiteral("SENHA3"));
    // The same database under two more entries: the schema check runs once
    // per entry and run.
    ListaBaseDados.append(ListaBaseDados.at(0));
    ListaBaseDados.append(ListaBaseDados.at(0));

    // Behind the program: the administrator's command, nothing applied.
    const QString ultima = consultar(QStringLiteral("SELECT MAX(VERSAO) FROM SYS_VERSAO_SCHEMA WHERE TIPO = 'M'")).toString();
    executar(QStringLiteral("DELETE FROM SYS_VERSAO_SCHEMA WHERE TIPO = 'M' AND VERSAO = %1").arg(ultima));
    try {
        T_Login::AtualizarEsquema(1);
        ADD_FAILURE() << "a database behind the program was let through";
    } catch (const nx::schema::SchemaOutdatedError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("deve ser atualizado pelo administrador")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("nolvex-db upgrade --host %1 --port %2 %3")
                                             .arg(FServidor.host)
                                             .arg(FServidor.port)
                                             .arg(FBanco->params().database)))
            << e.message().toStdString();
    }
    EXPECT_TRUE(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_VERSAO_SCHEMA_PASSO")).toInt() == 0);

    // Without the role: refused before any user is looked up.
    executar(QStringLiteral("REVOKE %1 FROM USER %2").arg(QLatin1String(nx::schema::kAppRole), kConta));
    EXPECT_THROW(T_Login::AtualizarEsquema(2), nx::schema::AccountRefusedError);
    try {
        entrar(QStringLiteral("CAIXA3"), QStringLiteral("SENHA3"));
        ADD_FAILURE() << "an account without the role logged in";
    } catch (const nx::schema::AccountRefusedError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nolvex-db conta --usuario %1").arg(kConta))) << e.message().toStdString();
    }
    EXPECT_FALSE(TBaseDadosPadrao::BD()->Connected());
}

} // namespace
