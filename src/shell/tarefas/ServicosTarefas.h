#pragma once
// What the background tasks need of services that live elsewhere in the
// program: the maker's utility-API client (the log upload, the customer
// notifications, the holiday import) and the alert centre (recording and
// showing alerts). The program connects them at start-up; a task whose
// service is not connected does not start its thread.

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

class TAbsTransaction;

// The three calls of the utility API the tasks make; a client belongs to
// the thread that made it. Each answers true on success, never raises for
// network or service failures.
class IApiUtilTarefas {
public:
    using TJson = nlohmann::ordered_json;
    virtual ~IApiUtilTarefas() = default;

    virtual bool logBaseLegal(const TJson &pDados) = 0;
    virtual bool NotificacaoCliente(int pIdCliente, int pIdSistema, const QDateTime &pDataHora, TJson &pResultado) = 0;
    virtual bool ConsultaFeriados(int pAno, const QString &pEstado, const QString &pCidade, TJson &pResultado) = 0;
};

// An alert of the alert centre.
struct TAlertaTarefa {
    // The alert types the tasks record.
    static constexpr int TAlrTp_NolvexCliente = 33;
    static constexpr int TAlrTp_Agenda = 48;

    int Tipo = 0;
    int Usuario = 0;   // 0: every user
    int Registro = 0;  // 0: every registration
    int Empresa = 0;   // 0: no company
    QList<int> Sistemas; // product positions; empty: the type's own list
    QString MetaData;
    QString Mensagem;
    QString Assunto;
};

// One alert read by the alert reader, shown in the main thread.
struct TAlertaLido {
    int Id = 0;
    int Tipo = 0;
    int Empresa = 0;
    QDateTime DataHora;
    QString MetaData;
    QString Mensagem;
    QString Assunto;
};

struct TServicosTarefas {
    std::function<std::unique_ptr<IApiUtilTarefas>()> ApiUtil;
    // TOtr_GlobalAlert.AddEvento; pTransacao may be null (the alert centre
    // then uses its own).
    std::function<void(const TAlertaTarefa &pAlerta, TAbsTransaction *pTransacao)> AddEvento;
    // TOtr_GlobalAlert.ShowAlert with "show popup" (main thread); true when
    // the alert was put on screen (only then is it marked shown).
    std::function<bool(const TAlertaLido &pAlerta)> ShowAlert;
    // The alert type whose database event has the name; -1 when none.
    std::function<int(const QString &pEvento)> TipoAlertaDoEvento;

    static TServicosTarefas &Instancia();
};
