#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/ExtensoesPrograma.h"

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
#include "data/BaseDadosCEP.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/firebird/Attachment.h"
#include "shell/Login.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/PermissaoPadrao.h"
#include "shell/ShellServicos.h"
#include "shell/SysController.h"
#include "services/google/Otr_GoogleAPI.h"
#include "services/mail/EMail.h"
#include "services/mail/Otr_GoogleEmailAPI.h"
#include "services/mail/Otr_MicrosoftAPI.h"
#include "shell/forms/DM_LoadImages.h"
#include "shell/tarefas/AnalyticsSender.h"
#include "shell/tarefas/SysControlleds.h"
#include "shell/tarefas/Trd_Alert.h"
#include "shell/tarefas/Trd_InternetStatus.h"
#include "shell/SentryReporter.h"
#include "shell/forms/LigacoesAlertas.h"
#include "shell/forms/LigacoesMensageria.h"
#include "shell/forms/LigacoesPrograma.h"
#include "shell/forms/SinaisEncerramento.h"
#include "shell/forms/VerificacaoBanco.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/fCad_UsuarioSenha.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_LoginSecundario.h"
#include "shell/forms/f_Main.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/Otr_OnClickSecurity.h"
#include "ui/PF_Interface.h"
#include "ui/NotificadorGUI.h"
#include "ui/PF_Mensagem.h"
#include "ui/touch/Otr_NolvexRemoteUtils.h"
#include "ui/touch/PF_InterfaceFMX.h"
#include "ui/touch/PF_InterfaceTouch.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Versao.h"
#include "util/QuricolCode.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

bool semTela()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal");
}

// The text of an error that stops the start: the program's own exceptions
// say what happened in Portuguese; anything else also names its class.
QString mensagemDoErro(const std::exception &e)
{
    if (dynamic_cast<const nx::Exception *>(&e) && !dynamic_cast<const nx::fb::DatabaseError *>(&e))
        return TExcecaoAplicacao::Mensagem(e);
    return TExcecaoAplicacao::ClassName(e) + QStringLiteral(": ") + TExcecaoAplicacao::Mensagem(e);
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

// The program's own texts are Portuguese; Qt's standard buttons and
// dialogs are too ("Sim", "Não", "Cancelar").
void carregarTraducoes()
{
    auto *traducao = new QTranslator(QCoreApplication::instance());
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducao);
    else
        delete traducao;
}

// The session ends: forms closed, connections released, the user gone, so
// the next login (or the end of the process) starts from nothing held.
void encerrarSessao()
{
    // The session's background threads end first: they work on its
    // connection parameters and its user.
    TTarefasSegundoPlano::PararTodas(5000);
    TAnalyticsSender::AguardarEnvios(2000);
    TSentryReporter::AguardarEnvios(2000);
    // Sends under way end first; the Google link works on the connection.
    EncerrarMensageria();
    EncerrarCentralAlertas();
    TBaseDadosPadrao::Padrao()->Desconectar(true);
    TBaseDadosCEP::BD()->Desconectar(true);
    // The module synchronisation of the login runs on its own connection and
    // may wait for rows the session held until now; a process that ends under
    // it tears the database client down beneath it.
    TPF_ControleUsuario::AguardarSincronizacao(10000);
    DadosGerais->UsuarioAtual() = TUsuarioVO();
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

// Login, configuration and permission of the main module; the main window
// and its event loop. True when the user logged off and logs in again.
bool executarSessao(const QString &pTitulo, int &pCodigo)
{
    try {
        const TLoginTipoPass tipoPass = DadosGerais->LoginTipoIni() == 1 ? TpPassCodigo : TpPass_User;
        if (!T_Login::ExecutaLogin(LgnTabela, tipoPass)) {
            pCodigo = 0;
            return false;
        }
        // The command line logs in once; after a log off the user types.
        Tf_Login::ArgumentosLinhaComando() = [] { return QStringList(); };

        GSysCfgLoader()->Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&ModulosSistema(), &ModulosIsentos());
        TPF_ControleUsuario::VerificaModulos(ModulosSistema(), true);
    } catch (const std::exception &e) {
        caixaDoSistema(QStringLiteral("Nolvex"), mensagemDoErro(e));
        pCodigo = 1;
        return false;
    }

    if (!TPF_ControleUsuario::Permissao(ModuloSistemaPrincipal())) {
        caixaDoSistema(QCoreApplication::applicationName(), QStringLiteral("ACESSO RESTRITO!"));
        pCodigo = 0;
        return false;
    }

    QCoreApplication::instance()->setProperty("Title", pTitulo);
    TfMain principal;
    principal.setWindowTitle(pTitulo);
    principal.show();
    const QString captura = qEnvironmentVariable("NOLVEX_SCREENSHOT");
    if (!captura.isEmpty())
        agendarCaptura(&principal, captura);
    const QString pronto = qEnvironmentVariable("NOLVEX_PRONTO");
    if (!pronto.isEmpty())
        QTimer::singleShot(0, &principal, [pronto] { QFile(pronto).open(QIODevice::WriteOnly); });
    pCodigo = QApplication::exec();
    return TfMain::ConsumirLogoff() && TSinaisEncerramento::SinalRecebido() == 0;
}

} // namespace

std::span<const TProgramaNolvex::TInicializador> TProgramaNolvex::Inicializadores()
{
    // The order matters: per-thread connections (4) before the default
    // database object (6); the session (11) before the start-up tasks (14).
    static constexpr TInicializador lista[] = {
        {"TPF_InterfaceTouch", &TPF_InterfaceTouch::INICIALIZAR},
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
        {"T_SysControlleds", &T_SysControlledTarefas::INICIALIZAR},
        {"TPF_InterfaceFMX", &TPF_InterfaceFMX::INICIALIZAR},
        {"T_EMail", &T_EMail::INICIALIZAR},
        {"T_Navegador", &InicializarNavegador},
        {"TOtr_GNREWebService", nullptr},
        {"T_QuricolCode", &T_QuricolCode::INICIALIZAR},
        {"T_TefDadosPendente", nullptr},
        {"TOtr_OnClickSecurity", &TOtr_OnClickSecurity::INICIALIZAR},
        {"TOtr_RelatorioDinamico", nullptr},
        {"TPF_Consulta", nullptr},
        {"TOtr_NolvexRemoteUtils", &TOtr_NolvexRemoteUtils::INICIALIZAR},
        {"TOtr_GlobalAlert", nullptr},
        {"TTrd_Alert", &TTrd_Alert::INICIALIZAR},
        {"TOtr_HomologacaoTEF_INI", nullptr},
        {"T_SysControlledInicializationInternetStatus", &T_SysControlledInicializationInternetStatus::INICIALIZAR},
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
        {"TAnalyticsSenderTiposInitialization", &TAnalyticsSenderTiposInitialization::INICIALIZAR},
        {"TOtr_GoogleAPI", &TOtr_GoogleAPI::INICIALIZAR},
        {"TOtr_MicrosoftAPI", &TOtr_MicrosoftAPI::INICIALIZAR},
        {"TOtr_GoogleEmailAPI", &TOtr_GoogleEmailAPI::INICIALIZAR},
        {"T_ConstruirMenuDinamico", nullptr},
    };
    static_assert(std::size(lista) == 43);
    return lista;
}

QStringList TProgramaNolvex::InicializadoresPendentes()
{
    QStringList r;
    for (const TInicializador &i : Inicializadores())
        if (!i.Inicializar && !TExtensoesPrograma::InicializadorDe(i.Nome))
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
    for (const TInicializador &i : Inicializadores()) {
        // The classes of the layers above the shell register themselves.
        const TInicializador efetivo{i.Nome, i.Inicializar ? i.Inicializar : TExtensoesPrograma::InicializadorDe(i.Nome)};
        if (efetivo.Inicializar)
            ExecutorInicializacao()(efetivo);
    }
    TfCad_UsuarioSenha::INICIALIZAR();
}

void TProgramaNolvex::Preparar()
{
    // The program ends its sessions itself (log off, close of the main
    // window); Qt's own quit after the last window would be taken late, by
    // the next login dialog, which then closes as soon as it opens.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    TLigacoesPrograma::LigarTodas();
    TExtensoesPrograma::LigarTodas();
    TSinaisEncerramento::Instalar();
    carregarTraducoes();
}

int TProgramaNolvex::Executar(QApplication &)
{
    const QString titulo = QString::fromUtf8(Titulo);
    try {
        Preparar();
        CarregarConfiguracaoIni([] { T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoadIni); });
        // The database is checked before anybody types a password.
        TVerificacaoBanco::AtualizarEsquema(TVerificacaoBanco::IndicePadrao());
    } catch (const std::exception &e) {
        caixaDoSistema(QStringLiteral("Nolvex"), mensagemDoErro(e));
        return 1;
    }

    int codigo = 0;
    bool novamente = true;
    while (novamente) {
        novamente = executarSessao(titulo, codigo);
        encerrarSessao();
        TExcecaoAplicacao::SetTerminando(!novamente);
    }
    return codigo;
}
