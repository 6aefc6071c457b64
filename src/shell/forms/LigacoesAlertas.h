#pragma once
// The alert centre, the screen search, the utility API and the grid
// export's senders in the running program: the hooks of the background
// tasks and of the data layer that reach the alert centre, the adapter of
// the maker's utility-API client for the tasks, the internet status the
// client asks, the main window's alert and search buttons, and the grid
// export's e-mail and WhatsApp buttons.

class QLabel;
class QLineEdit;
class QWidget;
class TOtr_GlobalAlert;

// TServicosTarefas::AddEvento, ShowAlert and TipoAlertaDoEvento.
void LigarServicosAlertas();
// TServicosTarefas::ApiUtil.
void LigarApiUtilTarefas();
// TOtr_ApiUtilNolvex::StatusInternet from the shell's connectivity watcher.
void LigarStatusInternet();
// TAbsDataBase::SetReconectarAlertas.
void LigarReconexaoAlertas();
// TfMain::Servicos: AbrirAlertas and IniciarAlertas.
void LigarJanelasAlertas();
// TOtr_ExportarDados::EnviarEmail and EnviarWhatsApp.
void LigarEnviosExportacao();

// The program's hooks on the alert service (permissions, alert reader,
// sound); the start-up applies them before Inicializa.
void ConfigurarCentralAlertas(TOtr_GlobalAlert &pServico);
// Starts the alert centre for the main window (once per session).
void IniciarCentralAlertas(QWidget *pMain, QLabel *pContador);
// The session ends: the alert centre and the screen search go (a new login
// registers its own subscription).
void EncerrarCentralAlertas();
