// "login-demo": the demo login line (user name and where its password is
// kept), never the password itself.

#include "Comandos.h"

#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"

namespace {

int loginDemo(const QStringList &, QTextStream &pSaida, QTextStream &)
{
    const QString arquivo = nx::Paths::InstallSettingsFile();
    if (!TDemoAdministrador::TemLogin(arquivo))
        return 1;
    pSaida << TDemoAdministrador::TextoLogin(arquivo) << '\n';
    return 0;
}

const TComandos::Registro kLoginDemo({QStringLiteral("login-demo"), QString(),
                                      QStringLiteral("Mostra o usuário de demonstração e onde está a sua senha "
                                                     "(nunca a senha)."),
                                      loginDemo});

} // namespace
