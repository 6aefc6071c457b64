// The commands that create and upgrade databases. After a demo database was
// made (create --demo, or demo on an existing one), the demo administrator
// gets a random password kept in the installation settings file, and the
// module registry is copied into SYS_MODULO.

#include "Comandos.h"

#include "platform/schema/DatabaseTool.h"
#include "shell/FerramentaBanco.h"

namespace {

int executarFerramenta(const QStringList &pArgumentos, QTextStream &pSaida, QTextStream &pErros)
{
    nx::schema::DatabaseTool::setInstallation(TFerramentaBanco::Instalacao());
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
const TComandos::Registro kConta({QStringLiteral("conta"),
                                  QStringLiteral("[--usuario NOME] [--ini NOLVEX.INI] [--alias TEXTO] --host HOST [--port PORTA] CAMINHO"),
                                  QStringLiteral("Cria ou renova a conta técnica das estações com o papel do programa e grava "
                                                 "(ou mostra) a seção BASE_nn com a senha cifrada."),
                                  executarFerramenta});

} // namespace
