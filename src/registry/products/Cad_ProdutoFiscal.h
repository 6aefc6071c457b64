#pragma once
// Fiscal rows of a product (PRODUTO_FISCAL) and of a grid
// (PRODUTO_GRADE_FISCAL): one row per product fiscal group, holding the
// codes and rates that apply when a company of that group sells the
// product. The group's company (the smallest FK_CADASTRO of its fiscal
// profiles) decides the defaults of a new row and which combinations of
// codes the row may hold; the owner (product or grid) validates every row
// when it is saved.

#include "data/BasePesquisaPaginada.h"
#include "data/BaseSistema.h"

#include <QPointer>

#include <functional>

// Per-state rates of one legal-basis description, with the IVA adjusted to
// the interstate ICMS rate of each state.
class TCns_BaseLegalAliquotas : public TBasePesquisaPaginada {
    Q_OBJECT
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    int FBaseLegalDescricaoID = 0;
    int FClassFiscalID = 0; // 0: any classification
    int FICMSID = 0;
    int FOrigemMercadoria = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void Abrir() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

// What the rules need of the company of a group.
struct TProdutoFiscalEmpresa {
    int Regime = -1; // TCadRegimeApuracaoICMS; -1 when unknown
    int CRT = -1;
    bool Importador = false;
    bool Industria = false;
    bool SimplesOuMei() const;
    bool Comercio() const { return !Importador && !Industria; }
};

class TCad_ProdutoFiscal : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // Called with the row id while a row is validated, when set.
    std::function<void(int pProdutoFiscalId)> ValidaCodigoBeneficio;

    bool FValidar = true;
    bool FChange = true;

    // One row for every active group that has a company.
    void LoadsDefault() override;
    // PIS, COFINS and IPI of every row again, by the regime of its company.
    void LoadValoresDefault();
    // Validates the current row.
    void ValidarDaDos();
    // Validates every row from the first.
    void ValidarTodos();

    void CarregarPesquisaBaseLegalInterEstadual();
    void CarregarPesquisaPautaFiscalInterEstadual();
    void AbrirAliquotasBaseLegal(int pDescricaoId);
    void AbrirAliquotasPautaFiscal(int pDescricaoId);

    TCns_BaseLegalAliquotas *FCns_BaseLegalInterEstadualAliq() const { return FBaseLegal; }
    TCns_BaseLegalAliquotas *FCns_PautaFiscalInterEstadualAliq() const { return FPauta; }

    void FieldChange(nx::db::Field *Sender) override;

    static TProdutoFiscalEmpresa Empresa(const TBase *pObjeto, int pEmpresaId);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost();
    // Table, keys, load query and lookups of the product's rows.
    virtual void DefinirTabela();
    virtual QString TabelaDono() const { return QStringLiteral("PRODUTO"); }
    virtual QString ChaveDono() const { return QStringLiteral("FK_PRODUTO"); }
    void DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pCampoLookupDono);

private:
    void DataSetNewRecord();
    void RegimePadrao(const TProdutoFiscalEmpresa &pEmpresa);
    void DescricaoInterestadual(nx::db::Field *Sender, bool pPauta);
    void DescricaoInterna(nx::db::Field *Sender, bool pPauta);
    void AbrirAliquotas(TCns_BaseLegalAliquotas *pCursor, int pDescricaoId);
    TBaseSistema *Dono() const;
    nx::db::Field *CampoDono(const char *pNome) const;
    bool Servico() const;

    QPointer<TCns_BaseLegalAliquotas> FBaseLegal;
    QPointer<TCns_BaseLegalAliquotas> FPauta;
};

class TCad_ProdutoGradeFiscal : public TCad_ProdutoFiscal {
    Q_OBJECT
public:
    using TCad_ProdutoFiscal::TCad_ProdutoFiscal;

protected:
    void DefinirTabela() override;
    QString TabelaDono() const override { return QStringLiteral("PRODUTO_GRADE"); }
    QString ChaveDono() const override { return QStringLiteral("FK_PRODUTO_GRADE"); }
};
