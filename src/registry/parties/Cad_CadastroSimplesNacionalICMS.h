#pragma once
// The monthly ICMS credit rates of a company under the Simples Nacional
// (CADASTRO_SN_ICMS): one row per own company and month, with a rate for
// trade and one for industry. PERIODO is the first day of the month and is
// shown and typed as "mm/yyyy".
//
// GetCreditoIcmsId gives the row an invoice of a date uses (always the
// month before the invoice's); when that month has none, the user is asked
// for its rates in TfCad_CadastroSimplesNacionalICMSSimples.

#include "data/BaseSistema.h"

#include <QDate>

class TCad_CadastroSimplesNacionalICMS : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The ID of the row for an invoice of company pEmpresa dated pData; 0
    // when there is none and the user did not enter one.
    static int GetCreditoIcmsId(int pEmpresa, const QDate &pData);
    // The row of the company and month (first day), 0 when none.
    static int IdDoPeriodo(int pEmpresa, const QDate &pPeriodo);
    // The trade rate of the company and month (0 when none).
    static double AliquotaComercio(int pEmpresa, const QDate &pPeriodo);
    // The first day of the month before pData's.
    static QDate PeriodoAnterior(const QDate &pData);

    virtual void FieldGetText(nx::db::Field *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(nx::db::Field *Sender, const QString &Text);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void NovoRegistro();
    void ValidarRegistro();
};
