#pragma once
// Delivery of the legal-basis log (SYS_BASE_LEGAL rows with ENVIADO 'N' and
// STATUS 1) to the maker's utility API, in batches of at most 10 rows one
// minute apart while batches come back full, then every two hours. Rows
// whose last delivery attempt is less than five days old wait. The first
// batch waits a random 1 to 30 minutes after the login. Test installations
// and installations without a customer number never deliver.

#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/TrdBase.h"

class TAbsQuery;

class TTrd_LogsNolvex : public TTrd_Base {
    Q_OBJECT
public:
    // pEmpresaID: the customer number of the main connection.
    TTrd_LogsNolvex(const TConexao &pConexao, int pEmpresaID);

    static inline const char *const kSelecao =
        "select first 10 * from SYS_BASE_LEGAL\r"
        "where ENVIADO = 'N'\r"
        "and STATUS = 1\r"
        "  and (    (NOLVEX_ENVIADO_DATA_HORA IS NULL)\r"
        "        OR (CAST(NOLVEX_ENVIADO_DATA_HORA AS DATE) < dateadd(-5 day to current_timestamp) ))\r"
        "with lock";

    int EmpresaID() const { return FEmpresaID; }
    int MinutosAleatorios = 1;
    // The waits, in milliseconds (tests shorten them).
    qint64 FEsperaInicial;
    qint64 FEsperaBatch = 60000;
    qint64 FEsperaLonga = 7200000;
    qint64 FEsperaRecusa = 120000;

    // One batch on the connection of the calling thread: true when fewer
    // than 10 rows were selected.
    bool EnviarBatch(TAbsDataBase &pDB, IApiUtilTarefas &pApi);

    // A row as a JSON object: fields in order, texts trimmed (blobs not),
    // integers and decimals as numbers, dates "yyyy\mm\dd", times
    // "HH:MM:SS.zzz", nulls as null.
    static nlohmann::ordered_json LinhaJson(const TAbsQuery &pQuery, const QStringList &pIgnorar = {},
                                           bool pIgnorarBlob = false);

protected:
    void Executar() override;

private:
    int FEmpresaID;
};
