#pragma once
// The yearly holiday import: for every company with a usable main address
// (a state other than "EX" and a city) whose holidays of the current year
// were not imported yet, the holidays of its state and city are asked of
// the utility API's calendar and inserted (national ones once, without
// company), the year is recorded, and then duplicate rows and rows that
// repeat a national holiday are removed. One complete import per thread.

#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/TrdBase.h"

class TTrd_ImportarFeriados : public TTrd_Base {
    Q_OBJECT
public:
    explicit TTrd_ImportarFeriados(const TConexao &pConexao);

    qint64 FEsperaInicial = 5000;
    qint64 FIntervaloErro = 300000;
    // The year imported (the current year unless a test sets it).
    int FAno;

    // The city as the calendar expects it: letters, digits and blanks kept,
    // blanks as "_".
    static QString PrepararCidade(const QString &pCidade);

    // The three steps, on the connection of the calling thread.
    void ImportarEmpresas(TAbsDataBase &pDB, IApiUtilTarefas &pApi);
    void RemoverDuplicados(TAbsDataBase &pDB);
    void RemoverSobreposicaoNacional(TAbsDataBase &pDB);

protected:
    void Executar() override;

private:
    void importarGrupo(TAbsDataBase &pDB, TAbsTransaction &pTr, const nlohmann::ordered_json &pGrupo, int pTipo,
                       const QVariant &pEmpresa);
};
