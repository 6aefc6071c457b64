// The database tool. After it created a demo database (create --demo, or
// demo on an existing one), the demo administrator gets a random password
// kept in the installation settings file, and the module registry is
// copied into SYS_MODULO. "login-demo" prints the demo login line. The
// technical account's password is enciphered under the installation's key
// and its name recorded there as USUARIO_BANCO.

#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "platform/firebird/Attachment.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"
#include "shell/Login.h"
#include "util/PF_Criptografia.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

bool temLoginDemo(const QString &pArquivo)
{
    return QFile::exists(pArquivo)
        && nx::IniFile(pArquivo, nx::IniEncoding::Utf8).ValueExists(QString::fromLatin1(TDemoAdministrador::Secao),
                                                                   QStringLiteral("SENHA"));
}

// The tool writes into the installation settings file (the demo
// administrator's password, the technical account's name).
void configuracaoGravavel()
{
    const QFileInfo arquivo(nx::Paths::InstallSettingsFile());
    if (!arquivo.isWritable())
        throw TExceptionErroInterno(QStringLiteral("Não é possível gravar \"%1\".").arg(arquivo.filePath()));
}

// A new demo database gets its administrator's password (written to the
// installation settings file beside the program) and the module registry.
void finishDemo(const nx::fb::ConnectParams &params, QTextStream &out)
{
    TAbsDataBase db(nullptr, false);
    TConexao conexao;
    conexao.IP = params.host;
    conexao.Alias = params.database;
    conexao.User = params.user;
    conexao.Senha = params.password;
    conexao.Porta = params.port;
    db.Conectar(conexao);
    const QString arquivo = nx::Paths::InstallSettingsFile();
    TDemoAdministrador::Provisionar(db, arquivo);
    db.Desconectar();
    if (temLoginDemo(arquivo))
        out << TDemoAdministrador::TextoLogin(arquivo) << '\n';
}

nx::schema::DatabaseTool::Installation instalacao()
{
    nx::schema::DatabaseTool::Installation i;
    // Finishing a demo connects through the data layer, which reads the
    // default database password.
    i.checkDemo = [] {
        GetSenhaPadraoBanco();
        configuracaoGravavel();
    };
    i.finishDemo = &finishDemo;
    i.checkAccount = [] {
        GetChaveCriptografia();
        configuracaoGravavel();
    };
    i.encipher = [](const QString &pSenha) {
        return TPF_Criptografia::CriptografarAES256(pSenha, GetChaveCriptografia());
    };
    i.account = [] {
        const QString usuario = T_Login::UsuarioBanco();
        return usuario == QLatin1String("SYSDBA") ? QString() : usuario;
    };
    i.recordAccount = [](const QString &pNome) { TConfiguracaoInstalacao::Gravar(QStringLiteral("USUARIO_BANCO"), pNome); };
    return i;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("login-demo")) {
        const QString arquivo = nx::Paths::InstallSettingsFile();
        if (!temLoginDemo(arquivo))
            return 1;
        out << TDemoAdministrador::TextoLogin(arquivo) << '\n';
        return 0;
    }
    nx::schema::DatabaseTool::setInstallation(instalacao());
    return nx::schema::DatabaseTool::run(args, out, err);
}
