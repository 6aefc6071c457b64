#include "data/AbsDataBase.h"
#include "platform/firebird/Attachment.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"

#include <QCoreApplication>

namespace {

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
    if (TDemoAdministrador::Provisionar(db, arquivo))
        out << TDemoAdministrador::TextoLogin(arquivo) << '\n';
    db.Desconectar();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    nx::schema::DatabaseTool::setDemoFinisher(finishDemo);
    return nx::schema::DatabaseTool::run(app.arguments().mid(1), out, err);
}
