#pragma once
// The workstation side of the alert centre: one service per process that
// registers this workstation's subscription (ALRT_REGISTRO) and its topics
// (ALRT_REGISTRO_TOPICO), listens to the Firebird events of the subscribed
// alert types on the default connection, shows arriving alerts as panels
// of the centre window and as popups, keeps the counter of the main window,
// and lets the user open, close, silence and clear alerts.
//
// AddEvento posts an alert from any thread that has its default database:
// one ALERTA row per receiving subscription, then the type's event. It
// needs no running service.
//
// Only alerts that were put on screen are marked shown; the others stay
// unshown for the next start (or are deleted when their type does not
// apply to this program).

#include "services/alertas/AlertTipos.h"
#include "services/alertas/fOtr_Alert.h"

#include <QDateTime>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QTimer;
class QWidget;
class TAbsDataBase;
class TAbsTransaction;

// One alert on screen.
struct TAlert {
    int ID = 0;
    int FTipo = 0;
    QString FTitulo;
    QString FMensagem;
    QString FMetaData;
    int FEmpresa = 0;
    QDateTime FData;
    QPointer<QWidget> FMainPanel;
    QPointer<TfOtr_AlertPopup> FPopup;
    std::function<void(const QString &pMetaData)> FEvent;
};

struct TAlertConfig {
    int FTipo = 0;
    QString FCaption;
    std::function<void(const QString &pMetaData)> FEvent;
};

class TOtr_GlobalAlert : public QObject {
    Q_OBJECT
public:
    using TEvento = std::function<void(const QString &pMetaData)>;

    // The singleton, created on first use without owner.
    static TOtr_GlobalAlert *getInstance();
    static bool isEnabled();
    // Clears the reference (the unit's start); FINALIZAR frees the service.
    static void INICIALIZAR();
    static void FINALIZAR();

    ~TOtr_GlobalAlert() override;

    // Posts an alert (any thread). pUsuarios empty: every user; pSistemas
    // (product kinds, TTipoModuloSistemaTipo) empty: every product;
    // pEmpresa <= 0: no company; pTransaction null: a transaction of its own
    // on the thread's default database; pRegistroId > 0: only that
    // subscription. Database errors propagate after the rows already
    // written are committed.
    static void AddEvento(TAlertTipo pTipo, const QList<int> &pUsuarios, const QString &pAssunto,
                          const QString &pMensagem, const QString &pMetaData, const QList<int> &pSistemas,
                          int pEmpresa, TAbsTransaction *pTransaction, int pRegistroId);
    // The de-duplication key of an alert (message already cut to 500).
    static QString ChaveMD5(int pTipo, const QString &pAssunto, const QString &pMensagem, const QString &pMetaData);

    // ---- hooks the program sets
    // Whether the user may open the module (form class) of a type; unset:
    // every type is permitted.
    std::function<bool(const QString &pModulo)> Permitido;
    // Starts the alert reader for the subscription; unset: the service
    // reads the alerts of a received event itself.
    std::function<void(int pRegistroId)> IniciarLeitor;
    // Hands a received event name to the alert reader.
    std::function<void(const QString &pEvento)> AoEvento;

    // The start sequence: subscription, topics, pending alerts, history,
    // sound flag, counter, reader and listening. pMain is the main window
    // (alerts are shown only when it is of the modular-bar kind).
    void Inicializa(QWidget *pMain);
    bool Iniciado() const { return FRegistroId > 0; }
    // After the default connection reconnected.
    void Reconectar();
    void SetDisplay(QLabel *pLabel, QWidget *pShape);

    // Shows one alert; true when it was put on screen (false: not shown;
    // the row was deleted when the type does not apply).
    bool ShowAlert(int pId, int pAlert, const QString &pAssunto, const QString &pMensagem,
                   const QString &pMetaData, const QDateTime &pData, int pEmpresa, bool pExibePopUp);
    // Reads this subscription's unshown alerts of one type and shows them,
    // marking shown those put on screen (used without an alert reader).
    void CarregarTipo(int pTipo);

    void OpenCentral();
    void LoadCentral();
    void OpenDialog(const TAlert &pAlert);
    void AbrirAlerta(int pId);
    void FecharAlerta(int pId);
    // Raises TExceptionValidacao for the supplier's invoices.
    void Silenciar(int pId);
    void ClearAll();

    void SetConfig(int pTipo, bool pAtivo);
    bool GetConfig(int pTipo);
    void SetConfigGeral(bool pAtivo);
    bool GetConfigGeral();
    bool SomAtivo() const { return FSomAtivo; }
    void setSomAtivo(bool pValue);

    void AddAlertClass(int pTipo, TEvento pEvento);
    TEvento getEvent(int pTipo) const;

    // The lowest free popup slot, from 1.
    int GetFreePosition() const;
    void LiberarPosicao(int pPosicao);
    void OcuparPosicao(int pPosicao);
    const QList<int> &ShowingList() const { return FShowingList; }

    int RegistroId() const { return FRegistroId; }
    int EmpresaID() const { return FEmpresaID; }
    int AlertCount() const { return FAlertCount; }
    const std::map<int, TAlert> &AlertList() const { return FAlertList; }
    const QMap<int, TAlertConfig> &AlertListAll() const { return FAlertListAll; }
    bool BarraModular() const { return FBarraModular; }
    int SistemaAtual() const { return FSistemaAtual; }
    TfOtr_AlertCentral *AlertCentral() const { return FAlertCentral; }
    QLabel *Contador() const { return FLabel; }

    // The product code and the disk serial are read at creation; tests of
    // other products set them before Inicializa.
    void setSistemaAtual(int pCodigo) { FSistemaAtual = pCodigo; }
    void setMaquinaSerial(const QString &pSerial) { FMaquinaSerial = pSerial; }
    void setBarraModular(bool pValue) { FBarraModular = pValue; }
    // The system sound of a popup (the program sets a beep).
    std::function<void()> Som;

    // Clean-up timer step: frees hidden panels and popups.
    void LimparOcultos();

private:
    TOtr_GlobalAlert();

    void registrar(TAbsTransaction &pTr);
    void topicos(TAbsTransaction &pTr);
    void pendentes(TAbsTransaction &pTr);
    void historico(TAbsTransaction &pTr);
    void escutar();
    void removerDaTela(TAlert &pAlert);
    void apagarLinha(int pId);
    void atualizarContador();
    TAbsDataBase *db() const;

    TAbsDataBase *FDB = nullptr;
    int FRegistroId = 0;
    int FSistemaAtual = 0;
    QString FMaquinaSerial;
    int FEmpresaID = -1;
    bool FSomAtivo = false;
    bool FBarraModular = false;
    bool FIncluindo = false;
    bool FLoaded = false;
    int FAlertCount = 0;
    std::map<int, TAlert> FAlertList;
    QList<int> FShowingList;
    QMap<int, TAlertConfig> FAlertListAll;
    QMultiMap<int, TEvento> FAlertListClass;
    QPointer<TfOtr_AlertCentral> FAlertCentral;
    QPointer<QLabel> FLabel;
    QPointer<QWidget> FShape;
    QTimer *FTimerDelete = nullptr;
};
