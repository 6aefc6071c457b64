#include "shell/forms/LigacoesPrograma.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Notificador.h"
#include "common/TerminalCfgIni.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "data/BasePesquisaPaginadaToast.h"
#include "data/BaseSistema.h"
#include "data/DBLoaderDef.h"
#include "data/PF_DataBase.h"
#include "shell/Login.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/PermissaoPadrao.h"
#include "shell/SentryReporter.h"
#include "shell/tarefas/ServicosTarefas.h"
#include "shell/ShellServicos.h"
#include "services/printing/RDPrintModelPrinter.h"
#include "shell/forms/LigacoesFormularios.h"
#include "shell/forms/f_Main.h"
#include "services/api/Otr_ApiUtilNolvex.h"
#include "ui/grids/ExportarDados.h"
#include "shell/forms/LigacoesAlertas.h"
#include "shell/forms/LigacoesMensageria.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/fCfg_CoresSistema.h"
#include "shell/forms/RecuperaSenha.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/VerificacaoBanco.h"
#include "shell/forms/f_Main.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_LoginSecundario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/NotificadorGUI.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PF_Interface.h"
#include "ui/PF_InterfaceInterno.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/PainelCarregando.h"
#include "ui/links/LegendaConfig.h"
#include "ui/links/ServicosFormulario.h"
#include "util/PF_Criptografia.h"

namespace {

using TLigacao = TLigacoesPrograma::TLigacao;

// The session company's point-of-sale layout; false while no configuration
// can be read.
bool layoutPDVNewTouch()
{
    try {
        return GSysCfg()->Empresa(DadosGerais->EmpresaID())->LayoutPDV == TML_PDV_NewTouch;
    } catch (const std::exception &) {
        return false;
    }
}

bool suportaDashboard2()
{
    return TPF_Interface::Produtos().CompativeisDashboard2.contains(TPF_Interface::SistemaAtual())
        && TPF_Interface::EdicaoGenerica();
}

QVariant consultaTerminal(const QString &pCampoChave, int pValor)
{
    return TBaseDadosPadrao::BD()->GetLookup(pValor, pCampoChave, QStringLiteral("TERMINAL"), QStringLiteral("ID"),
                                             {}, nullptr, false);
}

QSet<int> produtosSemControleEdicao()
{
    const QList<int> &codigos = TPF_Interface::Produtos().SemControleEdicao;
    return QSet<int>(codigos.begin(), codigos.end());
}

const TLigacao kTabela[] = {
    // Secrets of the installation.
    {"TPF_Criptografia::SenhaPadraoBanco", [] { TPF_Criptografia::Config().SenhaPadraoBanco = &GetSenhaPadraoBanco; },
     [] { return bool(TPF_Criptografia::Config().SenhaPadraoBanco); }},
    {"TPF_Criptografia::ConstanteSubstituicao",
     [] { TPF_Criptografia::Config().ConstanteSubstituicao = &GetConstanteSubstituicao; },
     [] { return bool(TPF_Criptografia::Config().ConstanteSubstituicao); }},
    {"TPF_Criptografia::TabelaDigitos", [] { TPF_Criptografia::Config().TabelaDigitos = &GetTabelaDigitos; },
     [] { return bool(TPF_Criptografia::Config().TabelaDigitos); }},
    {"SetDecifradorSenhaAES256", [] { SetDecifradorSenhaAES256(&TPF_Criptografia::DescriptografarAES256); },
     &DecifradorSenhaAES256Ligado},
    {"SetDecifradorSenhaAES", [] { SetDecifradorSenhaAES(&TPF_Criptografia::DesCriptografarAES); },
     &DecifradorSenhaAESLigado},

    // The data layer.
    {"TAbsDataBase::SetDescriptografarAES256",
     [] { TAbsDataBase::SetDescriptografarAES256(&TPF_Criptografia::DescriptografarAES256); },
     &TAbsDataBase::DescriptografarAES256Ligado},
    {"TAbsDataBase::SetProvedorSysCfg", [] { TAbsDataBase::SetProvedorSysCfg(&GSysCfg); },
     &TAbsDataBase::ProvedorSysCfgLigado},
    {"TAbsDataBase::SetLimparCacheMetadados", &TPF_DataBase::INICIALIZAR, &TAbsDataBase::LimparCacheMetadadosLigado},
    {"TBaseDadosPadrao::SetReportarErro",
     [] {
         TBaseDadosPadrao::SetReportarErro([](const nx::Exception &pErro, int pClienteID, const QString &pUsuario) {
             TSentryReporter::SendErrorReport(pErro, pClienteID, pUsuario);
         });
     },
     &TBaseDadosPadrao::ReportarErroLigado},
    {"TAbsDataBase::SetErroNaoPropagado",
     [] {
         TAbsDataBase::SetErroNaoPropagado([](const std::exception &pErro) {
             TPF_Interface::ExceptionSave(nullptr, pErro);
             TPF_Interface::SendException(pErro);
         });
     },
     &TAbsDataBase::ErroNaoPropagadoLigado},
    {"T_DBLoaderDef::SetReportarErro",
     [] {
         T_DBLoaderDef::SetReportarErro([](const std::exception &pErro, const QString &pClasse) {
             // The loader reports from its own thread too, where the
             // session's data cannot be read.
             if (TAbsDataBase::IsMainThread())
                 TSentryReporter::SendErrorReport(pErro, pClasse);
             else
                 TSentryReporter::SendErrorReport(pErro, 0, pClasse);
         });
     },
     &T_DBLoaderDef::ReportarErroLigado},
    {"TBasePesquisaPaginadaToast::SetApresentador",
     [] { TBasePesquisaPaginadaToast::SetApresentador(&TPainelCarregando::Apresentar); },
     &TBasePesquisaPaginadaToast::ApresentadorLigado},
    {"TBaseSistema::SetProdutosSemControleEdicao",
     [] { TBaseSistema::SetProdutosSemControleEdicao(produtosSemControleEdicao()); },
     [] { return !TBaseSistema::ProdutosSemControleEdicao().isEmpty(); }},
    {"T_TerminalCfgIni::SetConsultaTerminal", [] { T_TerminalCfgIni::SetConsultaTerminal(&consultaTerminal); },
     &T_TerminalCfgIni::ConsultaTerminalLigada},

    // The configuration layer.
    {"TSysCfgGlobals::EnviarErro",
     [] {
         TSysCfgGlobals::EnviarErro() = [](const nx::Exception &pErro, int pClienteID, const QString &pTexto) {
             TSentryReporter::SendErrorReport(pErro, pClienteID, pTexto);
         };
     },
     [] { return bool(TSysCfgGlobals::EnviarErro()); }},

    // The user-interface framework: the crash reporter, and the services
    // that attach to a set-up form (grid link buttons, form options, legend
    // colours).
    {"TExcecaoAplicacao::SetCrashReporter",
     [] {
         TExcecaoAplicacao::SetCrashReporter([](const std::exception &pErro, const QString &pClasse) {
             TSentryReporter::SendErrorReport(pErro, pClasse);
         });
     },
     &TExcecaoAplicacao::CrashReporterLigado},
    {"AposSetupForm", [] { AposSetupForm() = &TServicosFormulario::AposSetup; }, [] { return bool(AposSetupForm()); }},
    // The form services' links: layout editing, browser windows, options
    // icons, screen search and auto-hiding bars (the last two are checked
    // with the main window's services below).
    {"LigarFormularios", &LigarFormularios, &FormulariosLigados},
    {"T_LegendaConfig::SetShapeOnClick",
     [] {
         T_LegendaConfig::SetShapeOnClick(&TPF_CorPadrao::ShapeOnClick);
         T_LegendaConfig::SetAplicarCor(&TPF_CorPadrao::AplicarCor);
     },
     &T_LegendaConfig::ShapeOnClickLigado},
    {"T_Validacao::PermissaoAdministrador",
     [] { T_Validacao::PermissaoAdministrador() = &TPF_ControleUsuario::PermissaoAdministrador; },
     [] { return bool(T_Validacao::PermissaoAdministrador()); }},

    // Business rules tell the user through the notifier.
    {"TNotificador::Instalar", &TNotificadorGUI::InstalarPadrao, [] { return TNotificador::Instalado() != nullptr; }},

    // The shell.
    {"TShellServicos::Aviso",
     [] { TShellServicos::Instancia().Aviso = [](const QString &pMensagem) { TPF_Mensagem::Aviso(pMensagem); }; },
     [] { return bool(TShellServicos::Instancia().Aviso); }},
    {"TShellServicos::MessageBox",
     [] {
         TShellServicos::Instancia().MessageBox = [](const QString &pMensagem, int pFlags) {
             TPF_Mensagem::MessageBox(pMensagem, QStringLiteral("Nolvex"), pFlags);
         };
     },
     [] { return bool(TShellServicos::Instancia().MessageBox); }},
    {"TShellServicos::LoginSecundario", &T_LoginSecundario::Install,
     [] { return TShellServicos::Instancia().LoginSecundario && TShellServicos::Instancia().LoginCredenciais; }},
    {"TPF_Interface::OnCriarPermissaoPadrao", &TPermissaoPadrao::LigarInterface,
     [] { return bool(TPF_Interface::OnCriarPermissaoPadrao); }},
    {"T_Login::Dialogo", &Tf_Login::Install, [] { return bool(T_Login::Dialogo()); }},
    {"Tf_Login::AntesDoLogin", [] { Tf_Login::AntesDoLogin() = &TVerificacaoBanco::AtualizarEsquema; },
     [] { return bool(Tf_Login::AntesDoLogin()); }},
    {"T_Login::AoErroConfiguracao",
     [] {
         T_Login::AoErroConfiguracao() = [](QObject *pSender, const nx::Exception &pErro) {
             TPF_Interface::ExceptionShow(pSender, pErro);
         };
     },
     [] { return bool(T_Login::AoErroConfiguracao()); }},
    {"T_Login::SuportaDashboard2", [] { T_Login::SuportaDashboard2() = &suportaDashboard2; },
     [] { return bool(T_Login::SuportaDashboard2()); }},
    {"T_Login::LayoutPDVNewTouch", [] { T_Login::LayoutPDVNewTouch() = &layoutPDVNewTouch; },
     [] { return bool(T_Login::LayoutPDVNewTouch()); }},
    // The e-mail service and the messaging windows.
    {"T_RecuperaSenha::EnviarEmail", &LigarRecuperacaoSenha, [] { return bool(T_RecuperaSenha::EnviarEmail()); }},
    {"TfCfg_CoresSistema::ContaGoogle", &LigarContaGoogle,
     [] { return bool(TfCfg_CoresSistema::ContaGoogle().Autenticar); }},
    {"T_RDPrintModelPrinter::EnviarEmail", &LigarEnvioRelatorioEmail,
     [] { return bool(T_RDPrintModelPrinter::EnviarEmail()); }},
    {"TRegistroFormularios::TfCad_Email", &RegistrarFormulariosMensageria,
     [] { return TRegistroFormularios::Classe(QStringLiteral("TfCad_Email")) != nullptr; }},
    // The browser window comes with the utilities (LigacoesUtilitarios), the
    // dynamic menu with the form services (LigacoesFormularios).
    {"TfMain::Servicos::AbrirNavegador", &LigarUtilitarios, [] { return bool(TfMain::Servicos().AbrirNavegador); }},
    {"TfMain::Servicos::MenuDinamico", &LigarFormularios, [] { return bool(TfMain::Servicos().MenuDinamico); }},

    // The alert centre, the screen search, the utility API of the
    // background tasks and the grid export's senders (LigacoesAlertas).
    {"TAbsDataBase::SetReconectarAlertas", &LigarReconexaoAlertas, &TAbsDataBase::ReconectarAlertasLigado},
    {"TServicosTarefas::AddEvento", &LigarServicosAlertas,
     [] { return bool(TServicosTarefas::Instancia().AddEvento); }},
    {"TServicosTarefas::ShowAlert", &LigarServicosAlertas,
     [] { return bool(TServicosTarefas::Instancia().ShowAlert); }},
    {"TServicosTarefas::TipoAlertaDoEvento", &LigarServicosAlertas,
     [] { return bool(TServicosTarefas::Instancia().TipoAlertaDoEvento); }},
    {"TServicosTarefas::ApiUtil", &LigarApiUtilTarefas, [] { return bool(TServicosTarefas::Instancia().ApiUtil); }},
    {"TOtr_ApiUtilNolvex::StatusInternet", &LigarStatusInternet,
     [] { return bool(TOtr_ApiUtilNolvex::StatusInternet()); }},
    {"TfMain::Servicos::AbrirAlertas", &LigarJanelasAlertas,
     [] { return bool(TfMain::Servicos().AbrirAlertas) && bool(TfMain::Servicos().IniciarAlertas); }},
    // The screen search is set by the form services (LigacoesFormularios).
    {"TfMain::Servicos::AbrirPesquisaGlobal", &LigarFormularios,
     [] { return bool(TfMain::Servicos().AbrirPesquisaGlobal); }},
    {"TOtr_ExportarDados::EnviarEmail", &LigarEnviosExportacao, [] { return bool(TOtr_ExportarDados::EnviarEmail()); }},
    {"TOtr_ExportarDados::EnviarWhatsApp", &LigarEnviosExportacao,
     [] { return bool(TOtr_ExportarDados::EnviarWhatsApp()); }},
};

} // namespace

std::span<const TLigacoesPrograma::TLigacao> TLigacoesPrograma::Tabela()
{
    return kTabela;
}

void TLigacoesPrograma::LigarTodas()
{
    for (const TLigacao &l : kTabela)
        if (l.Ligar)
            l.Ligar();
}

QStringList TLigacoesPrograma::Desligadas()
{
    QStringList r;
    for (const TLigacao &l : kTabela)
        if (l.Ligar && !(l.Ligada && l.Ligada()))
            r << QLatin1String(l.Nome);
    return r;
}

QStringList TLigacoesPrograma::Pendentes()
{
    QStringList r;
    for (const TLigacao &l : kTabela)
        if (!l.Ligar)
            r << QLatin1String(l.Nome);
    return r;
}
