#pragma once
// "Cadastro": the general registration screen of parties of any role. The
// user searches parties (simplified word search or advanced field search),
// opens one, creates or edits it with its billing address, and can hand the
// chosen party's code back to a caller (FSelCadastroID).
//
// A caller may set FCnpjCPF before showing it: the screen then opens on the
// party with that document, or on a new party with it, and the document and
// the person type stay fixed.
//
// Saving a changed status asks for its reason (TfCad_MotivoInativar) and
// writes the log row with the party, in one transaction.

#include "ui/forms/fCad_Base.h"

class TCad_Cadastro;
class TCad_CadastroEnderecoFaturamento;
class TCad_Cadastro_Status_Log;
class TCns_Cadastro;
class TfCad_MotivoInativar;

namespace nx::widgets {
class Button;
}

class TfCad_Cadastro : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Cadastro(QWidget *pPai = nullptr);
    ~TfCad_Cadastro() override;

    TCns_Cadastro *FConsulta = nullptr;
    TCad_Cadastro *FCadastro = nullptr;
    TCad_CadastroEnderecoFaturamento *FCad_EndFaturamento = nullptr;
    TCad_Cadastro_Status_Log *FStatusLog = nullptr;
    // Input: a document to open the screen on. Output: the chosen party.
    QString FCnpjCPF;
    int FSelCadastroID = 0;

    nx::widgets::Button *Btn_Selecionar = nullptr;

    // Shows the screen modally on the document (may be empty) and returns
    // the chosen party's code (0 when none).
    static int Selecionar(const QString &pCnpjCPF = {}, QWidget *pPai = nullptr);

    // Called with the status log dialog bound and ready, instead of showing
    // it modally (tests drive the dialog through it).
    static std::function<int(TfCad_MotivoInativar &)> &ExibirMotivo();

    void Novo() override;
    void Editar() override;
    void Gravar() override;
    void Cancelar() override;
    // The screen deletes no party: its delete button is hidden and its key
    // does nothing.
    void Excluir() override {}
    void SelecionarCadastro();

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;
    bool ConfirmarCancelamento() override;
    void AposGravar() override;
    void ModoEdicaoAlterado(bool pEdicao) override;
    void showEvent(QShowEvent *event) override;

private:
    void EditarEndereco();
    void CancelarEndereco();
    void VerificarDocumento();
    void AbrirComDocumento();
    void PreencherFantasia();
    void RegistrarStatus(int pAnterior, int pNovo);
    void BuscarMunicipio();
    void BuscarPais();

    QVariant FStatusAntes;
    int FIdAposGravar = 0;
    bool FDocumentoFixo = false;
    bool FAberto = false;
};
