// The database tool. After it created a demo database (create --demo, or
// demo on an existing one), the demo administrator gets a random password
// kept in the installation settings file, and the module registry is
// copied into SYS_MODULO. "login-demo" prints the demo login line.

#include "config/ConfiguracaoInstalacao.h"
#include "config/DadosGerais.h"
#include "data/BaseDadosPadrao.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The database path of a create/demo command line: its last argument that
// is not an option or an option's value.
QString caminhoDoBanco(const QStringList &pArgs, QString &pHost, int &pPorta)
{
    QString caminho;
    for (int i = 1; i < pArgs.size(); ++i) {
        const QString &a = pArgs.at(i);
        if (a == QLatin1String("--host") && i + 1 < pArgs.size())
            pHost = pArgs.at(++i);
        else if (a == QLatin1String("--port") && i + 1 < pArgs.size())
            pPorta = pArgs.at(++i).toInt();
        else if (!a.startsWith(QLatin1String("--")))
            caminho = a;
    }
    return caminho;
}

bool criaDemo(const QStringList &pArgs)
{
    if (pArgs.isEmpty())
        return false;
    return (pArgs.first() == QLatin1String("create") && pArgs.contains(QStringLiteral("--demo")))
        || pArgs.first() == QLatin1String("demo");
}

bool temLoginDemo(const QString &pArquivo)
{
    return QFile::exists(pArquivo)
        && nx::IniFile(pArquivo, nx::IniEncoding::Utf8).ValueExists(QString::fromLatin1(TDemoAdministrador::Secao),
                                                                   QStringLiteral("SENHA"));
}

int provisionar(const QStringList &pArgs, QTextStream &out, QTextStream &err)
{
    QString host;
    int porta = 0;
    const QString caminho = caminhoDoBanco(pArgs, host, porta);
    const QString arquivo = nx::Paths::InstallSettingsFile();
    try {
        TBaseDadosPadrao::INICIALIZAR();
        TConexao c;
        c.IP = host;
        c.Porta = porta;
        c.Alias = caminho;
        c.User = QStringLiteral("SYSDBA");
        if (!host.isEmpty())
            c.Senha = GetTextoInternoLogin();
        TBaseDadosPadrao::Padrao()->Conectar(c);
        TDemoAdministrador::Provisionar(*TBaseDadosPadrao::BD(), arquivo);
        TBaseDadosPadrao::Padrao()->Desconectar(true);
    } catch (const nx::Exception &e) {
        err << "nolvex-db: " << e.message() << Qt::endl;
        return 1;
    }
    if (temLoginDemo(arquivo))
        out << TDemoAdministrador::TextoLogin(arquivo) << Qt::endl;
    return 0;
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
        out << TDemoAdministrador::TextoLogin(arquivo) << Qt::endl;
        return 0;
    }
    const int codigo = nx::schema::DatabaseTool::run(args, out, err);
    if (codigo != 0 || !criaDemo(args))
        return codigo;
    return provisionar(args, out, err);
}
