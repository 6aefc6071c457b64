#pragma once
// "Consulta CEP - (ESC) para sair": finds a CEP in the postal-code database
// by a free key ("Pesquisa Simplificada") or by state, street and city
// ("Pesquisa Avançada"), and gives the chosen row's CEP back. Esc closes
// with Cancel; Enter on a row of the grid closes with OK; F4 clears.
// TCns_CepLogradouro::Consulta shows it and returns the CEP ("" when none).

#include "ui/dialogs/ModalEscurecer.h"

class QComboBox;
class TCns_CEP;
class TGroupBoxDinamico;
namespace nx::widgets {
class Button;
class DBGrid;
class Edit;
} // namespace nx::widgets

class TfCns_CEP : public TModal {
    Q_OBJECT
public:
    explicit TfCns_CEP(QWidget *pOwner = nullptr);

    TCns_CEP *Consulta() const { return FConsulta; }
    // The CEP of the current row ("" without one).
    QString CepAtual() const;

    void PesquisarSimplificada();
    void PesquisarAvancada();
    // pSimplificada: focus goes to the key (else to the street).
    void LimparPesquisa(bool pSimplificada);

    TGroupBoxDinamico *Grp_Simplificada = nullptr;
    TGroupBoxDinamico *Grp_Avancada = nullptr;
    nx::widgets::Edit *Edt_Consulta = nullptr;
    QComboBox *Cmb_UF = nullptr;
    nx::widgets::Edit *Edt_Logradouro = nullptr;
    nx::widgets::Edit *Edt_Cidade = nullptr;
    nx::widgets::DBGrid *Grd_Cep = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ligarGrupos();
    TCns_CEP *FConsulta = nullptr;
};

class TCns_CepLogradouro {
public:
    TCns_CepLogradouro() = delete;
    static QString Consulta();
};
