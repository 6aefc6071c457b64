#pragma once
// "Cadastro de Contabilidade": accounting firms on the registration-form
// base. Page "Consulta" searches accountants (code, names, document, city,
// street, a phone of a kind, status and order); page "Principal" holds the
// party, its billing address and the accountant's CNPJ and CRC of its
// fiscal profile. Leaving the CNPJ/CPF of a record being edited offers to
// open another party with the same document; the CEP, municipality and
// country buttons (or F5) look them up, and leaving the CEP fills the
// address.

#include "ui/forms/fCad_Base.h"

class TCad_CadastroEndereco;
class TCad_CadastroFiscal;
class TCad_Contabilidade;
class TCns_Contabilidade;

class TfCad_Contabilidade : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Contabilidade(QWidget *pPai = nullptr);

    TCad_Contabilidade *Cadastro() const { return FCadastro; }
    TCad_CadastroEndereco *Endereco() const { return FEndereco; }
    TCad_CadastroFiscal *Fiscal() const { return FFiscal; }
    TCns_Contabilidade *Consulta() const { return FConsulta; }

    // The document typed: another party with it may be opened instead.
    void VerificarDocumento();

    // The address and fiscal rows are edited with the party.
    void Novo() override;
    void Editar() override;
    void Gravar() override;

protected:
    void CriteriosPesquisa(TModoPesquisa pModo) override;
    bool ConfirmarCancelamento() override;

private:
    void editarDetalhes();
    void tipoFoneAlterado(int pTipo);

    TCad_Contabilidade *FCadastro = nullptr;
    TCad_CadastroEndereco *FEndereco = nullptr;
    TCad_CadastroFiscal *FFiscal = nullptr;
    TCns_Contabilidade *FConsulta = nullptr;
};
