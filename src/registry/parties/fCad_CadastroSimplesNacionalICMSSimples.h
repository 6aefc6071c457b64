#pragma once
// "Crédito de ICMS p/ Simples Nacional": asks for the ICMS credit rates of a
// company for one month, telling the user that the current rate is out of
// date. It has no cancel button and refuses to close while the row is being
// inserted: it is left by saving valid rates ("Gravar [F10]").

#include "ui/dialogs/ModalEscurecer.h"

#include <QDate>

class TCad_CadastroSimplesNacionalICMS;
namespace nx::widgets {
class Button;
class DBEdit;
class DBLabel;
class Label;
} // namespace nx::widgets

class TfCad_CadastroSimplesNacionalICMSSimples : public TModal {
    Q_OBJECT
public:
    explicit TfCad_CadastroSimplesNacionalICMSSimples(QWidget *pOwner = nullptr);

    // Shows the dialog for a new row of the company and month; true with the
    // new row's ID when the user saved it, else false with 0.
    static bool Insert(int pEmpresaId, int &pCdstrSmplsNcnlICMSSmplsId, const QDate &pPeriodo);

    TCad_CadastroSimplesNacionalICMS *Cadastro() const { return FCadastroSimplesNacionalICMSCad; }
    // Posts the row (its checks apply) and closes with OK.
    void Gravar();

    nx::widgets::Label *Lbl_Subtitulo = nullptr;
    nx::widgets::DBLabel *DBLbl_Empresa = nullptr;
    nx::widgets::DBEdit *DBEdt_Periodo = nullptr;
    nx::widgets::DBEdit *DBEdt_AliquotaComercio = nullptr;
    nx::widgets::DBEdit *DBEdt_AliquotaIndustria = nullptr;
    nx::widgets::Button *Btn_Gravar = nullptr;

protected:
    void FormClose(QObject *Sender, int &Action) override;

private:
    TCad_CadastroSimplesNacionalICMS *FCadastroSimplesNacionalICMSCad = nullptr;
};
