#pragma once
// "Cadastro de Clientes Comerciais": the registration screen of commercial
// customers (equipment buyers, payment-product clients, resellers). It
// searches them (simplified keywords among active ones, or the advanced
// fields), creates and edits them with their billing, collection and
// delivery addresses, activity branch and payment-product data, stamps the
// revision and the last change, and logs every change of the commercial
// status with its reason. The "Agenda" page shows the agenda of the user's
// employee ("Todos os Agendamentos" narrows it to the customer shown); the
// "Histórico de Vendas" page lists the customer's sales orders and the
// "Negativação" page negativates or reactivates the customer.

#include "ui/forms/fCad_Base.h"

#include <functional>

class TCad_ClienteComercial;
class TCad_CadastroEnderecoFaturamento;
class TCad_CadastroEnderecoCobranca;
class TCad_CadastroEnderecoEntrega;
class TCad_CadastroFiscal;
class TCad_Cadastro_Status_Log;
class TCns_ClienteComercial;
class TOtr_Agenda;
class TFrm_HistoricoVendas;
class TFrm_Negativacao;
class TfCad_MotivoInativar;

class TfCad_ClienteComercial : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_ClienteComercial(QWidget *pPai = nullptr);
    ~TfCad_ClienteComercial() override;

    TCns_ClienteComercial *FConsulta = nullptr;
    TOtr_Agenda *FAgenda = nullptr;
    TCad_ClienteComercial *FCadastro = nullptr;
    TCad_CadastroEnderecoFaturamento *FEndereco = nullptr;
    TCad_CadastroEnderecoCobranca *FCobranca = nullptr;
    TCad_CadastroEnderecoEntrega *FEntrega = nullptr;
    TCad_CadastroFiscal *FFiscal = nullptr;
    TFrm_HistoricoVendas *Frm_Historico = nullptr;
    TFrm_Negativacao *Frm_Negativacao = nullptr;

    // Opens customer pID on the record page (refused while editing).
    void GetCliente(int pClienteID);
    // The same, ending on the agenda page.
    void GetClienteAgenda(int pClienteID);

    // The reason dialog of a status change, bound and ready (tests drive it
    // through this instead of the modal run): the dialog's result.
    static std::function<int(TfCad_MotivoInativar &)> &ExibirMotivo();

    void Novo() override;
    void Editar() override;
    void Gravar() override;
    void Cancelar() override;

    // The agenda page's searches: today's events of the user's employee,
    // or all of the customer shown.
    void AgendaHoje();
    void AgendaTodos();
    // "Imprimir" of the history: the current order, by the company's model.
    void ImprimirPedido();

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;
    void CarregarRegistro(const QVariant &pChave) override;
    void AposGravar() override;
    void ModoEdicaoAlterado(bool pEdicao) override;

private:
    void editarEnderecos();
    void cancelarEnderecos();
    void registrarStatus(int pAnterior, int pNovo);
    void verificarDocumento();
    void pessoaAlterada();

    QVariant FStatusAntes;
    int FIdAposGravar = 0;
};
