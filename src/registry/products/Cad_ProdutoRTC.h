#pragma once
// The tax-reform row of a product (PRODUTO_RTC) or of a grid
// (PRODUTO_GRADE_RTC): the IBS/CBS situation code and classification, and,
// shown but never stored, the rates in force today for the default
// company's state and municipality and the reductions and deferrals the
// classification grants.

#include "data/BaseSistema.h"

class TCad_ProdutoRTC : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The row, with its defaults, when the owner has none.
    void LoadDefault() override;
    void FieldChange(nx::db::Field *Sender) override;

    QString FUF;
    QString FCodMunicipio = QStringLiteral("0");

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DefinirTabela();
    void DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChave,
                         const QString &pDescricaoCST);
    // The state's IBS rate column (the default one for no state or abroad)
    // and the municipal rate of the company's municipality.
    QString ExpressaoIBSUF() const;
    QString ExpressaoIBSMun() const;

private:
    void DataSetNewRecord();
    void DataSetBeforePost();
    void ReducoesDaClassificacao();
};

class TCad_ProdutoGradeRTC : public TCad_ProdutoRTC {
    Q_OBJECT
public:
    using TCad_ProdutoRTC::TCad_ProdutoRTC;

protected:
    void DefinirTabela() override;
};
