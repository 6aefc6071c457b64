#pragma once
// The party: one row of CADASTRO for every person or company the system
// deals with (customer, supplier, carrier, employee, seller, accountant,
// own company, customs broker); the role is given by the CHK_ flags.
//
// New records get the defaults of every role (TCad_Cadastro's new-record
// rules); the role subclasses (Cad_Cliente.h) add theirs. Coded columns show
// their texts through the field text handlers (CadastroCodigos.h). Checks
// run only while the dataset is browsing and skip rows marked deleted. The
// addresses (Cad_CadastroEndereco.h) are children: saved with the party in
// one transaction; the billing address is found among them when the state
// registration (IE) is checked.
//
// Status columns: STATUS is the general status the screens show,
// STATUS_SISTEMAS the active flag the searches read and STATUS_COMERCIAL the
// commercial-client status. A new party is active in STATUS and
// STATUS_SISTEMAS; a change of STATUS carries over to STATUS_SISTEMAS, so
// inactivating a party on a screen also hides it from the searches.
//
// TOtr_CadastroValidar checks a saved party for the data a sale or a fiscal
// document needs and reports what is missing as a set of TCadastroErro.

#include "data/Base.h"
#include "data/BaseSistema.h"

#include <QFlags>
#include <QString>

class TAbsQuery;
class TCad_CadastroEndereco;

class TCad_Cadastro : public TBaseSistema {
    Q_OBJECT
public:
    explicit TCad_Cadastro(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // The ID of another party whose document has the same letters and
    // digits as pCNPJ (punctuation ignored); 0 when none or pCNPJ is blank
    // or a bare mask. The current row never counts.
    int EncontraCNPJ_CPF(const QString &pCNPJ, int pState = 0);
    // 0 while editing (pState == dsEdit); else the ID of the party whose code
    // is pCodigo, 0 when none.
    int EncontraCodigo(const QString &pCodigo, int pState);
    // Checks the current document (CPF for "F", else CNPJ); a warning and a
    // silent abort when it fails.
    void Valida_CPF_CNPJ();
    // Stores the JPEG file into FOTO.
    void CarregaImagem(const QString &pPath);

    // The masks of CNPJ_CPF by person type.
    static const QString &MascaraCPF();
    static const QString &MascaraCNPJ();
    // A document that holds only its mask's punctuation (or nothing).
    static bool DocumentoVazio(const QString &pDocumento);

    // The billing address among the children (the last one found), or null.
    TCad_CadastroEndereco *EnderecoFaturamento() const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    virtual void FieldOnChange(nx::db::Field *Sender);
    virtual void FieldGetText(nx::db::Field *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(nx::db::Field *Sender, const QString &Text);
    virtual void DataSetNewRecord(nx::db::DataSet *DataSet);
    virtual void DataSetBeforePost(nx::db::DataSet *DataSet);

    // Hooks FieldGetText/FieldSetText on the coded column pCampo.
    void LigarTexto(const char *pCampo);
    // The field check with a message (null, blank, not above 0, odd date).
    void Exige(const char *pCampo, const QString &pMensagem);
    // Warning, focus on the field, silent abort.
    [[noreturn]] void AvisoEAborta(nx::db::Field *pCampo, const QString &pMensagem);
    bool Navegando() const;
    // First value of a column over the rows of a table matching pWhere
    // (values bound); null when no row.
    QVariant Valor(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                   const QVariantList &pValores = {}) const;

private:
    void CopiaObservacao(nx::db::Field *pOrigem, const char *pDestino, int pTamanho);
    void ValidaRegiao(const char *pFilho, const char *pPai, const QString &pMensagem);
    bool FCopiandoObs = false;
};

enum TCadastroErro : int {
    ceCNPJ,
    ceInscricaoEstadual,
    ceRazaoSocial,
    ceEndereco,
    ceBairro,
    ceCidade,
    ceUF,
    ceStatus,
    cePais,
    ceEmail,
    ceNumero,
    ceRegimeApuracao,
};

class TOtr_CadastroValidar : public TBase {
    Q_OBJECT
public:
    explicit TOtr_CadastroValidar(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    int FCadastroID = 0;
    quint16 FCadastroErros = 0;

    bool Possui(TCadastroErro pErro) const { return FCadastroErros & (1u << pErro); }
    // True when the saved party has everything; FCadastroErros holds what
    // it lacks.
    bool Validar(bool pValidarCpfCnpj, bool pValidarEmail);

    nx::db::Field *Campo(const QString &) override { return nullptr; }
};
