#include "shell/forms/LigacoesAlertas.h"

#include "common/Notificador.h"
#include "data/AbsDataBase.h"
#include "services/alertas/Otr_GlobalAlert.h"
#include "services/api/Otr_ApiUtilNolvex.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/whatsapp/forms/fOtr_WhatsappSend.h"
#include "services/utilitarios/TerminalBroadcast.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "ui/forms/SearchMenuCentral.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/RegistroFormularios.h"
#include "services/catalogo/fSel_ProdutoCatalogo.h"
#include "services/mensageria/Sel_Email.h"
#include "services/replicacao/fOtr_DetalhesHistoricoReplicacao.h"
#include "services/mensageria/fOtr_EditorHtml.h"
#include "shell/forms/f_Main.h"
#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/Trd_Alert.h"
#include "shell/tarefas/Trd_InternetStatus.h"
#include "ui/grids/ExportarDados.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

// The three calls of the background tasks over the maker's client, each
// with its controller.
class TApiUtilTarefas final : public IApiUtilTarefas {
public:
    bool logBaseLegal(const TJson &pDados) override { return FApi.logBaseLegal(TApUtlUsr_BaseLegal, pDados); }
    bool NotificacaoCliente(int pIdCliente, int pIdSistema, const QDateTime &pDataHora, TJson &pResultado) override
    {
        return FApi.NotificacaoCliente(TApUtlUsr_Notificacao, QString::number(pIdCliente), QString::number(pIdSistema),
                                       pDataHora, pResultado);
    }
    bool ConsultaFeriados(int pAno, const QString &pEstado, const QString &pCidade, TJson &pResultado) override
    {
        return FApi.ConsultaFeriados(TApUtlUsr_Calendario, pAno, pEstado, pCidade, pResultado);
    }

private:
    TOtr_ApiUtilNolvex FApi;
};

} // namespace

void LigarServicosAlertas()
{
    TServicosTarefas &s = TServicosTarefas::Instancia();
    s.AddEvento = [](const TAlertaTarefa &a, TAbsTransaction *pTransacao) {
        if (!TAlertTipos::Valido(a.Tipo))
            return;
        TOtr_GlobalAlert::AddEvento(TAlertTipo(a.Tipo), a.Usuario > 0 ? QList<int>{a.Usuario} : QList<int>{},
                                    a.Assunto, a.Mensagem, a.MetaData, a.Sistemas, a.Empresa, pTransacao, a.Registro);
    };
    s.ShowAlert = [](const TAlertaLido &a) {
        if (!TOtr_GlobalAlert::isEnabled())
            return false;
        return TOtr_GlobalAlert::getInstance()->ShowAlert(a.Id, a.Tipo, a.Assunto, a.Mensagem, a.MetaData, a.DataHora,
                                                          a.Empresa, true);
    };
    s.TipoAlertaDoEvento = &TAlertTipos::TipoDaChave;
}

void LigarApiUtilTarefas()
{
    TServicosTarefas::Instancia().ApiUtil = [] { return std::make_unique<TApiUtilTarefas>(); };
}

void LigarStatusInternet()
{
    TOtr_ApiUtilNolvex::StatusInternet() = &GetGInternetStatus;
}

void LigarReconexaoAlertas()
{
    TAbsDataBase::SetReconectarAlertas([] {
        if (TOtr_GlobalAlert::isEnabled())
            TOtr_GlobalAlert::getInstance()->Reconectar();
    });
}

void ConfigurarCentralAlertas(TOtr_GlobalAlert &pServico)
{
    pServico.Permitido = [](const QString &pModulo) {
        const TSysModulo modulo = TPF_ControleUsuario::ProcuraModulo(pModulo);
        return TPF_ControleUsuario::PermissaoTipo(modulo) != SysPerc_Nao;
    };
    pServico.IniciarLeitor = [](int pRegistroId) {
        if (!TTrd_Alert::Instancia())
            TTarefasSegundoPlano::Iniciar(std::make_unique<TTrd_Alert>(TTrd_Base::ConexaoPrincipal(), pRegistroId));
    };
    pServico.AoEvento = [](const QString &pEvento) {
        if (TTrd_Alert *leitor = TTrd_Alert::Instancia())
            leitor->AddLista(pEvento);
    };
    pServico.Som = [] { QApplication::beep(); };
}

void IniciarCentralAlertas(QWidget *pMain, QLabel *pContador)
{
    TOtr_GlobalAlert *s = TOtr_GlobalAlert::getInstance();
    s->SetDisplay(pContador, nullptr);
    if (s->Iniciado())
        return;
    ConfigurarCentralAlertas(*s);
    try {
        s->Inicializa(pMain);
    } catch (const std::exception &e) {
        // The program works without its alerts; the user is told once.
        TNotificador::Aviso(QStringLiteral("Não foi possível iniciar a central de notificações: ")
                            + QString::fromUtf8(e.what()));
    }
}

void LigarJanelasAlertas()
{
    TfMain::Servicos().AbrirAlertas = [] { TOtr_GlobalAlert::getInstance()->OpenCentral(); };
    TfMain::Servicos().IniciarAlertas = &IniciarCentralAlertas;
}

void LigarEnviosExportacao()
{
    TOtr_ExportarDados::EnviarEmail() = [](const QString &pAnexo) { TOtr_EMailSendClass::SendEmail(pAnexo); };
    TOtr_ExportarDados::EnviarWhatsApp() = &TOtr_WhatsAppSendClass::SendWhatsappArquivos;
}

void EncerrarCentralAlertas()
{
    TOtr_GlobalAlert::FINALIZAR();
    TOtr_GlobalSearchMenu::INICIALIZAR();
}

namespace {

void abrirForm(const char *pClasse)
{
    if (TfMain *m = janelaPrincipal())
        m->ShowFormPorNome(QLatin1String(pClasse));
}

bool registrarMenus()
{
    const QString menu = QStringLiteral("Utilitários");
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Central de Notificações"), QStringLiteral("MnIt_CentralNotificacoes"),
                                  [] { TOtr_GlobalAlert::getInstance()->OpenCentral(); }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Configuração de Alertas"), QStringLiteral("MnIt_ConfiguracaoAlertas"),
                                  [] {
                                      TfOtr_AlertConfig dialogo(janelaPrincipal(), TOtr_GlobalAlert::getInstance());
                                      dialogo.ShowModal();
                                  }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Pesquisar Telas"), QStringLiteral("MnIt_PesquisarTelas"),
                                  [] {
                                      if (TfMain::Servicos().AbrirPesquisaGlobal)
                                          TfMain::Servicos().AbrirPesquisaGlobal(nullptr);
                                  }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Envio de E-Mails"), QStringLiteral("MnIt_EnvioEmails"),
                                  [] { abrirForm("TfSel_Email"); }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Editor HTML"), QStringLiteral("MnIt_EditorHtml"),
                                  [] { abrirForm("TfOtr_EditorHtml"); }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Detalhes do Histórico da Replicação"),
                                  QStringLiteral("MnIt_DetalhesReplicacao"), [] {
                                      bool ok = false;
                                      const QString protocolo = QInputDialog::getText(
                                          janelaPrincipal(), QStringLiteral("Histórico da Replicação"),
                                          QStringLiteral("Protocolo:"), QLineEdit::Normal, QString(), &ok);
                                      if (!ok || protocolo.trimmed().isEmpty())
                                          return;
                                      TfOtr_DetalhesHistoricoReplicacao dialogo(janelaPrincipal(), protocolo.trimmed());
                                      dialogo.ShowModal();
                                  }});
    TExtensoesPrograma::ItemMenu({QStringLiteral("Impressos"), QStringLiteral("Catálogo de Produto"),
                                  QStringLiteral("MnIt_CatalogoProduto"), [] { abrirForm("TfSel_ProdutoCatalogo"); }});
    return true;
}

const bool registrado =
    TExtensoesPrograma::Inicializador("TOtr_GlobalAlert", &TOtr_GlobalAlert::INICIALIZAR)
    && TExtensoesPrograma::Inicializador("TOtr_GlobalSearchMenu", &TOtr_GlobalSearchMenu::INICIALIZAR)
    && TExtensoesPrograma::Inicializador("T_TerminalBroadcast", &T_TerminalBroadcast::INICIALIZAR)
    && TExtensoesPrograma::Ligacao("TRegistroFormularios::TfSel_Email",
                                   [] {
                                       TRegistroFormularios::Registrar(&TfSel_Email::staticMetaObject);
                                       TRegistroFormularios::Registrar(&TfOtr_EditorHtml::staticMetaObject);
                                       TRegistroFormularios::Registrar(&TfSel_ProdutoCatalogo::staticMetaObject);
                                   })
    && registrarMenus();

} // namespace
