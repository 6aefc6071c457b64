#pragma once
// The postal-code search over the separate postal-code database
// (TBaseDadosCEP::BD(), whatever database the creator passes). With the
// current layout (table CEPS) a free key of words separated by "," finds the
// rows whose search text holds every word, the most relevant first; without
// words, or with the older layout (MAIN, LOCALIDADES, BAIRROS), the street,
// city and state filter. The typed texts are bound as parameters. The
// filters are consumed by every search (LimpaFiltro after Abrir).

#include "data/BasePesquisaPaginada.h"
#include "data/BaseDadosCEP.h"
#include "data/PF_DataBase.h"

class TCns_CEP : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    explicit TCns_CEP(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    QString Logradouro;
    QString UF;
    QString Cidade;
    QString ChaveConsulta;

    // The non-blank words of the key, trimmed.
    static QStringList Palavras(const QString &pChave);

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    bool BaseNova() const;
    TSQLFiltro FFiltro;
};
