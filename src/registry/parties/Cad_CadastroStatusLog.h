#pragma once
// The log of a party's status changes (CADASTRO_STATUS_LOG): old and new
// status, moment, user, a reason of CADASTRO_STATUS_MOTIVO and a free
// observation. TCad_Cadastro_Status_Log is a child of the party object, so
// its rows are written with the party in the same transaction;
// TCns_MotivoInativar lists the log of one party (or of all), newest first.

#include "data/BasePesquisaPaginada.h"
#include "data/BaseSistema.h"
#include "data/PF_DataBase.h"

class TCad_Cadastro_Status_Log : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    virtual void FieldGetText(nx::db::Field *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(nx::db::Field *Sender, const QString &Text);
    virtual void DataSetNewRecord(nx::db::DataSet *DataSet);
};

class TCns_MotivoInativar : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    // The party whose log is listed; 0 lists every party's.
    int Cadastro = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { Cadastro = 0; }
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override { FFiltro.AtribuirParametros(pQuery); }

private:
    TSQLFiltro FFiltro;
};

// The negativation history of customers (CADASTRO_NEGATIVACAO), newest
// first: 0 negativation, 1 reactivation.
class TCns_CadNegativacao : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int Fk_Cadastro = 0;
    // The ID of the current row (0 without rows).
    int CnsID();
    // The operation of the newest row, null when there is none; the current
    // row moves to the first.
    QVariant UltimaOperacao();

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { Fk_Cadastro = 0; }

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override { FFiltro.AtribuirParametros(pQuery); }

private:
    TSQLFiltro FFiltro;
};
