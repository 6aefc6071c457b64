#pragma once
// The PIX withdrawals that reached a final state (success, error,
// cancelled, rejected), are flagged for this thread and were not reported
// yet, formed into records every two hours. Where the records go is the
// delivery's business (Entregar); it marks the rows it delivered. Without a
// delivery the pass only forms them.

#include "shell/tarefas/TrdBase.h"

#include <nlohmann/json.hpp>

class TTrd_EnviarRetiradaMatera : public TTrd_Base {
    Q_OBJECT
public:
    using TEntrega = std::function<void(TAbsDataBase &pDB, const nlohmann::ordered_json &pRegistros)>;

    explicit TTrd_EnviarRetiradaMatera(const TConexao &pConexao);

    static TEntrega &Entregar();

    qint64 FEsperaInicial = 5000;
    qint64 FIntervalo = 7200000;
    qint64 FIntervaloErro = 1800000;

    // One pass: the records of the withdrawals due.
    nlohmann::ordered_json Passo(TAbsDataBase &pDB);

protected:
    void Executar() override;
};
