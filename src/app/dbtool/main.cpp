// The database tool. After it created a demo database (create --demo, or
// demo on an existing one), the demo administrator gets a random password
// kept in the installation settings file, and the module registry is
// copied into SYS_MODULO. "login-demo" prints the demo login line.

#include "data/AbsDataBase.h"
#include "platform/firebird/Attachment.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"

#include <QCoreApplication>
#include <QFile>

namespace {

bool temLoginDemo(const QString &pArquivo)
{
    return QFile::exists(pArquivo)
        && nx::IniFile(pArquivo, nx::IniEncoding::Utf8).ValueExists(QString::fromLatin1(TDemoAdministrador::Secao),
                                                                   QStringLiteral("SENHA"));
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
    nx::schema::DatabaseTool::setDemoFinisher(finishDemo);
    return nx::schema::DatabaseTool::run(args, out, err);
}
