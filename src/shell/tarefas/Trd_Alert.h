#pragma once
// The alert reader: the alert centre hands it the name of every database
// event of an alert type it receives (AddLista); the thread reads, on a
// connection of its own, the alerts of that type not yet shown to this
// workstation's registration, has the main thread show each one and mark
// it shown on the main connection. One per process. Errors are logged and
// reported; the loop waits for the next event.

#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/TrdBase.h"

#include <QStringList>

class TTrd_Alert : public TTrd_Base {
    Q_OBJECT
public:
    // Raises "Violação do padrão singleton em TTrd_Alert" when one exists.
    TTrd_Alert(const TConexao &pConexao, int pRegistroId);
    ~TTrd_Alert() override;

    // Clears the singleton (the unit's start).
    static void INICIALIZAR();
    static TTrd_Alert *Instancia();

    // Queues an event name and wakes the thread (any thread).
    void AddLista(const QString &pEvento);
    // Reads and shows the unshown alerts of one type (the thread's own
    // connection for reading).
    void EnviarAlertas(TAbsDataBase &pDB, int pTipo);

    int RegistroId() const { return FRegistroId; }

protected:
    void Executar() override;

private:
    QString retirar();

    int FRegistroId;
    std::mutex FTravaLista;
    QStringList FLista;
};
