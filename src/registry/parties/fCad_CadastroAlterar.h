#pragma once
// Quick completion of a party before a sale, a simple registration or an
// NF-e: TCad_CadastroAlterar::Verificar runs the completeness check of the
// saved party and, when something is missing, either refuses with a
// validation error naming the missing fields or opens "Alteração de
// Cadastro" with those fields painted red, so the user completes them
// without leaving the operation.
//
// TOtr_BotoesEndereco wires the CEP, municipality and country buttons of an
// address on a screen (the button or F5): the CEP from the postal-code
// search, the municipality from the lookup restricted to the address's
// state, the country from its lookup; leaving the CEP fills the address.

#include "common/ConfiguracaoTipos.h"
#include "registry/parties/Cad_Cadastro.h"
#include "ui/dialogs/ModalEscurecer.h"
#include "ui/forms/CamposFormulario.h"

#include <QList>
#include <QPointer>

class TCad_CadastroEndereco;
class QTabWidget;
namespace nx::widgets {
class Button;
class DBButtonEdit;
} // namespace nx::widgets

using TCadastroErros = quint16;

class TOtr_BotoesEndereco : public QObject {
    Q_OBJECT
public:
    // Any edit may be null. The object is a child of pEndereco's screen.
    TOtr_BotoesEndereco(QObject *pDono, TCad_CadastroEndereco *pEndereco, nx::widgets::DBButtonEdit *pCep,
                        nx::widgets::DBButtonEdit *pMunicipio, nx::widgets::DBButtonEdit *pPais);

    void EscolherCep();
    void EscolherMunicipio();
    void EscolherPais();
    // The address from the CEP typed (on leaving the edit).
    void PreencherPeloCep();

    // Where focus goes after a CEP that found a street ("Numero"); none by
    // default.
    QPointer<QWidget> ProximoAposCep;

private:
    void editar();
    void avancar(QWidget *pEdit);
    TCad_CadastroEndereco *FEndereco;
    QPointer<nx::widgets::DBButtonEdit> FCep;
    QPointer<nx::widgets::DBButtonEdit> FMunicipio;
    QPointer<nx::widgets::DBButtonEdit> FPais;
};

class TfCad_CadastroAlterar : public TModal {
    Q_OBJECT
public:
    explicit TfCad_CadastroAlterar(QWidget *pOwner = nullptr);

    int CadastroID = 0;
    TCadastroErros CadastroErros() const { return FCadastroErros; }
    void setCadastroErros(TCadastroErros pValue) { FCadastroErros = pValue; }

    TCad_Cadastro *Cadastro() const { return FCad_Cadastro; }
    TCad_CadastroEndereco *EndFaturamento() const { return FCad_EndFaturamento; }
    // The control of a field of the party or of the billing address.
    QWidget *Controle(const QString &pCampo) const;
    // The controls painted red.
    QList<QWidget *> Marcados() const { return FMarcados; }

    // Posts the party and its billing address and saves both; stays open.
    void Gravar();
    // After confirmation, discards the edits.
    void Cancelar();

    nx::widgets::Button *Btn_Gravar = nullptr;
    nx::widgets::Button *Btn_Cancelar = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, int &Action) override;

private:
    void marcar();
    bool emEdicao() const;

    TCad_Cadastro *FCad_Cadastro = nullptr;
    TCad_CadastroEndereco *FCad_EndFaturamento = nullptr;
    TCadastroErros FCadastroErros = 0;
    QList<TCampoMontado> FCampos;
    QList<QWidget *> FMarcados;
};

class TCad_CadastroAlterar {
public:
    TCad_CadastroAlterar() = delete;

    // True when the party still lacks data when it returns. pOrigemPedido is
    // a TPedidoOrigem, or 255 without an order; e-commerce and marketplace
    // orders skip the e-mail check.
    static bool Verificar(int pCadastroID, bool pValidarCpfCnpj, int pOrigemPedido, bool pHideModalShowRaise);
    // The names of the members without "ce", in order, joined by ", ".
    static QString CadastroErroToString(TCadastroErros pErros);

    // The completeness check (the validator of the saved party); the
    // missing members.
    static TCadastroErros Validar(int pCadastroID, bool pValidarCpfCnpj, bool pValidarEmail);
};

// What the invoices call to have a party's registration completed: the
// check with the document required, no order, the completion form allowed.
class TCad_CadastroSimples {
public:
    TCad_CadastroSimples() = delete;
    static bool Executar(int pID) { return TCad_CadastroAlterar::Verificar(pID, true, 255, false); }
};
