#pragma once
// The generic lookup engine. A screen that lets the user pick a record
// describes the search once (a TConsultaDef, columns, filters) and calls
// Execute: the engine shows it in the dialog of the session's visual family
// (touch FMX when SistemaTouchNew, touch cards when SistemaTouch, classic
// otherwise), and returns the chosen row's FieldResult as a QVariant:
// invalid when the user left without choosing, a null QVariant when the
// column was null.
//
// Each family keeps up to 16 dialogs, keyed by ObjectToMD5 of the
// definition; the same definition run again shows the same dialog with its
// last filter and values. A definition with display-text handlers is never
// kept; the classic family keeps its dialogs only while LazyLoading is on.
//
// Declaring a lookup as data. Most lookups of a catalogue differ only in
// their texts; declare them as rows of TConsultaDeclarada and run them with
// TConsultaGenerica::Executar:
//
//     const TConsultaDeclarada Regiao{
//         .Definicao = {.SQLSelect = "select ID, DESCRICAO from REGIAO", .SQLOrdem = "DESCRICAO",
//                       .FieldResult = "ID", .FormCaption = "Consulta de Regiões", .Tabela = "REGIAO"},
//         .Colunas = {{"Código", "ID", 60}, {"Descrição", "DESCRICAO", 300}},
//         .Filtros = {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}},
//     };
//     int id = TConsultaGenerica::Executar(Regiao, pWhere).toInt();
//
// pWhere is a TLookupCondicao: SQL text of the caller's program code with
// its values as :NAME parameters (never a typed text); it is joined to the
// row's fixed condition. A lookup that differs (a display-text handler, a
// dictionary filter built at run time, a result conversion) fills a
// TConsultaGenerica from the row with Preencher and adds what differs
// before Execute. Parameter names starting with "PF" belong to the dialogs.

#include "data/AbsDataBase.h"
#include "data/BasePesquisaPaginada.h"
#include "lookup/engine/Consulta.h"
#include "platform/widgets/DBGrid.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QWidget;
class TAbsTransaction;
class TCns_ConsultaGenerica;

namespace nx::db {
class DataSet;
}

enum class TFamiliaConsulta { Classica = 0, Touch = 1, TouchFMX = 2 };

using TDBGridDrawColumnCell = nx::widgets::DBGrid::DrawColumnCellEvent;

// A lookup declared as data: one row of a catalogue.
struct TConsultaDeclarada {
    TConsultaDef Definicao;
    TArrayOfConsultaColuna Colunas;
    TArrayOfConsultaFiltro Filtros;
    // Dictionary options: "Filter|Option", its condition (program text),
    // selected by default.
    struct TOpcao {
        QString Chave;
        QString Condicao;
        bool Padrao = false;
    };
    QList<TOpcao> Opcoes;
    bool FiltroPadraoIni = false;
    bool ConsultaAutomatico = false;
    bool Paginada = false;
};

// What the engine asks of a lookup dialog; the three families derive from
// it. The engine copies the definition into the public fields, then calls
// SetLayout (a reused dialog: SetLayoutLazyLoad) and ExecutarModal, which
// returns 1 when the user chose a row.
class TDialogoConsulta {
public:
    virtual ~TDialogoConsulta() = default;

    TConsultaDef vDefinicao;
    TArrayOfConsultaColuna vColunas;
    TArrayOfConsultaFiltro vFiltros;
    bool FFiltroPadraoIni = false; // remember typed values
    bool FConsultaAutomatico = false;
    TArrayOfPopulaCmbBox FPopulaCmbBox;
    QMap<QString, QString> FFiltroCmbBox; // "Filter|Option" -> condition
    QString MD5;
    // The engine's after-open handler of the current run.
    std::function<void(nx::db::DataSet *)> OnAposAbrir;

    virtual QWidget *Janela() = 0;
    virtual void SetLayout() = 0;
    virtual void SetLayoutLazyLoad() = 0;
    virtual int ExecutarModal() = 0;

    TCns_ConsultaGenerica *Consulta() const { return FConsulta; }
    nx::db::DataSet *ConsultaDataSet() const;
    // Closes the dataset and ends the search's transaction.
    void FecharConsulta();

    // The options of a dictionary filter, in registration order.
    QList<TPopulaCmbBox> Opcoes(const TConsultaFiltro &pFiltro) const;
    // The option selected by default: the last marked one, else the first.
    int OpcaoPadrao(const TConsultaFiltro &pFiltro) const;

    // What the user typed, by kind of filter.
    struct TValores {
        QString Texto;
        int Modo = 0; // match mode of a text filter
        QString Numero;
        QString DataIni, DataFim;
        QString Mascara;
        QString Opcao; // caption of the chosen dictionary option
    };

protected:
    // The query object: owned by pDono (paged) or by the dialog.
    void CriarConsulta(QWidget *pDono, bool pPaginada, TAbsDataSetFiltroDinamico pFiltroDinamico);
    // The condition of the filter at pIndice (none when out of range).
    // pEstrito: a half-filled or inverted period raises.
    TCondicaoConsulta Condicao(int pIndice, const TValores &pValores, bool pEstrito) const;
    // Runs the statement with the condition; true when rows came back.
    bool Pesquisar(const QString &pSQL, const TCondicaoConsulta &pCondicao);
    // The remembered choices (PESQUISA.INI).
    int IndiceLembrado() const;
    int ModoLembrado(const TConsultaFiltro &pFiltro) const;
    QString ValorLembrado(const TConsultaFiltro &pFiltro) const;
    // After a search with rows: the filter's index, a text filter's mode and,
    // when remembered, the typed value of the kinds in pLembrar.
    void GravarEscolhas(int pIndice, const TValores &pValores, QList<TFiltroTipo> pLembrar) const;
    QString vSQL;

private:
    std::unique_ptr<TCns_ConsultaGenerica> FConsultaPropria;
    TCns_ConsultaGenerica *FConsulta = nullptr;
};

class TConsultaGenerica : public QObject {
    Q_OBJECT
public:
    explicit TConsultaGenerica(QObject *AOwner = nullptr);
    ~TConsultaGenerica() override;

    const TArrayOfConsultaColuna &Colunas() const { return vColuna; }
    const TArrayOfConsultaFiltro &Filtros() const { return vFiltro; }
    const TArrayOfConsultaColuna &GetColunas() const { return vColuna; }
    const TArrayOfConsultaFiltro &GetFiltros() const { return vFiltro; }

    void AddColuna(const QString &pCaption, const QString &pField, int pWidth);
    void AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL, TFiltroTipo pTipoFiltro,
                   const QString &pMascara = {}, const QString &pFieldSQLEstoque = {});
    void AddGetText(const QString &pCampo, TFieldGetTextEvent pFieldGetTextEvent);
    void AddSetText(const QString &pCampo, TFieldSetTextEvent pFieldSetTextEvent);
    // pKeyDictionary "Filter|Option", pValueDictionary its condition (the
    // program's text). A key added twice raises.
    void PopulaCmbBox(const QString &pKeyDictionary, const QString &pValueDictionary, bool pCampoDefault,
                      bool pAddFiltro);
    // Joins the caller's condition to the fixed one ("(a) and (b)").
    void AdicionarCondicao(const TLookupCondicao &pCondicao);
    // Copies a declared lookup into the engine.
    void Preencher(const TConsultaDeclarada &pDeclarada);

    QVariant Execute(TAbsTransaction *pTrans = nullptr);
    // A declared lookup with the caller's condition, run once.
    static QVariant Executar(const TConsultaDeclarada &pDeclarada, const TLookupCondicao &pWhere = {});

    static QString ObjectToMD5(const QObject *AObject);
    static QString PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal);
    // The family of the current session.
    static TFamiliaConsulta Familia();
    // The classic dialog's point-of-sale mode.
    static bool ModoPDV();
    // Creates the three caches (again): frees every kept dialog.
    static void INICIALIZAR();
    // The dialogs kept by a family, oldest first (tests and diagnostics).
    static QList<TDialogoConsulta *> DialogosEmCache(TFamiliaConsulta pFamilia);

    // Copies the display-text handlers onto the dataset's fields.
    void DataSetAfterOpen(nx::db::DataSet *pDataSet);

    bool FiltroPadraoIni() const { return FFiltroPadraoIni; }
    void setFiltroPadraoIni(bool v) { FFiltroPadraoIni = v; }
    bool ConsultaAutomatico() const { return FConsultaAutomatico; }
    void setConsultaAutomatico(bool v) { FConsultaAutomatico = v; }
    TFiltroPadrao *FiltroPadrao() const { return FFiltroPadrao; }
    void setFiltroPadrao(TFiltroPadrao *v) { FFiltroPadrao = v; }
    bool DestacarNegativado() const { return FDestacarNegativado; }
    void setDestacarNegativado(bool v) { FDestacarNegativado = v; }
    bool DestacarProdutoPrincipal() const { return FDestacarProdutoPrincipal; }
    void setDestacarProdutoPrincipal(bool v) { FDestacarProdutoPrincipal = v; }
    bool DestacarMediator() const { return FDestacarMediator; }
    void setDestacarMediator(bool v) { FDestacarMediator = v; }
    bool DestacarEmailGoogle() const { return FDestacarEmailGoogle; }
    void setDestacarEmailGoogle(bool v) { FDestacarEmailGoogle = v; }
    bool Paginada() const { return FPaginada; }
    void setPaginada(bool v) { FPaginada = v; }
    TAbsDataSetFiltroDinamico PaginadaOnFiltroDinamico() const { return FPaginadaOnFiltroDinamico; }
    void setPaginadaOnFiltroDinamico(TAbsDataSetFiltroDinamico v) { FPaginadaOnFiltroDinamico = std::move(v); }
    bool LazyLoading() const { return FLazyLoading; }
    void setLazyLoading(bool v) { FLazyLoading = v; }

    TConsultaDef vDefinicao;
    TDBGridDrawColumnCell FDBGridDrawColumnCell;

private:
    std::unique_ptr<TDialogoConsulta> Construir(TFamiliaConsulta pFamilia);
    void Preparar(TDialogoConsulta &pDialogo, TFamiliaConsulta pFamilia);
    QVariant Mostrar(TDialogoConsulta &pDialogo);
    QVariant ExecutarNovo(TFamiliaConsulta pFamilia, const QString &pChave);

    TArrayOfConsultaColuna vColuna;
    TArrayOfConsultaFiltro vFiltro;
    QList<TSetTextRecord> vSetText;
    QList<TGetTextRecord> vGetText;
    bool FFiltroPadraoIni = false;
    bool FConsultaAutomatico = false;
    QPointer<TFiltroPadrao> FFiltroPadrao;
    bool FDestacarNegativado = false;
    bool FDestacarProdutoPrincipal = false;
    bool FDestacarMediator = false;
    bool FDestacarEmailGoogle = false;
    bool FPaginada = false;
    TAbsDataSetFiltroDinamico FPaginadaOnFiltroDinamico;
    TArrayOfPopulaCmbBox vPopulaCmbBox;
    QMap<QString, QString> vFiltroCmbBox;
    bool FLazyLoading = true;
};
