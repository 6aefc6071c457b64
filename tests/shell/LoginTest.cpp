// User validation and the login engine against a migrated database.

#include "ShellTestSupport.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"
#include "shell/Login.h"
#include "shell/Otr_Usuario.h"
#include "shell/SysController.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Validacao.h"

#include <QFile>

namespace {

using shelltest::ShellDbTest;

class LoginTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        TOtr_Usuario::LimparTentativasCodigo();
        ListaBaseDados.clear();
        TCfcDatabase base;
        base.Alias = QStringLiteral("Teste");
        base.Path = FBanco->path();
        base.EmpresaDefaultId = 1;
        ListaBaseDados.append(base);
    }

    bool validaNome(QString pNome, QString pSenha, int &pId)
    {
        QString codigo;
        return TOtr_Usuario::ValidaUsuario(pNome, pSenha, codigo, pId);
    }

    bool loginNome(const QString &pNome, const QString &pSenha)
    {
        TUsuarioVO &u = DadosGerais->UsuarioAtual();
        u.ID = 0;
        u.Nome = pNome;
        u.Senha = pSenha;
        u.Codigo.clear();
        return T_Login::Login(TpPass_User, LgnTabela, QString(), QString(), 0);
    }
};

TEST_F(LoginTest, SaltedPasswordIsCheckedWithTheUsersOwnSalt)
{
    const int maria = novoUsuario(QStringLiteral("MARIA"), 0, QStringLiteral("SEGREDO"), QStringLiteral("a1b2c3d4e"));
    novoUsuario(QStringLiteral("JOAO"), 0, QStringLiteral("OUTRA"), QStringLiteral("0f0f0f0f0"));

    struct Caso {
        const char *nome;
        const char *senha;
        bool aceito;
    } casos[] = {
        {"MARIA", "SEGREDO", true},
        {"MARIA", "segredo", false}, // compared exactly
        {"MARIA", "OUTRA", false},   // another user's password
        {"MARIA", "   ", false},     // blank password: no test
        {"   ", "SEGREDO", false},
        {"NINGUEM", "SEGREDO", false},
    };
    for (const Caso &c : casos) {
        int id = -1;
        EXPECT_EQ(validaNome(QString::fromLatin1(c.nome), QString::fromLatin1(c.senha), id), c.aceito)
            << c.nome << "/" << c.senha;
        if (c.aceito) {
            EXPECT_EQ(id, maria);
        }
    }

    // The returned password is the stored hash.
    QString nome = QStringLiteral("MARIA"), senha = QStringLiteral("SEGREDO"), codigo;
    int id = 0;
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(nome, senha, codigo, id));
    EXPECT_EQ(senha, consultar(QStringLiteral("SELECT NEW_SENHA FROM SYS_USUARIO WHERE ID = ?"), {maria}).toString());
    EXPECT_EQ(senha, TPF_Criptografia::CriptografarSenha(QStringLiteral("SEGREDO"), QStringLiteral("a1b2c3d4e")));
}

TEST_F(LoginTest, LegacyRowIsMigratedAtItsFirstLogin)
{
    const int id0 = novoUsuario(QStringLiteral("ANTIGO"), 0, QStringLiteral("VELHA"), QString(), QStringLiteral("4321"));
    const QVariant senhaAntiga = consultar(QStringLiteral("SELECT SENHA FROM SYS_USUARIO WHERE ID = ?"), {id0});

    QString nome = QStringLiteral("ANTIGO"), senha = QStringLiteral("VELHA"), codigo;
    int id = 0;
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(nome, senha, codigo, id));
    EXPECT_EQ(id, id0);
    // A legacy user with a code gets back the unscrambled legacy password.
    EXPECT_EQ(senha, QStringLiteral("VELHA"));

    EXPECT_EQ(consultar(QStringLiteral("SELECT NEW_TIPO_SENHA FROM SYS_USUARIO WHERE ID = ?"), {id0}).toInt(), 1);
    const QString salt = consultar(QStringLiteral("SELECT NEW_SALT FROM SYS_USUARIO WHERE ID = ?"), {id0}).toString();
    EXPECT_EQ(salt.size(), 9);
    EXPECT_EQ(consultar(QStringLiteral("SELECT NEW_SENHA FROM SYS_USUARIO WHERE ID = ?"), {id0}).toString(),
              TPF_Criptografia::CriptografarSenha(QStringLiteral("VELHA"), salt));
    EXPECT_EQ(consultar(QStringLiteral("SELECT NEW_CODIGO_VALIDACAO FROM SYS_USUARIO WHERE ID = ?"), {id0}).toString(),
              TPF_Criptografia::CriptografarSenha(QStringLiteral("4321"), GetTextoInternoUsuario()));
    // The old columns keep their values.
    EXPECT_EQ(consultar(QStringLiteral("SELECT SENHA FROM SYS_USUARIO WHERE ID = ?"), {id0}), senhaAntiga);
    EXPECT_EQ(consultar(QStringLiteral("SELECT CODIGO_VALIDACAO FROM SYS_USUARIO WHERE ID = ?"), {id0}).toString(),
              QStringLiteral("4321"));

    // From now on the salted form is tested.
    EXPECT_TRUE(validaNome(QStringLiteral("ANTIGO"), QStringLiteral("VELHA"), id));
    EXPECT_FALSE(validaNome(QStringLiteral("ANTIGO"), QStringLiteral("ERRADA"), id));
    // The code is found through its hash; the user name comes back.
    QString n, s, c = QStringLiteral("4321");
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(n, s, c, id));
    EXPECT_EQ(id, id0);
    EXPECT_EQ(n, QStringLiteral("ANTIGO"));
    EXPECT_TRUE(s.isEmpty());
}

TEST_F(LoginTest, LegacyUserWithoutPasswordStaysLegacyAfterALoginByCode)
{
    const int id0 = novoUsuario(QStringLiteral("SOCODIGO"), 0, QString(), QString(), QStringLiteral("777"));
    QString n, s, c = QStringLiteral("777");
    int id = 0;
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(n, s, c, id));
    EXPECT_EQ(id, id0);
    EXPECT_EQ(n, QStringLiteral("SOCODIGO"));
    EXPECT_TRUE(consultar(QStringLiteral("SELECT NEW_TIPO_SENHA FROM SYS_USUARIO WHERE ID = ?"), {id0}).isNull());
}

TEST_F(LoginTest, WrongPasswordsAreCountedAndBlockTheUser)
{
    const int id0 = novoUsuario(QStringLiteral("ANA"), 0, QStringLiteral("CERTA"), QStringLiteral("123456789"));
    int id = 0;
    for (int i = 1; i < TOtr_Usuario::TentativasAntesDoBloqueio; ++i) {
        EXPECT_FALSE(validaNome(QStringLiteral("ANA"), QStringLiteral("ERRADA"), id));
        EXPECT_EQ(consultar(QStringLiteral("SELECT LOGIN_FALHAS FROM SYS_USUARIO WHERE ID = ?"), {id0}).toInt(), i);
    }
    EXPECT_TRUE(consultar(QStringLiteral("SELECT LOGIN_BLOQUEIO_ATE FROM SYS_USUARIO WHERE ID = ?"), {id0}).isNull());
    EXPECT_FALSE(validaNome(QStringLiteral("ANA"), QStringLiteral("ERRADA"), id));
    const int segundos = consultar(QStringLiteral("SELECT DATEDIFF(SECOND FROM CURRENT_TIMESTAMP TO LOGIN_BLOQUEIO_ATE) "
                                                  "FROM SYS_USUARIO WHERE ID = ?"),
                                   {id0})
                             .toInt();
    EXPECT_GT(segundos, TOtr_Usuario::BloqueioInicialSegundos - 5);
    EXPECT_LE(segundos, TOtr_Usuario::BloqueioInicialSegundos);

    // While blocked even the right password is refused, without a test.
    EXPECT_THROW(validaNome(QStringLiteral("ANA"), QStringLiteral("CERTA"), id), TExceptionValidacao);
    EXPECT_THROW(loginNome(QStringLiteral("ANA"), QStringLiteral("CERTA")), TExceptionValidacao);

    // Once the time has passed, the right password clears the count.
    executar(QStringLiteral("UPDATE SYS_USUARIO SET LOGIN_BLOQUEIO_ATE = DATEADD(-1 SECOND TO CURRENT_TIMESTAMP) "
                            "WHERE ID = ?"),
             {id0});
    EXPECT_TRUE(validaNome(QStringLiteral("ANA"), QStringLiteral("CERTA"), id));
    EXPECT_EQ(consultar(QStringLiteral("SELECT LOGIN_FALHAS FROM SYS_USUARIO WHERE ID = ?"), {id0}).toInt(), 0);
    EXPECT_TRUE(consultar(QStringLiteral("SELECT LOGIN_BLOQUEIO_ATE FROM SYS_USUARIO WHERE ID = ?"), {id0}).isNull());
}

TEST_F(LoginTest, WrongCodesBlockThisWorkstation)
{
    novoUsuario(QStringLiteral("CAIXA"), 0, QStringLiteral("X"), QStringLiteral("abcdef012"), QStringLiteral("9090"));
    int id = 0;
    for (int i = 0; i < TOtr_Usuario::TentativasAntesDoBloqueio; ++i) {
        QString n, s, c = QStringLiteral("0000");
        EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(n, s, c, id));
    }
    QString n, s, c = QStringLiteral("9090");
    EXPECT_THROW(TOtr_Usuario::ValidaUsuario(n, s, c, id), TExceptionValidacao);
    TOtr_Usuario::LimparTentativasCodigo();
    c = QStringLiteral("9090");
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(n, s, c, id));
}

TEST_F(LoginTest, LoginByNameAndByCodeFillTheSession)
{
    executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_VENDEDOR, TIPO_VENDEDOR) "
                            "VALUES (50, 'Vendedora', 'S', 'S', 1)"));
    const int id0 = novoUsuario(QStringLiteral("VENDEDORA"), 0, QStringLiteral("ABC"), QStringLiteral("fedcba987"),
                                QStringLiteral("5555"));
    executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_FUNCIONARIO = 50 WHERE ID = ?"), {id0});

    ASSERT_TRUE(loginNome(QStringLiteral("VENDEDORA"), QStringLiteral("ABC")));
    TUsuarioVO &u = DadosGerais->UsuarioAtual();
    EXPECT_EQ(u.ID, id0);
    EXPECT_EQ(u.OldID, id0);
    EXPECT_EQ(u.Nome, QStringLiteral("VENDEDORA"));
    EXPECT_EQ(u.Tipo, UsTp_Usuario);
    EXPECT_EQ(u.FuncionarioInt, 50);
    EXPECT_TRUE(u.Vendedor);
    EXPECT_EQ(u.TipoVendedorInt, 1);
    EXPECT_EQ(u.Empresa.toInt(), 1); // none on the row: the session company
    EXPECT_TRUE(u.CoresID.isNull());
    EXPECT_EQ(T_Login::DataBaseIniAlias(), QStringLiteral("Teste"));

    // Then by code: the same session object, OldID keeps the first user.
    const int admin = consultar(QStringLiteral("SELECT ID FROM SYS_USUARIO WHERE NOME = 'ADMIN'")).toInt();
    executar(QStringLiteral("UPDATE SYS_USUARIO SET NEW_SALT = 'aaaaaaaaa', NEW_SENHA = ?, NEW_CODIGO_VALIDACAO = ? "
                            "WHERE ID = ?"),
             {TPF_Criptografia::CriptografarSenha(QStringLiteral("X"), QStringLiteral("aaaaaaaaa")),
              TPF_Criptografia::CriptografarSenha(QStringLiteral("1234"), GetTextoInternoUsuario()), admin});
    u.ID = 0;
    u.Codigo = QStringLiteral("1234");
    ASSERT_TRUE(T_Login::Login(TpPassCodigo, LgnTabela, QString(), QString(), 0));
    EXPECT_EQ(u.ID, admin);
    EXPECT_EQ(u.OldID, id0);
    EXPECT_EQ(u.Nome, QStringLiteral("ADMIN"));
    EXPECT_EQ(u.Tipo, UsTp_Administrador);
    EXPECT_EQ(u.FuncionarioInt, 2);

    // Last-login stamp and check value, written in the background.
    TAbsDataBase::AguardarSegundoPlano();
    EXPECT_EQ(consultar(QStringLiteral("SELECT MODULO FROM SYS_USUARIO WHERE ID = ?"), {admin}).toString(),
              TPF_Validacao::Modulo11Dig2(QStringLiteral("65687773781"))); // "ADMIN" + type 1
    EXPECT_FALSE(consultar(QStringLiteral("SELECT DATA_HORA_ULTIMO_LOGIN FROM SYS_USUARIO WHERE ID = ?"), {admin}).isNull());
}

TEST_F(LoginTest, InactiveUserAndWrongPasswordAreRefused)
{
    novoUsuario(QStringLiteral("INATIVO"), 0, QStringLiteral("ABC"), QStringLiteral("fedcba987"), QString(), 1);
    EXPECT_FALSE(loginNome(QStringLiteral("INATIVO"), QStringLiteral("ABC")));
    EXPECT_EQ(DadosGerais->UsuarioAtual().ID, 0);
    EXPECT_FALSE(loginNome(QStringLiteral("ADMIN"), QStringLiteral("QUALQUER")));
}

TEST_F(LoginTest, CheckValueOfAUserRow)
{
    EXPECT_EQ(T_Login::ValorVerificacao(QStringLiteral("ADM"), 1), TPF_Validacao::Modulo11Dig2(QStringLiteral("6568771")));
    EXPECT_EQ(T_Login::ValorVerificacao(QStringLiteral("ADM"), 1).size(), 2);
}

class TTarefaLogin : public T_SysControlled {
public:
    explicit TTarefaLogin(T_SysControlledEvents pEvento) : FEvento(pEvento) {}
    void Execute() override { Eventos << FEvento; }
    static inline QList<int> Eventos;

protected:
    void AfterConstruction() override
    {
        T_SysControlled::AfterConstruction();
        Event = FEvento;
    }

private:
    T_SysControlledEvents FEvento;
};

TEST_F(LoginTest, ExecutaLoginBindsTheSessionAndFiresTheEvents)
{
    T_SysController::IsConsole() = [] { return false; };
    TTarefaLogin::Eventos.clear();
    auto antes = T_SysControlled::make<TTarefaLogin>(SysCntrlldEv_LoginBefore);
    auto depois = T_SysControlled::make<TTarefaLogin>(SysCntrlldEv_LoginAfter);
    const int id0 = novoUsuario(QStringLiteral("PEDRO"), 0, QStringLiteral("P"), QStringLiteral("123123123"));

    // Cancelled: only "LoginBefore" ran.
    T_Login::Dialogo() = [](TLoginTipo, TLoginTipoPass) { return false; };
    EXPECT_FALSE(T_Login::ExecutaLogin(LgnTabela, TpPass_User));
    EXPECT_EQ(TTarefaLogin::Eventos, QList<int>{SysCntrlldEv_LoginBefore});

    TLoginTipoPass passe = TpPass_User;
    T_Login::Dialogo() = [&](TLoginTipo, TLoginTipoPass pPasse) {
        passe = pPasse;
        DadosGerais->UsuarioAtual().Nome = QStringLiteral("PEDRO");
        DadosGerais->UsuarioAtual().Senha = QStringLiteral("P");
        return T_Login::Login(TpPass_User, LgnTabela, QString(), QString(), 0);
    };
    TTarefaLogin::Eventos.clear();
    ASSERT_TRUE(T_Login::ExecutaLogin(LgnTabela, TpPassCodigo));
    EXPECT_EQ(passe, TpPassCodigo);
    EXPECT_EQ(TTarefaLogin::Eventos, (QList<int>{SysCntrlldEv_LoginBefore, SysCntrlldEv_LoginAfter}));
    EXPECT_FALSE(DadosGerais->HomologacaoOnly());
    // The database session knows the user.
    TAbsTransaction &tr = *TBaseDadosPadrao::BD()->Transaction();
    TAbsTransactionGuard g(tr);
    const QVariant contexto = TBaseDadosPadrao::BD()->GetLookup(
        1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"), QStringLiteral("RDB$GET_CONTEXT('USER_SESSION', 'USUARIO_ID')"),
        {}, &tr, false);
    g.Commit();
    EXPECT_EQ(contexto.toInt(), id0);

    // A homologation database is recognised by its table.
    executar(QStringLiteral("CREATE TABLE NOTA_FISCAL_HOMOLOGACAO (ID INTEGER)"));
    ASSERT_TRUE(T_Login::ExecutaLogin(LgnTabela, TpPass_User));
    EXPECT_TRUE(DadosGerais->HomologacaoOnly());
    T_Login::Dialogo() = nullptr;
}

TEST_F(LoginTest, DemoAdministratorGetsARandomPasswordInTheSettingsFile)
{
    const QString arquivo = nx::Paths::InstallSettingsFile();
    ASSERT_TRUE(TDemoAdministrador::Provisionar(*TBaseDadosPadrao::BD(), arquivo));
    const QFileDevice::Permissions p = QFile::permissions(arquivo);
    EXPECT_TRUE(p.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    const nx::IniFile ini(arquivo, nx::IniEncoding::Utf8);
    const QString senha = ini.ReadString(QStringLiteral("DEMO"), QStringLiteral("SENHA"));
    EXPECT_EQ(senha.size(), 12);
    EXPECT_EQ(senha, senha.toUpper());
    EXPECT_EQ(ini.ReadString(QStringLiteral("DEMO"), QStringLiteral("USUARIO")), QStringLiteral("ADMIN"));
    // The other secrets are still there.
    EXPECT_FALSE(GetTextoInternoUsuario().isEmpty());

    ASSERT_TRUE(loginNome(QStringLiteral("ADMIN"), senha));
    EXPECT_EQ(DadosGerais->UsuarioAtual().Tipo, UsTp_Administrador);
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_MODULO")).toInt(), 714);

    // A second run leaves the password alone.
    EXPECT_FALSE(TDemoAdministrador::Provisionar(*TBaseDadosPadrao::BD(), arquivo));
    EXPECT_EQ(nx::IniFile(arquivo, nx::IniEncoding::Utf8).ReadString(QStringLiteral("DEMO"), QStringLiteral("SENHA")), senha);
    EXPECT_TRUE(TDemoAdministrador::TextoLogin(arquivo).contains(arquivo));
}

} // namespace
