#pragma once
// The fiscal profile of a party (CADASTRO_FISCAL): its tax regime code (CRT),
// activity, the settings of its digital tax bookkeeping files, its
// accountant, CNAE and the product fiscal group whose tax rules it uses. It
// is a detail of the party object (TCad_Cadastro) that owns it (master ID,
// detail FK_CADASTRO) and reads the party's fields (ID, CHK_EMPRESA,
// CHK_CONTABILIDADE, REGIME_APURACAO_ICMS) and billing address through it.
//
// Coded columns store the position of their text in the lists of
// TCad_CadastroFiscal::Lista and show the text. Rules (only while the rows
// are browsed):
// - one activity flag among industrial, wholesale, retail, importer,
//   exporter and bonded warehouse set to "S" clears the other five;
// - choosing a fiscal group that another own company already uses asks that
//   this company be in the same state (billing address) and ICMS regime
//   (else the group is cleared and refused), and warns when the lines of
//   business differ;
// - before a post: an accountant's CNPJ, a company's CEI, the bookkeeping
//   choices that the company's regime allows (ValidaSPED), and, for the
//   Simples Nacional, the same CRT among companies sharing a fiscal group.

#include "data/BaseSistema.h"

#include "registry/parties/CadastroCodigos.h"

#include <span>

class TCad_Cadastro;

class TCad_CadastroFiscal : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // Switches the bookkeeping checks of the company's regime on.
    bool ValidaSPED() const { return FValidaSPED; }
    void setValidaSPED(bool pValue) { FValidaSPED = pValue; }

    // The codes and texts of a coded column; empty for other columns.
    static std::span<const TOpcaoCodigo> Lista(const QString &pColuna);

    void FieldChange(nx::db::Field *Sender) override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(nx::db::DataSet *pDataSet);
    virtual void DataSetBeforePost(nx::db::DataSet *pDataSet);

private:
    // The owning party object, or null.
    TCad_Cadastro *Cadastro() const;
    QVariant CampoCadastro(const QString &pCampo) const;
    void AtividadeAlterada(nx::db::Field *Sender);
    void GrupoFiscalAlterado();
    void ValidarContabilista();
    void ValidarCEI();
    void ValidarSPED(int pRegimeGravado, int pRegimeAtual);
    void ValidarCRTSimples();

    bool FValidaSPED = false;
    bool FAjustando = false;
};
