#pragma once
// The search cursor for large results shown in a grid: it rewrites the
// descendant's SQL with "FIRST n SKIP m" and copies one page of rows at a
// time into an owned memory dataset that the grid shows. When the user
// scrolls near the last loaded row the next page is appended. The row count
// comes from a "SELECT COUNT(*)" form of the same SQL. A search not owned by
// a form (a widget) loads every row at once.
//
// The concatenated pages hold exactly the rows of the unpaged query, as long
// as its order clause gives the rows one fixed order.

#include "data/AbsMemDataSet.h"
#include "data/BasePesquisaCursor.h"

#include <functional>

class TBasePesquisaPaginadaToast;

using TAbsNotifyEvent = std::function<void(QObject *Sender)>;
using TAbsDataSetFiltroDinamico = std::function<bool(TAbsQuery *pQuery)>;

class TBasePesquisaPaginada : public TBasePesquisaCursor {
    Q_OBJECT
public:
    TBasePesquisaPaginada(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBasePesquisaPaginada() override;

    TAbsDataSetPaginado *DtSet() const { return FDtSet; }
    TAbsDtSrc *DataSource() const { return FDataSource; }
    TBasePesquisaPaginadaToast *Toast() const { return FToast; }

    int PaginacaoTamanho() const { return FPaginacaoTamanho; }
    void setPaginacaoTamanho(int pValue) { FPaginacaoTamanho = pValue; }
    int PaginacaoMargem() const { return FPaginacaoMargem; }
    void setPaginacaoMargem(int pValue) { FPaginacaoMargem = pValue; }
    bool PaginacaoCarregando() const { return FPaginacaoCarregando; }
    bool PaginacaoUltimaPagina() const { return FPaginacaoUltimaPagina; }
    int PaginacaoOffset() const { return FPaginacaoOffset; }
    bool PaginacaoAtiva() const { return FPaginacaoAtiva; }
    bool OnPrimeiraPagina() const { return FPaginacaoOffset == 0; }
    const QString &SQLPaginacaoBase() const { return FSQLPaginacaoBase; }

    TAbsNotifyEvent OnBeforeCarregarProximaPagina;
    TAbsNotifyEvent OnAfterCarregarProximaPagina;
    TAbsNotifyEvent OnAfterFirstOpen;
    TAbsDataSetFiltroDinamico OnFiltroDinamico;

    nx::db::Field *Campo(const QString &pFieldName) override;
    void Abrir() override;
    void Fechar(bool pLimpaFiltro = false) override;
    int QuantidadeRegistros() override;
    void AfterOpenDtSet() override;

    virtual QString AplicaPaginacao(const QString &pSQL, int pTamanho, int pOffset);
    virtual QString RetornaSQLContagem(const QString &pSQL);
    virtual void ExecutaAntes(const QString &pSQL);
    virtual void CriaEstrutura();
    virtual void CarregaTudo();
    virtual void CarregaProximaPagina();
    virtual void DtSetAfterScroll(nx::db::DataSet *pDataSet);
    virtual void ReOpenOnTitleClick(const QString &pSQL);

private:
    void abrirCom(const QString &pSQL);
    void carregarPagina();
    // Copies the query's rows into the dataset; the rows read.
    int copiarLinhas();

    TAbsDataSetPaginado *FDtSet = nullptr;
    TAbsDtSrc *FDataSource = nullptr;
    TBasePesquisaPaginadaToast *FToast = nullptr;
    int FPaginacaoTamanho = 100;
    int FPaginacaoMargem = 10;
    bool FPaginacaoCarregando = false;
    bool FPaginacaoUltimaPagina = false;
    int FPaginacaoOffset = 0;
    bool FPaginacaoAtiva = false;
    QString FSQLPaginacaoBase;
    QStringList FMascaras; // display mask per column of the query
};
