// The database tool (see platform/schema/DatabaseTool.h); what it needs of
// the installation comes from TFerramentaBanco. "login-demo" prints the demo
// login line.

#include "platform/schema/DatabaseTool.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"
#include "shell/FerramentaBanco.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("login-demo")) {
        const QString arquivo = nx::Paths::InstallSettingsFile();
        if (!TFerramentaBanco::TemLoginDemo(arquivo))
            return 1;
        out << TDemoAdministrador::TextoLogin(arquivo) << '\n';
        return 0;
    }
    nx::schema::DatabaseTool::setInstallation(TFerramentaBanco::Instalacao());
    return nx::schema::DatabaseTool::run(args, out, err);
}
