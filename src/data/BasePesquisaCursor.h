#pragma once
// The base of the query objects (the TCns_ classes): a descendant says which
// SQL to run (RetornaSQL, usually a fixed select, RetornaFiltro and an
// order) and how to reset its filter properties (LimpaFiltro); the base
// opens the query in its transaction, runs the text's preamble block first,
// works out the display format of the numeric columns, counts rows, and
// closes again, tolerating a dropped connection while closing its own
// transaction.
//
// The filter properties are consumed by each search: LimpaFiltro runs after
// every Abrir, and SetFiltroPadrao after construction and every Fechar.
// The query is a database cursor, not a memory dataset: screens that bind
// a grid use the paged search (TBasePesquisaPaginada).

#include "data/Base.h"

#include <QHash>
#include <QString>

#include <exception>

class TAbsQuery;

class TBasePesquisaCursor : public TBase {
    Q_OBJECT
public:
    TBasePesquisaCursor(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBasePesquisaCursor() override;

    TAbsQuery *Query() const { return FQuery; }
    bool InLoading() const { return FInLoading; }

    virtual QString RetornaSQL() = 0;
    virtual QString RetornaFiltro() = 0;
    virtual void LimpaFiltro() = 0;
    virtual void SetFiltroPadrao() {}
    virtual void AfterOpenDtSet();
    virtual void Abrir();
    virtual void Fechar(bool pLimpaFiltro = false);
    virtual int QuantidadeRegistros();

    // The display format AfterOpenDtSet chose for a numeric column ("" when
    // it has none).
    QString DisplayFormat(const QString &pFieldName) const;

    // The statements between "/*<executar_antes>" and "</executar_antes>*/"
    // of a text, or "" when it has none.
    static QString Preambulo(const QString &pSQL);
    // A connection-lost message: closing an own transaction after it drops
    // the transaction's levels before the error reaches the caller.
    static bool ConexaoPerdida(const QString &pMensagem);
    // The same for an error: the message, or the driver's lost-connection codes.
    static bool ConexaoPerdida(const std::exception &pErro);

protected:
    void AfterConstruction() override;
    // Runs the preamble of pSQL in the object's transaction.
    void ExecutarPreambulo(const QString &pSQL);
    // Gives a query the values of the parameters of the search's text; runs
    // every time the text was set, before the query opens.
    virtual void AtribuirParametros(TAbsQuery &pQuery) { (void)pQuery; }
    // The display mask of a numeric column of the open query ("" for
    // integers and non-numeric columns).
    QString MascaraDaColuna(int pIndex) const;
    void setInLoading(bool pValue) { FInLoading = pValue; }
    // The level a search keeps open while its rows are read, and its end
    // after a failure (errors of that rollback are dropped).
    void IniciarNivel();
    void DesfazerNivel();
    // Ends the search's level: an own transaction commits every open level,
    // a shared one only the level the search opened, so the owner's work is
    // never committed behind its back. Lost-connection errors are ignored
    // for an own transaction, whose levels are then released.
    void EncerrarTransacao();
    // Fechar keeps the query's statement prepared: a search that runs the
    // same text again skips preparing it (its values are bound afresh).
    void setManterPreparado(bool pValue) { FManterPreparado = pValue; }

    QHash<QString, QString> FFormatos;

private:
    TAbsQuery *FQuery = nullptr;
    bool FInLoading = false;
    bool FManterPreparado = false;
    bool FNivelAberto = false;
};

// The usual parent of the TCns_ classes.
using TBasePesquisa = TBasePesquisaCursor;
