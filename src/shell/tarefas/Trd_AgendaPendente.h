#pragma once
// Agenda reminders for the logged-in user: every twenty minutes the
// scheduled appointments of the user's employee (or of nobody) that start
// within fifteen minutes or are overdue become alerts; appointments that
// ended more than three days ago are cancelled, and collection appointments
// whose instalments are all settled are closed without an alert.

#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/TrdBase.h"

class TTrd_AgendaPendente : public TTrd_Base {
    Q_OBJECT
public:
    // Reads the user and the user's employee through the main connection.
    TTrd_AgendaPendente(const TConexao &pConexao, int pUsuario);

    int FUsuario;
    int FFuncionario = 0;
    qint64 FIntervalo = 1200000;

    // One pass on the connection of the calling thread.
    void Passo(TAbsDataBase &pDB);
    void AtualizarEstado(TAbsDataBase &pDB, TAbsTransaction &pTr, int pId, int pEstado);
    bool SemParcelaAberta(TAbsTransaction &pTr, int pId);

protected:
    void Executar() override;
};
