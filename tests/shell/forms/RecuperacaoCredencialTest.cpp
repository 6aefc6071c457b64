// Remembered logins and password recovery against a demo database: what is
// stored, what a copied or tampered credential does, and the recovery
// code's source, validity and tries.

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/ProxyCfgIni.h"
#include "config/SysCfgBancoAbs.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"
#include "shell/forms/LoginCredencialAutomatica.h"
#include "shell/forms/RecuperaSenha.h"
#include "shell/forms/SenhaUsuario.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"
#include "util/PF_Criptografia.h"

#include <QDate>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

class RecuperacaoCredencialTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pasta = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", pasta->filePath(QStringLiteral("config")).toUtf8());
        nx::Paths::SetBaseFolder(pasta->path());
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        banco = new nx::test::TempDatabase(nx::test::withSchema(nx::test::demoSchema()));
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        TCfcDatabase base;
        base.Alias = QStringLiteral("Demo");
        base.Path = banco->path();
        ListaBaseDados = {base};
        TConexao c;
        c.Alias = banco->path();
        c.User = QStringLiteral("SYSDBA");
        TBaseDadosPadrao::Padrao()->Conectar(c);
        TDemoAdministrador::Provisionar(*TBaseDadosPadrao::BD(), nx::Paths::InstallSettingsFile());
        TBaseDadosPadrao::Padrao()->Desconectar(true);
    }
    static void TearDownTestSuite()
    {
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        TSysCfgGlobals::FINALIZAR();
        TSysCfgGlobals::BancoPadrao() = nullptr;
        delete banco;
        delete pasta;
        nx::Paths::SetBaseFolder(QString());
    }

    void SetUp() override
    {
        TLoginCredencialAutomatica::Ambiente() = {};
        TLoginCredencialAutomatica::Ambiente().NomeSistema = [this] { return sistema; };
        TLoginCredencialAutomatica::Ambiente().NomePC = [this] { return pc; };
        TLoginCredencialAutomatica::Ambiente().UsuarioPC = [] { return QStringLiteral("ana"); };
        QFile::remove(nx::Paths::CredentialsFile());
        QFile::remove(TLoginCredencialAutomatica::ArquivoIdentificador());
        TConexao c;
        c.Alias = banco->path();
        c.User = QStringLiteral("SYSDBA");
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(c));
        TSysCfgGlobals::FINALIZAR();
        TSysCfgGlobals::INICIALIZAR();
        bancoCfg = std::make_unique<TSysCfgBancoAbs>(*TBaseDadosPadrao::Padrao());
        TSysCfgGlobals::BancoPadrao() = [this] { return bancoCfg.get(); };
        T_RecuperaSenha::EnviarEmail() = nullptr;
        T_RecuperaSenha::Relogio() = nullptr;
    }
    void TearDown() override
    {
        TLoginCredencialAutomatica::Ambiente() = {};
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        TSysCfgGlobals::BancoPadrao() = nullptr;
        bancoCfg.reset();
    }

    static QString senhaAdmin()
    {
        return nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .ReadString(QStringLiteral("DEMO"), QStringLiteral("SENHA"));
    }
    static QByteArray conteudo(const QString &pArquivo)
    {
        QFile f(pArquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static inline QTemporaryDir *pasta = nullptr;
    static inline nx::test::TempDatabase *banco = nullptr;
    std::unique_ptr<TSysCfgBancoAbs> bancoCfg;
    QString sistema = QStringLiteral("NolvexVendas");
    QString pc = QStringLiteral("CAIXA01");
};

TEST_F(RecuperacaoCredencialTest, RememberedLoginIsNeverStoredInClearAndLogsInAgain)
{
    const QString senha = senhaAdmin();
    ASSERT_FALSE(senha.isEmpty());
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Demo"), QStringLiteral("ADMIN"), senha, TpPass_User));
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    // Neither the file nor the identifier file holds the password or the
    // user name readable.
    for (const QString &arquivo : {nx::Paths::CredentialsFile(), TLoginCredencialAutomatica::ArquivoIdentificador()}) {
        const QByteArray bytes = conteudo(arquivo);
        ASSERT_FALSE(bytes.isEmpty()) << arquivo.toStdString();
        EXPECT_FALSE(bytes.contains(senha.toUtf8()));
        EXPECT_FALSE(bytes.contains("ADMIN"));
    }
    // Even deciphered with the installation key the password stays
    // protected by the user's own key.
    const QString json = TPF_Criptografia::DescriptografarAES256(QString::fromLatin1(conteudo(nx::Paths::CredentialsFile())),
                                                                 GetChaveCriptografia());
    EXPECT_TRUE(json.contains(QStringLiteral("\"Usuario\":\"ADMIN\"")));
    EXPECT_FALSE(json.contains(senha));

    DadosGerais->UsuarioAtual() = TUsuarioVO();
    EXPECT_TRUE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("Demo"), 0));
    EXPECT_EQ(DadosGerais->UsuarioAtual().Nome, QStringLiteral("ADMIN"));
    // A successful automatic login keeps the entry.
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
}

TEST_F(RecuperacaoCredencialTest, AnyMismatchDeletesTheEntryWithoutLoggingIn)
{
    const QString senha = senhaAdmin();
    struct Caso {
        const char *nome;
        std::function<void()> alterar;
        QString alias;
    };
    const QList<Caso> casos = {
        {"outro computador", [this] { pc = QStringLiteral("CAIXA02"); }, QStringLiteral("Demo")},
        {"outra base", [] {}, QStringLiteral("Filial")},
        {"identificador ausente", [] { QFile::remove(TLoginCredencialAutomatica::ArquivoIdentificador()); },
         QStringLiteral("Demo")},
        {"chave do usuário trocada",
         [] {
             QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/nolvex/protecao-usuario.key"));
         },
         QStringLiteral("Demo")},
        {"data adiante",
         [] {
             TLoginCredencialAutomatica::Ambiente().Hoje = [] { return QDate::currentDate().addDays(-31); };
         },
         QStringLiteral("Demo")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        pc = QStringLiteral("CAIXA01");
        TLoginCredencialAutomatica::Ambiente().Hoje = nullptr;
        ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Demo"), QStringLiteral("ADMIN"), senha, TpPass_User));
        c.alterar();
        EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(c.alias, 0));
        EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    }

    // A stored password that no longer matches is refused and deleted too.
    TLoginCredencialAutomatica::Ambiente().Hoje = nullptr;
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Demo"), QStringLiteral("ADMIN"),
                                                   QStringLiteral("ERRADA1"), TpPass_User));
    EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("Demo"), 0));
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
}

TEST_F(RecuperacaoCredencialTest, TwoEditionsKeepOneEntryEachAndBlankDataIsRefused)
{
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Demo"), QStringLiteral("1234"), QStringLiteral("1234"),
                                                   TpPassCodigo));
    sistema = QStringLiteral("NolvexPDV");
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Demo"), QStringLiteral("ADMIN"), QStringLiteral("X"),
                                                   TpPass_User));
    TLoginCredencialAutomatica::Excluir();
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    sistema = QStringLiteral("NolvexVendas");
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());

    try {
        TLoginCredencialAutomatica::Salvar(QStringLiteral(" "), QStringLiteral("ADMIN"), QStringLiteral("X"), TpPass_User);
        FAIL() << "blank alias accepted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dados insuficientes para salvar a credencial."));
    }
}

TEST_F(RecuperacaoCredencialTest, RecoveryMailsAFreshCodeThatExpiresAndAllowsFewTries)
{
    QList<TEmailRecuperacao> enviados;
    T_RecuperaSenha::EnviarEmail() = [&](const TEmailRecuperacao &m, const TEventosEmailsSegundoPlano &e) {
        enviados << m;
        if (e.FOnFinalizado)
            e.FOnFinalizado(nullptr, QString(), MsgTp_Sucesso);
    };
    QDateTime agora = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    T_RecuperaSenha::Relogio() = [&] { return agora; };

    T_RecuperaSenha r(nullptr);
    // The demo administrator's employee has no e-mail address yet: nothing
    // is mailed, and the dialog is told the same as after a sending.
    EXPECT_EQ(r.LocalizarCadastro(QStringLiteral("admin")), TRecuperaSenhaBusca::SemEmail);
    bool concluido = false;
    r.EnviarEmail({nullptr, [&](QObject *, const QString &, TMensageTipo) { concluido = true; }, nullptr});
    QTRY_VERIFY(concluido);
    EXPECT_TRUE(enviados.isEmpty());

    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("UPDATE CADASTRO SET E_MAIL = ? WHERE ID = 2"),
                                       {QStringLiteral("adm@exemplo.com.br")});
    EXPECT_EQ(r.LocalizarCadastro(QStringLiteral("adm@exemplo.com.br")), TRecuperaSenhaBusca::Localizado);
    r.EnviarEmail({});
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_EQ(enviados[0].Para, QStringLiteral("adm@exemplo.com.br"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(">(\\d{4})</div>")).match(enviados[0].CorpoHtml);
    ASSERT_TRUE(m.hasMatch());
    const QString primeiro = m.captured(1);

    // A second sending replaces the code.
    r.EnviarEmail({});
    ASSERT_EQ(enviados.size(), 2);
    const QString codigo = QRegularExpression(QStringLiteral(">(\\d{4})</div>")).match(enviados[1].CorpoHtml).captured(1);
    if (codigo != primeiro) {
        EXPECT_FALSE(r.ValidaCodigo(primeiro));
    }

    // Wrong entries use up the tries, then even the right code fails.
    const QString errado = codigo == QLatin1String("1000") ? QStringLiteral("1001") : QStringLiteral("1000");
    for (int i = 1; i < T_RecuperaSenha::TentativasMaximas; ++i)
        EXPECT_FALSE(r.ValidaCodigo(errado));
    EXPECT_FALSE(r.ValidaCodigo(errado));
    EXPECT_FALSE(r.ValidaCodigo(codigo));
    EXPECT_THROW(r.AlteraSenha(QStringLiteral("NOVA123")), TExceptionValidacao);

    // A new code expires.
    r.EnviarEmail({});
    const QString terceiro = QRegularExpression(QStringLiteral(">(\\d{4})</div>")).match(enviados.last().CorpoHtml).captured(1);
    agora = agora.addSecs(T_RecuperaSenha::ValidadeMinutos * 60 + 1);
    EXPECT_FALSE(r.ValidaCodigo(terceiro));

    // Within its time the code lets the password change, once.
    r.EnviarEmail({});
    const QString quarto = QRegularExpression(QStringLiteral(">(\\d{4})</div>")).match(enviados.last().CorpoHtml).captured(1);
    ASSERT_TRUE(r.ValidaCodigo(quarto));
    r.AlteraSenha(QStringLiteral("NOVA123"));
    EXPECT_TRUE(TSenhaUsuario::Confere(*TBaseDadosPadrao::BD(), r.UsuarioId(), QStringLiteral("NOVA123")));
    EXPECT_THROW(r.AlteraSenha(QStringLiteral("OUTRA12")), TExceptionValidacao);

    // The demo password of the other tests comes back.
    TSenhaUsuario::Gravar(r.UsuarioId(), senhaAdmin());
}

TEST_F(RecuperacaoCredencialTest, NewPasswordRules)
{
    struct Caso {
        QString senha;
        const char *erro;
    };
    const QList<Caso> casos = {
        {QStringLiteral("      "), TSenhaUsuario::MsgTamanho},
        {QStringLiteral("ABCDE"), TSenhaUsuario::MsgTamanho},
        {QStringLiteral("AAAAAA"), TSenhaUsuario::MsgIguais},
        {QStringLiteral("AAAAAB"), nullptr},
        {QString(30, QLatin1Char('A')) .replace(29, 1, QLatin1Char('B')), nullptr},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 "), TSenhaUsuario::MsgTamanho},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TSenhaUsuario::ValidaNovaSenha(c.senha), c.erro ? QString::fromUtf8(c.erro) : QString())
            << c.senha.toStdString();
}

} // namespace
