#pragma once
// The maker's notifications for its customers: once an hour the thread asks
// the utility API for those published since the newest one already
// received, turns each new one into an alert for every user of the product
// and remembers it in ALERTA_NOLVEX, so none becomes an alert twice. Only
// some products receive them; the thread ends after one pass in the others
// and on a database without a customer identification.

#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/TrdBase.h"

class TTrd_NotificacaoCliente : public TTrd_Base {
    Q_OBJECT
public:
    explicit TTrd_NotificacaoCliente(const TConexao &pConexao);

    static inline const char *const kInsert = "INSERT INTO ALERTA_NOLVEX \r(ID,DATA_HORA,UUID)\rVALUES\r"
                                              "(:ID , :DATA_HORA , :UUID )";
    // The first time asked for when none was received.
    static inline const char *const kDataInicial = "01/01/2023 10:59:46";

    // The product code of the running program (its internal version name).
    QString FCodigoProduto;
    qint64 FEsperaInicial = 5000;
    qint64 FIntervalo = 3600000;
    qint64 FIntervaloErro = 300000;

    // One pass on the connection of the calling thread.
    void Passo(TAbsDataBase &pDB, IApiUtilTarefas &pApi);
    // The alert's metadata of one notification (subject and message as
    // decoded).
    static nlohmann::ordered_json MetaData(const nlohmann::ordered_json &pNotificacao);
    // Text whose characters are the bytes of UTF-8 text, decoded once more.
    static QString DecodificarUtf8(const QString &pTexto);

protected:
    void Executar() override;
};
