#include "BaseFolderFixture.h"

#include "common/ConfiguracaoInstalacao.h"
#include "platform/settings/IniFile.h"

#include <QFileInfo>
#include <QProcess>

using ConfiguracaoInstalacaoTest = BaseFolderFixture;

TEST_F(ConfiguracaoInstalacaoTest, EachSecretComesFromItsKey)
{
    writeSecrets();
    EXPECT_EQ(GetChaveCriptografia(), "chave-aes");
    EXPECT_EQ(GetTextoInternoConfig(), "chave-config");
    EXPECT_EQ(GetSenhaPadraoBanco(), "senha-padrao");
    EXPECT_EQ(GetTextoInternoLogin(), "senha-login");
    EXPECT_EQ(GetTextoInternoUsuario(), "sal-usuario");
    EXPECT_EQ(GetConstanteSubstituicao(), 0xA7);
    EXPECT_EQ(GetTabelaDigitos(), "QWERTYUIOP");

    const auto perms = QFile::permissions(nx::Paths::InstallSettingsFile());
    EXPECT_TRUE(perms.testFlag(QFile::ReadOwner));
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_THROW(writeSecrets(), TExceptionErroInterno) << "an existing file is never overwritten";
    EXPECT_EQ(GetSenhaPadraoBanco(), "senha-padrao");
}

TEST_F(ConfiguracaoInstalacaoTest, MissingFileOrKeyIsAnInternalErrorWithoutValues)
{
    try {
        GetChaveCriptografia();
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.message().contains(nx::Paths::InstallSettingsFile())) << e.what();
    }

    writeFile("nolvex-install.ini", "[SEGREDOS]\nCHAVE_CRIPTOGRAFIA=segredo-valor\n");
    EXPECT_EQ(GetChaveCriptografia(), "segredo-valor");
    try {
        GetTextoInternoUsuario();
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.message().contains("TEXTO_INTERNO_USUARIO")) << e.what();
        EXPECT_FALSE(e.message().contains("segredo-valor")) << e.what();
    }
}

// The two older ciphers' settings must have their form: a value that does
// not would silently scramble passwords differently.
TEST_F(ConfiguracaoInstalacaoTest, CipherSettingsOfTheWrongFormAreRefusedByName)
{
    struct Caso {
        const char *ini;
        const char *chave; // empty: accepted
    } casos[] = {
        {"CONSTANTE_SUBSTITUICAO=256\nTABELA_DIGITOS=ABCDEFGHIJ\n", "CONSTANTE_SUBSTITUICAO"},
        {"CONSTANTE_SUBSTITUICAO=x\nTABELA_DIGITOS=ABCDEFGHIJ\n", "CONSTANTE_SUBSTITUICAO"},
        {"CONSTANTE_SUBSTITUICAO=0\nTABELA_DIGITOS=ABCDEFGHIA\n", "TABELA_DIGITOS"},
        {"CONSTANTE_SUBSTITUICAO=255\nTABELA_DIGITOS=ABCDEFGHI\n", "TABELA_DIGITOS"},
        {"CONSTANTE_SUBSTITUICAO= 7 \nTABELA_DIGITOS=0123456789\n", ""},
    };
    for (const Caso &c : casos) {
        writeFile("nolvex-install.ini", QByteArray("[SEGREDOS]\n") + c.ini);
        const QString chave = QLatin1String(c.chave);
        try {
            GetConstanteSubstituicao();
            GetTabelaDigitos();
            EXPECT_TRUE(chave.isEmpty()) << c.ini;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_TRUE(!chave.isEmpty() && e.message().contains(chave)) << c.ini << e.what();
        }
    }
}

TEST_F(ConfiguracaoInstalacaoTest, GeneratedSecretsAreDistinctAndLong)
{
    const auto a = TConfiguracaoInstalacao::GerarSegredos();
    const auto b = TConfiguracaoInstalacao::GerarSegredos();
    const QStringList todos = {a.ChaveCriptografia, a.TextoInternoConfig, a.SenhaPadraoBanco,
                               a.TextoInternoLogin, a.TextoInternoUsuario, b.ChaveCriptografia};
    for (const QString &s : todos)
        EXPECT_GE(QByteArray::fromBase64(s.toLatin1()).size(), 32);
    EXPECT_EQ(QSet<QString>(todos.begin(), todos.end()).size(), todos.size());
    for (const auto &s : {a, b}) {
        EXPECT_GT(s.ConstanteSubstituicao, 0);
        EXPECT_LT(s.ConstanteSubstituicao, 256);
        EXPECT_EQ(QSet<QChar>(s.TabelaDigitos.begin(), s.TabelaDigitos.end()).size(), 10) << s.TabelaDigitos.toStdString();
    }
}

TEST(DecodificaTextoInterno, XorThenWin1252)
{
    const quint8 chave = 0x5A;
    QByteArray guardado;
    for (const char c : QByteArray("A\xE7\xE3o \x80"))
        guardado.append(char(quint8(c) ^ chave));
    EXPECT_EQ(DecodificaTextoInterno(guardado, chave), QStringLiteral("Ação €"));
    EXPECT_EQ(DecodificaTextoInterno(QByteArray(), chave), QString());
}

// The file that `make run` creates with the script is the file the program reads.
TEST_F(ConfiguracaoInstalacaoTest, TheSetupScriptWritesAFileTheProgramReads)
{
    const QString script = QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh");
    const auto run = [&] {
        QProcess p;
        p.start(QStringLiteral("bash"), {script, dir.path()});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    ASSERT_TRUE(run());
    const QStringList valores = {GetChaveCriptografia(), GetTextoInternoConfig(), GetSenhaPadraoBanco(),
                                 GetTextoInternoLogin(), GetTextoInternoUsuario()};
    for (const QString &v : valores)
        EXPECT_EQ(QByteArray::fromBase64(v.toLatin1()).size(), 32);
    EXPECT_EQ(QSet<QString>(valores.begin(), valores.end()).size(), 5);
    const auto perms = QFile::permissions(nx::Paths::InstallSettingsFile());
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));

    EXPECT_NO_THROW(GetConstanteSubstituicao());
    EXPECT_NO_THROW(GetTabelaDigitos());

    ASSERT_TRUE(run());
    EXPECT_EQ(GetChaveCriptografia(), valores[0]) << "a second run keeps the file";
}

// A file made before a key existed gets the key, below its [SEGREDOS]
// header (the first section of a name is the one read), and keeps the rest.
TEST_F(ConfiguracaoInstalacaoTest, TheSetupScriptAddsOnlyTheKeysAFileLacks)
{
    writeFile("nolvex-install.ini", "[DEMO]\nSENHA=DEMO123\n[SEGREDOS]\nCHAVE_CRIPTOGRAFIA=antiga\n"
                                    "CONSTANTE_SUBSTITUICAO=77\n");
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh"), dir.path()});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0);
    EXPECT_EQ(GetChaveCriptografia(), "antiga");
    EXPECT_EQ(GetConstanteSubstituicao(), 77);
    EXPECT_NO_THROW(GetTabelaDigitos());
    EXPECT_FALSE(GetTextoInternoUsuario().isEmpty());
    EXPECT_EQ(nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8).ReadString("DEMO", "SENHA"), "DEMO123");
    const auto perms = QFile::permissions(nx::Paths::InstallSettingsFile());
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
}
