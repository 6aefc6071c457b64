#pragma once
// The data service behind the agenda of the customer screens: the events of
// a company (AGENDA) for one employee or a list of them, optionally for one
// customer, narrowed by the filters the user set (kept between searches
// until LimpaFiltros), and the employees the events are grouped by.
//
// The service works in a transaction of its own. Saving or deleting an
// event commits at once and opens the searches again, so what a screen
// shows is always what the database holds. A new event gets the user, the
// time, the company and its kind; a new event for another employee (or for
// nobody) raises the "new appointment" alert.
//
//     TOtr_Agenda agenda;
//     agenda.FAssunto = "visita";
//     if (agenda.Pesquisar(empresa, funcionario, cliente, true)) ...

#include "ui/agenda/AgendaEvento.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TAbsQuery;
class TAbsTransaction;
class TPFInterfaceQueryDataSet;
struct TSQLFiltro;
namespace nx::db {
class DataSource;
}

// The filters of the agenda (ids: 0 = not set).
struct TAgendaFiltros {
    QString FAssunto;
    int FCliente = 0;
    QString FContato;
    int FCategoria = 0;
    int FFuncionario = 0;
    QDateTime FDataIni;
    QDateTime FDataFim;
    int FPedido = 0;
    int FNota = 0;
    int FConta = 0;
    QString FMensagem;
};

class TOtr_Agenda : public QObject, public TAgendaFiltros {
    Q_OBJECT
public:
    explicit TOtr_Agenda(QObject *AOwner = nullptr);
    ~TOtr_Agenda() override;

    // The events of a company (0: every company) for one employee (0: only
    // events without employee), and of one customer when pCliente is not 0.
    // false when the filter dialog was cancelled (nothing changes then).
    bool Pesquisar(int pEmpresa, int pFuncionario, int pCliente, bool pAbreFiltros);
    // The same for a list of employees (empty: the events without employee
    // and one resource "TODOS").
    bool Pesquisar(int pEmpresa, const QList<int> &Lista, bool pAbreFiltros);

    // Shows the filter dialog; the readable filter text, or "fechou" when
    // the dialog was not confirmed.
    QString AbreFiltros();
    void LimpaFiltros();
    void LimparPesquisa();
    void FecharPesquisa();

    // The condition of the set filters (values bound in pFiltro) and, in
    // FDescricaoFiltros, its description.
    void MontaFiltros(TSQLFiltro &pFiltro);

    // A new event with the defaults of the agenda (not stored yet).
    TAgendaEvento NovoEvento() const;
    // Stores the event (new when its ID is 0): ids 0 become null; a new one
    // gets its key, user, time, company and kind, and raises its alert.
    // Commits and opens the searches again.
    void Gravar(TAgendaEvento &pEvento);
    void Excluir(int pID);

    // The filter dialog (the program sets it; tests replace it): edits the
    // filters, true when confirmed.
    static std::function<bool(TAgendaFiltros &)> &DialogoFiltros();
    // Raises the alert of a new event for the users (empty: everyone).
    static std::function<void(const QList<int> &pUsuarios, const QString &pMetaData)> &Alertar();

    TAbsQuery *FQuery = nullptr;
    TAbsQuery *FQueryTecnico = nullptr;
    nx::db::DataSource *FDataSource = nullptr;
    nx::db::DataSource *FDtSrcTecn = nullptr;
    int FEmpresa = 0;
    QString FDescricaoFiltros;

    static const QString &FSQLEventos();
    static const QString &FSQLTecnico();

private:
    bool filtroDaPesquisa(bool pAbreFiltros, TSQLFiltro &pFiltro);
    void abrir(const QString &pEventos, const TSQLFiltro &pFiltro, const QString &pTecnicos,
               const TSQLFiltro &pFiltroTecnicos, int pEmpresa);
    void reabrir();
    void commitTudo();
    void alertarNovo(const TAgendaEvento &pEvento, int pEmpresa);

    std::unique_ptr<TAbsTransaction> FTransaction;
    TPFInterfaceQueryDataSet *FDados = nullptr;
    TPFInterfaceQueryDataSet *FDadosTecn = nullptr;
    // The last search, to open again after a change.
    QString FUltimoEventos, FUltimoTecnicos;
    std::unique_ptr<TSQLFiltro> FUltimoFiltro, FUltimoFiltroTecnicos;
};
