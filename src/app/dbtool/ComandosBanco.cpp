// The commands that create and upgrade databases. After a demo database was
// made (create --demo, or demo on an existing one), the demo administrator
// gets a random password kept in the installation settings file, and the
// module registry is copied into SYS_MODULO.

#include "Comandos.h"

#include "data/AbsDataBase.h"
#include "platform/firebird/Attachment.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"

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
    TDemoAdministrador::Provisionar(db, arquivo);
    db.Desconectar();
    if (TDemoAdministrador::TemLogin(arquivo))
        out << TDemoAdministrador::TextoLogin(arquivo) << '\n';
}

int executarFerramenta(const QStringList &pArgumentos, QTextStream &pSaida, QTextStream &pErros)
{
    nx::schema::DatabaseTool::setDemoFinisher(finishDemo);
    return nx::schema::DatabaseTool::run(pArgumentos, pSaida, pErros);
}

const QString kServidor = QStringLiteral("[--host HOST] [--port PORTA] CAMINHO");

const TComandos::Registro kCreate({QStringLiteral("create"), QStringLiteral("[--demo] ") + kServidor,
                                   QStringLiteral("Cria um banco de dados novo com todas as migrações; --demo acrescenta "
                                                  "os dados de demonstração e o usuário administrador."),
                                   executarFerramenta});
const TComandos::Registro kUpgrade({QStringLiteral("upgrade"), kServidor,
                                    QStringLiteral("Aplica a um banco de dados existente as migrações que faltam."),
                                    executarFerramenta});
const TComandos::Registro kDemo({QStringLiteral("demo"), kServidor,
                                 QStringLiteral("Carrega os dados de demonstração num banco de dados existente."),
                                 executarFerramenta});
const TComandos::Registro kVersion({QStringLiteral("version"), kServidor,
                                    QStringLiteral("Mostra a versão do esquema de um banco de dados."),
                                    executarFerramenta});

} // namespace
