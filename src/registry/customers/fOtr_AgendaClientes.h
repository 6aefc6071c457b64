#pragma once
// "Agenda de Clientes": the events of the user's company for the user's
// employee (and those without employee) as the agenda service finds them,
// with the active filters above the list. The event editor opens for a new
// event or the current one; saving and deleting go through the service.

#include "platform/widgets/Form.h"
#include "ui/agenda/AgendaEvento.h"

class QLabel;
class TOtr_Agenda;
namespace nx::widgets {
class Button;
class DBGrid;
} // namespace nx::widgets

class TfOtr_AgendaClientes : public nx::widgets::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfOtr_AgendaClientes(QWidget *pPai = nullptr);

    TOtr_Agenda *Agenda() const { return FAgenda; }
    // Searches again (with the filter dialog first when asked); false when
    // the dialog was cancelled.
    bool Atualizar(bool pAbreFiltros = false);
    // Open the editor; true when it saved.
    bool Novo();
    bool Editar();
    // Deletes the current event after the question; true when deleted.
    bool Excluir();
    // The id of the current event; 0 when none.
    int EventoAtual() const;

    QLabel *Lbl_Filtros = nullptr;
    nx::widgets::DBGrid *DBGr_Agenda = nullptr;
    nx::widgets::Button *Btn_Filtros = nullptr, *Btn_LimparFiltros = nullptr, *Btn_Novo = nullptr, *Btn_Editar = nullptr,
                        *Btn_Excluir = nullptr;

private:
    bool editar(TAgendaEvento pEvento);
    TOtr_Agenda *FAgenda = nullptr;
};
