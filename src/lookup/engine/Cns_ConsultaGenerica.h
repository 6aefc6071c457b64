#pragma once
// The query objects of the lookup dialogs: thin searches whose statement,
// condition and parameter values are set from outside before every Abrir
// (the base empties them when a search ends). They read into the memory
// dataset of the paged search base, which the dialogs' grids show; an
// object owned by a widget reads in pages, one without owner reads every
// row at once. The values stay with the open search, so later pages and
// the row count bind the same values. Their transaction is not read-only:
// the stock lookups' preambles fill the work table ESTOQUE_TEMP first.

#include "data/BasePesquisaPaginada.h"

#include <QVariantMap>

class IConsultaGenerica {
public:
    virtual ~IConsultaGenerica() = default;
    virtual QString GetSQL() const = 0;
    virtual void SetSQL(const QString &pValue) = 0;
    virtual QString GetFiltro() const = 0;
    virtual void SetFiltro(const QString &pValue) = 0;
    // Values of the :NAME parameters of the statement.
    virtual void SetValores(const QVariantMap &pValores) = 0;
};

class TCns_ConsultaGenerica : public TBasePesquisaPaginada, public IConsultaGenerica {
    Q_OBJECT
public:
    TCns_ConsultaGenerica(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    QString GetSQL() const override { return FSQL; }
    void SetSQL(const QString &pValue) override { FSQL = pValue; }
    QString GetFiltro() const override { return FFiltro; }
    void SetFiltro(const QString &pValue) override { FFiltro = pValue; }
    void SetValores(const QVariantMap &pValores) override { FValores = pValores; }

    QString RetornaSQL() override { return FSQL; }
    QString RetornaFiltro() override { return FFiltro; }
    void LimpaFiltro() override;
    void Abrir() override;

protected:
    void AfterConstruction() override;
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    QString FSQL;
    QString FFiltro;
    QVariantMap FValores;
    QVariantMap FValoresAbertos; // of the open search
};

// The same object reading in pages of 100 rows, with a dynamic filter.
class TCns_ConsultaGenericaPaginada : public TCns_ConsultaGenerica {
    Q_OBJECT
public:
    TCns_ConsultaGenericaPaginada(QObject *AOwner, TAbsDataBase *pBase = nullptr);
};
