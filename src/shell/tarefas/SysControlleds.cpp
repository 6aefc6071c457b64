#include "shell/tarefas/SysControlleds.h"

#include "common/DadosGerais.h"
#include "shell/SentryReporter.h"
#include "shell/tarefas/AnalyticsSender.h"
#include "shell/tarefas/ServicosNolvex.h"
#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/Trd_AgendaPendente.h"
#include "shell/tarefas/Trd_EnviarRetiradaMatera.h"
#include "shell/tarefas/Trd_ImportarFeriados.h"
#include "shell/tarefas/Trd_InternetStatus.h"
#include "shell/tarefas/Trd_LogsNolvex.h"
#include "shell/tarefas/Trd_NotificacaoCliente.h"
#include "util/PF_Versao.h"

namespace {

// The main connection lies in the maker's hosting.
bool hospedada()
{
    return TServicosNolvex::BaseHospedada(TTrd_Base::ConexaoPrincipal().IP);
}

template <class T>
void registrar(const char *pNome)
{
    T_SysControlleds::Registrar(QLatin1String(pNome), [] { return T_SysControlled::make<T>(); });
}

} // namespace

TServicosTarefas &TServicosTarefas::Instancia()
{
    static TServicosTarefas s;
    return s;
}

#define NX_EVENTO(Classe, pEvento, pPrioridade)                                                                       \
    void Classe::AfterConstruction()                                                                                  \
    {                                                                                                                 \
        T_SysControlled::AfterConstruction();                                                                         \
        Event = pEvento;                                                                                              \
        Priority = pPrioridade;                                                                                       \
    }
NX_EVENTO(T_SysControlledInicializationNolvexLog, SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low)
NX_EVENTO(T_SysControlledInicializationNotificacao, SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low)
NX_EVENTO(T_SysControlledInicializationFeriados, SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low)
NX_EVENTO(T_SysControlledInicializationEnviarRetiradaMatera, SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High)
NX_EVENTO(T_SysControlledInicializationSentrySession, SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High)
NX_EVENTO(T_SysControlledInicializationAnalyticsSender, SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High)
NX_EVENTO(T_SysControlledInicializationAgendaPendente, SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low)
#undef NX_EVENTO

void T_SysControlledInicializationNolvexLog::Execute()
{
    TTarefasSegundoPlano::Iniciar(
        std::make_unique<TTrd_LogsNolvex>(TTrd_Base::ConexaoPrincipal(), TServicosNolvex::NumeroCliente()));
}

void T_SysControlledInicializationNotificacao::Execute()
{
    const TServicosTarefas &s = TServicosTarefas::Instancia();
    if (!hospedada() && s.ApiUtil && s.AddEvento)
        TTarefasSegundoPlano::Iniciar(std::make_unique<TTrd_NotificacaoCliente>(TTrd_Base::ConexaoPrincipal()));
}

void T_SysControlledInicializationFeriados::Execute()
{
    if (!hospedada() && TServicosTarefas::Instancia().ApiUtil)
        TTarefasSegundoPlano::Iniciar(std::make_unique<TTrd_ImportarFeriados>(TTrd_Base::ConexaoPrincipal()));
}

void T_SysControlledInicializationEnviarRetiradaMatera::Execute()
{
    if (!hospedada())
        TTarefasSegundoPlano::Iniciar(std::make_unique<TTrd_EnviarRetiradaMatera>(TTrd_Base::ConexaoPrincipal()));
}

void T_SysControlledInicializationSentrySession::Execute()
{
    try {
        if (TPF_Versao::GetCurrentVersion().MajorVersion == 2099)
            return;
        if (TServicosNolvex::AmbienteInterno() && !QList<int>{1, 5, 6}.contains(TServicosNolvex::NumeroCliente()))
            return;
        TSentryReporter::StartSession();
    } catch (const std::exception &) {
        return; // the session is not essential to the start
    }
}

void T_SysControlledInicializationAnalyticsSender::Execute()
{
    TAnalyticsSender::SendConfigMaquina();
    TAnalyticsSender::SendConfigBase();
    TAnalyticsSender::SendEvento(QStringLiteral("login"));
}

void T_SysControlledInicializationAgendaPendente::Execute()
{
    static const QList<int> excluidos = {111, 173, 180, 182, 989, 2286, 3926};
    if (hospedada() || excluidos.contains(TServicosNolvex::NumeroCliente()) || !TServicosTarefas::Instancia().AddEvento)
        return;
    TTarefasSegundoPlano::Iniciar(
        std::make_unique<TTrd_AgendaPendente>(TTrd_Base::ConexaoPrincipal(), DadosGerais->UsuarioAtual().ID));
}

void T_SysControlledTarefas::Registrar()
{
    static const bool feito = [] {
        registrar<T_SysControlledInicializationNolvexLog>("T_SysControlledInicializationNolvexLog");
        registrar<T_SysControlledInicializationInternetStatus>("T_SysControlledInicializationInternetStatus");
        registrar<T_SysControlledInicializationNotificacao>("T_SysControlledInicializationNotificacao");
        registrar<T_SysControlledInicializationFeriados>("T_SysControlledInicializationFeriados");
        registrar<T_SysControlledInicializationEnviarRetiradaMatera>("T_SysControlledInicializationEnviarRetiradaMatera");
        registrar<T_SysControlledInicializationSentrySession>("T_SysControlledInicializationSentrySession");
        registrar<T_SysControlledInicializationAnalyticsSender>("T_SysControlledInicializationAnalyticsSender");
        registrar<T_SysControlledInicializationAgendaPendente>("T_SysControlledInicializationAgendaPendente");
        return true;
    }();
    (void)feito;
}

void T_SysControlledTarefas::INICIALIZAR()
{
    Registrar();
    T_SysControlleds::INICIALIZAR();
}
