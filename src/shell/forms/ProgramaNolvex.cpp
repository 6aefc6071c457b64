#include "shell/forms/ProgramaNolvex.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/Constante.h"
#include "config/CorPadrao.h"
#include "common/DPIAwarenessManager.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgBanco.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgNolvexGlobals.h"
#include "common/TipoComum.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/firebird/Attachment.h"
#include "platform/schema/SchemaUpdater.h"
#include "shell/Login.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/PermissaoPadrao.h"
#include "shell/ShellServicos.h"
#include "shell/SysController.h"
#include "shell/forms/DM_LoadImages.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/fCad_UsuarioSenha.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_LoginSecundario.h"
#include "shell/forms/f_Main.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/Otr_OnClickSecurity.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Versao.h"
#include "util/QuricolCode.h"

#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

bool semTela()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal");
}

// The platform's own message box (not the program's dialogs): a stop icon
// and OK. Without a screen the text goes to the error output.
void caixaDoSistema(const QString &pTitulo, const QString &pTexto)
{
    std::fprintf(stderr, "%s\n", pTexto.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!semTela())
        QMessageBox::critical(nullptr, pTitulo, pTexto);
}

void ligarSegredos()
{
    SetDecifradorSenhaAES256(&TPF_Criptografia::DescriptografarAES256);
    SetDecifradorSenhaAES(&TPF_Criptografia::DesCriptografarAES);
    TPF_Criptografia::Config().SenhaPadraoBanco = &GetSenhaPadraoBanco;
}

// Brings the schema of a database entry up to date once per run, before
// the first login into it.
void atualizarEsquema(int pIndice)
{
    static QSet<int> atualizadas;
    if (pIndice < 0 || pIndice >= ListaBaseDados.size() || atualizadas.contains(pIndice))
        return;
    const TCfcDatabase &base = ListaBaseDados.at(pIndice);
    if (base.Path.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Caminho do banco de dados não informado (DADOS_PATH)."));
    nx::fb::ConnectParams p;
    p.host = base.IP;
    p.port = base.Porta;
    p.database = base.Path;
    p.user = QStringLiteral("SYSDBA");
    p.password = base.Senha.trimmed().isEmpty() ? GetTextoInternoLogin() : base.Senha;
    nx::fb::Attachment attachment(p);
    nx::schema::SchemaUpdater(attachment).upgrade();
    atualizadas.insert(pIndice);
}

void ligarServicos()
{
    TShellServicos &s = TShellServicos::Instancia();
    s.Aviso = [](const QString &pMensagem) { TPF_Mensagem::Aviso(pMensagem); };
    s.MessageBox = [](const QString &pMensagem, int pFlags) {
        TPF_Mensagem::MessageBox(pMensagem, QStringLiteral("Nolvex"), pFlags);
    };
    T_LoginSecundario::Install();
    Tf_Login::Install();
    Tf_Login::AntesDoLogin() = &atualizarEsquema;
    T_Login::AoErroConfiguracao() = [](QObject *pSender, const nx::Exception &pErro) {
        TPF_Interface::ExceptionShow(pSender, pErro);
    };
    LigarUtilitarios();
}

// Saves a picture of the window and closes it (the test-only switch).
void agendarCaptura(TfMain *pMain, const QString &pArquivo)
{
    QTimer::singleShot(1500, pMain, [pMain, pArquivo] {
        if (!pMain->grab().save(pArquivo, "PNG"))
            std::fprintf(stderr, "Falha ao gravar a imagem %s\n", pArquivo.toLocal8Bit().constData());
        pMain->close();
    });
}

} // namespace

std::span<const TProgramaNolvex::TInicializador> TProgramaNolvex::Inicializadores()
{
    // The order matters: per-thread connections (4) before the default
    // database object (6); the session (11) before the start-up tasks (14).
    static constexpr TInicializador lista[] = {
        {"TPF_InterfaceTouch", nullptr},
        {"T_ControleTBaseRegistro", &T_ControleTBaseRegistro::INICIALIZAR},
        {"TPF_Versao", &TPF_Versao::INICIALIZAR},
        {"TBaseDadosPadrao", &TBaseDadosPadrao::INICIALIZAR},
        {"CacheCorPadraoInicializar", &CacheCorPadraoInicializar},
        {"TAbsDataBase", &TAbsDataBase::INICIALIZAR},
        {"T_DBLoaderDef", nullptr},
        {"TConsultaGenerica", nullptr},
        {"TSysCfgGlobals", &TSysCfgGlobals::INICIALIZAR},
        {"TConstanteInitialization", &TConstanteInitialization::INICIALIZAR},
        {"TDadosGerais", &TDadosGerais::INICIALIZAR},
        {"TTipoComumInitialization", &TTipoComumInitialization::INICIALIZAR},
        {"TPF_Interface", &TPF_Interface::INICIALIZAR},
        {"T_SysControlleds", &T_SysControlleds::INICIALIZAR},
        {"TPF_InterfaceFMX", nullptr},
        {"T_EMail", nullptr},
        {"T_Navegador", &InicializarNavegador},
        {"TOtr_GNREWebService", nullptr},
        {"T_QuricolCode", &T_QuricolCode::INICIALIZAR},
        {"T_TefDadosPendente", nullptr},
        {"TOtr_OnClickSecurity", &TOtr_OnClickSecurity::INICIALIZAR},
        {"TOtr_RelatorioDinamico", nullptr},
        {"TPF_Consulta", nullptr},
        {"TOtr_NolvexRemoteUtils", nullptr},
        {"TOtr_GlobalAlert", nullptr},
        {"TTrd_Alert", nullptr},
        {"TOtr_HomologacaoTEF_INI", nullptr},
        {"T_SysControlledInicializationInternetStatus", nullptr},
        {"TOtr_GlobalSearchMenu", nullptr},
        {"TSysCfgNolvexGlobals", &TSysCfgNolvexGlobals::INICIALIZAR},
        {"TPermissaoPadrao", &TPermissaoPadrao::INICIALIZAR},
        {"TDM_LoadImages", &TDM_LoadImages::INICIALIZAR},
        {"TTipoCadastroSimplificadoInitialization", nullptr},
        {"TfCad_CadastroInfoSimplificado", nullptr},
        {"T_DynamicLabelOpEsp", nullptr},
        {"T_Login", &T_Login::INICIALIZAR},
        {"T_TerminalBroadcast", nullptr},
        // Takes effect only before the application object exists; here it
        // changes nothing.
        {"TDPIAwarenessInitialization", &TDPIAwarenessInitialization::INICIALIZAR},
        {"TAnalyticsSenderTiposInitialization", nullptr},
        {"TOtr_GoogleAPI", nullptr},
        {"TOtr_MicrosoftAPI", nullptr},
        {"TOtr_GoogleEmailAPI", nullptr},
        {"T_ConstruirMenuDinamico", nullptr},
    };
    static_assert(std::size(lista) == 43);
    return lista;
}

QStringList TProgramaNolvex::InicializadoresPendentes()
{
    QStringList r;
    for (const TInicializador &i : Inicializadores())
        if (!i.Inicializar)
            r << QLatin1String(i.Nome);
    return r;
}

std::function<void(const TProgramaNolvex::TInicializador &)> &TProgramaNolvex::ExecutorInicializacao()
{
    static std::function<void(const TInicializador &)> executor = [](const TInicializador &i) { i.Inicializar(); };
    return executor;
}

void TProgramaNolvex::InicializarSistema()
{
    for (const TInicializador &i : Inicializadores())
        if (i.Inicializar)
            ExecutorInicializacao()(i);
    TfCad_UsuarioSenha::INICIALIZAR();
}

int TProgramaNolvex::Executar(TAplicacaoNolvex &)
{
    const QString titulo = QString::fromUtf8(Titulo);
    try {
        ligarSegredos();
        ligarServicos();
        CarregarConfiguracaoIni([] { T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoadIni); });

        const TLoginTipoPass tipoPass = DadosGerais->LoginTipoIni() == 1 ? TpPassCodigo : TpPass_User;
        if (!T_Login::ExecutaLogin(LgnTabela, tipoPass))
            return 0;

        GSysCfgLoader()->Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&ModulosSistema(), &ModulosIsentos());
        TPF_ControleUsuario::VerificaModulos(ModulosSistema(), true);
    } catch (const std::exception &e) {
        caixaDoSistema(QStringLiteral("Nolvex"),
                       TExcecaoAplicacao::ClassName(e) + QStringLiteral(": ") + TExcecaoAplicacao::Mensagem(e));
        return 1;
    }

    if (!TPF_ControleUsuario::Permissao(ModuloSistemaPrincipal())) {
        caixaDoSistema(QCoreApplication::applicationName(), QStringLiteral("ACESSO RESTRITO!"));
        return 0;
    }

    QCoreApplication::instance()->setProperty("Title", titulo);
    TfMain principal;
    principal.setWindowTitle(titulo);
    principal.show();
    const QString captura = qEnvironmentVariable("NOLVEX_SCREENSHOT");
    if (!captura.isEmpty())
        agendarCaptura(&principal, captura);
    return QApplication::exec();
}
