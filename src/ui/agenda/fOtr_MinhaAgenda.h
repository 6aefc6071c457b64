#pragma once
// The agenda: the events of a day or of a week (AGENDA), one row each with
// its times, description, status and place, coloured by category. A new
// event or a double click opens the event editor.

#include "platform/widgets/Form.h"
#include "ui/agenda/AgendaEvento.h"

#include <QDate>

class QLabel;
class QPushButton;
class QTreeWidget;

class TfOtr_MinhaAgenda : public nx::widgets::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfOtr_MinhaAgenda(QWidget *parent = nullptr);

    enum TVisao { Dia, Semana };
    void setVisao(TVisao pVisao);
    TVisao Visao() const { return FVisao; }
    void setData(const QDate &pData);
    QDate Data() const { return FData; }
    // First day shown and the day after the last.
    QDate Inicio() const;
    QDate Fim() const;
    void Atualizar();
    // Opens the editor for a new event or for the row's event; whether it
    // was saved.
    bool NovoEvento();
    bool EditarLinha(int pLinha);
    const QList<TAgendaEvento> &Eventos() const { return FEventos; }

    QTreeWidget *Lista = nullptr;
    QLabel *Lbl_Periodo = nullptr;
    QPushButton *Btn_Dia = nullptr, *Btn_Semana = nullptr, *Btn_Anterior = nullptr, *Btn_Proximo = nullptr,
                *Btn_Hoje = nullptr, *Btn_Novo = nullptr;

private:
    bool editar(const TAgendaEvento &pEvento);
    TVisao FVisao = Semana;
    QDate FData = QDate::currentDate();
    QList<TAgendaEvento> FEventos;
};
