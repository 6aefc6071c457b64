#include "shell/FerramentaBanco.h"

#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "platform/firebird/Attachment.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/DemoAdministrador.h"
#include "shell/Login.h"
#include "util/PF_Criptografia.h"

#include <QFile>
#include <QFileInfo>

namespace {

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
    if (TDemoAdministrador::TemLogin(arquivo))
        out << TDemoAdministrador::TextoLogin(arquivo) << '\n';
}

} // namespace

nx::schema::DatabaseTool::Installation TFerramentaBanco::Instalacao()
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

