#pragma once
// Fiscal benefit codes of the fiscal rows of a product
// (PRODUTO_CODIGO_BENEFICO) or of a grid (PRODUTO_COD_BEN_GRADE): per kind
// of sale (inside the state, between states, import) any number of codes,
// exactly one of them principal, no code twice for one kind. The object is
// owned by the fiscal rows and follows their current row.

#include "data/BaseSistemaTerceiroNivel.h"

class TCad_CodigoBeneficio : public TBaseSistemaTerceiroNivel {
    Q_OBJECT
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;

    // Checks the codes of one fiscal row; the dataset's filter and position
    // are as before afterwards, also after an error.
    virtual void Validar(int pCadastroFiscalId);
    // The column holding the fiscal row.
    virtual QString ChaveFiscal() const { return QStringLiteral("FK_PRODUTO_FISCAL"); }

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DtSetNewRecord(nx::db::DataSet *pDataSet) override;
    virtual void DefinirTabela();
    virtual QString TabelaFiscal() const { return QStringLiteral("PRODUTO_FISCAL"); }
    void DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChaveDono);

private:
    void DataSetBeforePost();
    // The product of every code (the tax engine finds them by product).
    void ProdutoDasLinhas();
};

class TCad_CodigoBeneficioGrade : public TCad_CodigoBeneficio {
    Q_OBJECT
public:
    using TCad_CodigoBeneficio::TCad_CodigoBeneficio;

    QString ChaveFiscal() const override { return QStringLiteral("FK_PRODUTO_GRADE_FISCAL"); }

protected:
    void DefinirTabela() override;
    QString TabelaFiscal() const override { return QStringLiteral("PRODUTO_GRADE_FISCAL"); }
};
