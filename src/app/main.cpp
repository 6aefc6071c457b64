// Start of the program. Until the login and the main window of the system
// exist, it reads Nolvex.ini, opens the first configured database, brings
// its schema up to date and shows which database it opened.

#include "app/StartWindow.h"
#include "config/ConfiguracaoInstalacao.h"
#include "config/Constante.h"
#include "config/DadosGerais.h"
#include "config/Exceptions.h"
#include "config/TipoComum.h"
#include "platform/firebird/Attachment.h"
#include "platform/schema/SchemaUpdater.h"
#include "ui/ExcecaoAplicacao.h"
#include "util/PF_Criptografia.h"

#include <QMessageBox>

namespace {

nx::fb::ConnectParams paramsOf(const TCfcDatabase &base)
{
    nx::fb::ConnectParams p;
    p.host = base.IP;
    p.port = base.Porta;
    p.database = base.Path;
    p.user = QStringLiteral("SYSDBA");
    p.password = base.Senha;
    return p;
}

// The enciphered database passwords of Nolvex.ini are read with the string
// ciphers; the default password comes from the installation settings.
void connectSecrets()
{
    SetDecifradorSenhaAES256(&TPF_Criptografia::DescriptografarAES256);
    SetDecifradorSenhaAES(&TPF_Criptografia::DesCriptografarAES);
    TPF_Criptografia::Config().SenhaPadraoBanco = &GetSenhaPadraoBanco;
}

} // namespace

int main(int argc, char **argv)
{
    TAplicacaoNolvex app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nolvex"));
    try {
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
        TTipoComumInitialization::INICIALIZAR();
        connectSecrets();
        CarregarConfiguracaoIni();
        if (ListaBaseDados.isEmpty())
            throw TExceptionErroInterno(QStringLiteral("Nenhum banco de dados configurado no Nolvex.ini!"));

        const TCfcDatabase base = ListaBaseDados.first();
        if (base.Path.trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral("Caminho do banco de dados não informado (DADOS_PATH de BASE_01)."));
        nx::fb::Attachment attachment(paramsOf(base));
        nx::schema::SchemaUpdater updater(attachment);
        updater.upgrade();

        StartWindow window(base.Alias, attachment.params().connectionString(), updater.currentVersion(),
                           attachment.serverVersion());
        window.show();
        return app.exec();
    } catch (const nx::Exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Nolvex"), e.message());
        return 1;
    }
}
