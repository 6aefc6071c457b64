#pragma once
// "Manutenção e Revisão de Clientes": the registration screen of the
// customers of systems and services. It searches them, creates and edits
// the customer with its billing, collection and delivery addresses and
// activity branch, stamps the revision and the last change, logs every
// change of the systems status with its reason, and shows the customer's
// agenda, sales orders and negativation state.
//
// Saving refuses the "Indefinido" status and a customer without company,
// and gives a customer without billing address an empty one. Typing the
// document or the code of a party already registered offers to open it
// instead (the pending changes are dropped).

#include "ui/forms/fCad_Base.h"

#include <functional>

class TCad_Cliente;
class TCad_CadastroEnderecoFaturamento;
class TCad_CadastroEnderecoCobranca;
class TCad_CadastroEnderecoEntrega;
class TCad_CadastroFiscal;
class TCns_Cliente;
class TOtr_Agenda;
class TFrm_HistoricoVendas;
class TFrm_Negativacao;
class TfCad_MotivoInativar;

class TfCad_Cliente : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Cliente(QWidget *pPai = nullptr);
    ~TfCad_Cliente() override;

    TCns_Cliente *FConsulta = nullptr;
    TCad_Cliente *FCadastro = nullptr;
    TCad_CadastroEnderecoFaturamento *FEndereco = nullptr;
    TCad_CadastroEnderecoCobranca *FCobranca = nullptr;
    TCad_CadastroEnderecoEntrega *FEntrega = nullptr;
    TCad_CadastroFiscal *FFiscal = nullptr;
    TOtr_Agenda *FAgenda = nullptr;
    TFrm_HistoricoVendas *Frm_Historico = nullptr;
    TFrm_Negativacao *Frm_Negativacao = nullptr;

    // Opens customer pClienteID on the record page; refused while a
    // customer is being inserted or edited.
    void GetCliente(int pClienteID);
    // The same, ending on the agenda page.
    void GetClienteAgenda(int pClienteID);

    // Shows the status-change reason dialog, bound and ready, and returns its
    // result (tests answer it through this instead of the modal run).
    static std::function<int(TfCad_MotivoInativar &)> &ExibirMotivo();

    // Whether the user may activate or inactivate a customer (the
    // "FuncPermiteAtivarInativarCliente" module by default).
    static std::function<bool()> &PermissaoStatus();

    void Novo() override;
    void Editar() override;
    void Gravar() override;
    void Cancelar() override;

    // The agenda page: the events of the customer shown, a year back and
    // a year ahead.
    void AgendaCliente();

    // The duplicate checks run when the document and code edits are left.
    void VerificarDocumento();
    void VerificarCodigo();

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;
    void CarregarRegistro(const QVariant &pChave) override;
    void AposGravar() override;
    void ModoEdicaoAlterado(bool pEdicao) override;
    bool ConfirmarCancelamento() override;

private:
    void editarEnderecos();
    void cancelarEnderecos();
    void registrarStatus(const QVariant &pAnterior, int pNovo, bool pInserindo);
    void abrirOutro(int pId);
    void pessoaAlterada();
    void buscar(const char *pCampo, const std::function<QVariant()> &pConsulta);

    QVariant FStatusAntes;
    int FIdAposGravar = 0;
};
