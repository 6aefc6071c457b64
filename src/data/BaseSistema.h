#pragma once
// The editable business object over one table: orders, items, invoices,
// customers, accounts. It reads the table's field metadata at construction,
// derives its insert, update and delete statements, keeps its rows in an
// owned change-logging dataset, and offers the editing verbs Incluir (new),
// Editar (edit), Excluir (delete), Gravar (post) and Cancelar (cancel).
//
// Child objects are components owned by their parent (an order owns its
// items, an item its lots) and share the root's transaction. LoadFromDB
// loads one object, LoadFromDBChildrens the object and its direct children.
// SendToDB writes the object's change log, then each child's in creation
// order, in one transaction; when anything fails the transaction is rolled
// back and every dataset of the tree gets back the rows and row states it
// had before (a restore point of every dataset of the tree is set at the
// start of the save, and costs only the rows the save changes).
//
// Descendants fill the table definition in CreateBefore (TableName,
// Generator, GeneratorField, DefineChavePrimaria, SQL_Select with one
// positional parameter per key value, FieldKeyMaster/FieldKeyDetail of a
// detail, lookups) and hook their events in CreateAfter after calling the
// base. They declare Q_OBJECT and are made with make<T>(owner) or
// makeUnique<T>(database).

#include "common/TipoComumSistema.h"
#include "data/AbsDtSet.h"
#include "data/Base.h"

#include <QByteArray>
#include <QSet>
#include <QVariantList>

#include <functional>

class TAbsMemDataSet;
class TBaseSistemaDinamica;

class TBaseSistema : public TBase {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    TBaseSistema(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistema() override;

    const TAbsDefTabela &DefTabela() const { return FDefTabela; }
    TAbsDtSet *DtSet() const { return FDtSet; }
    TAbsDtSrc *DataSource() const { return FDataSource; }

    TNotifyEvent OnBeforeSendDB;
    TNotifyEvent OnAfterSendDB;

    // Raises "Não foi encontrado o Campo: ..." for a name the dataset lacks.
    nx::db::Field *Campo(const QString &pFieldName) override;

    virtual void FieldChange(nx::db::Field *Sender);
    virtual void LoadDefault() {}
    virtual void LoadsDefault() {}
    virtual void LoadFromDB(const QVariantList &pKeyValue);
    virtual void LoadFromDBChildrens(const QVariantList &pKeyValue);
    virtual void SendToDB();

    void Incluir();
    void Editar();
    void Excluir();
    void Gravar();
    void Cancelar();

    // Result fields of the lookups whose local key is pFieldName.
    TArrayOfString CamposLoockups(const QString &pFieldName) const;
    void DefineChavePrimaria(const QStringList &pChaves);
    void AdicionaLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                        const QString &pFieldKey, const QString &pFieldResult, nx::db::FieldType pFieldResultType,
                        int pFieldResultSize, const QString &pCondicao = {}, bool pFieldResultRequired = false,
                        TTipoLookup pLookupType = TpLk_Generico);
    void RemoveLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                      const QString &pFieldKey, const QString &pFieldResult);
    void ClearLookups();

    // The registry key of the current record ("<class>|<first key>") and
    // the key field's value.
    QString ChaveRegistro() const;
    QVariant ValorChaveRegistro() const;
    // Owned by no TBaseSistema: the root of its tree.
    bool TopLevel() const;
    // A save is under way: the dataset keeps a restore point (none outside
    // a save).
    bool TemSnapshot() const;

    // Product codes of the running program in which Editar does not check
    // the registry (the point-of-sale products of the family). Empty by
    // default.
    static void SetProdutosSemControleEdicao(const QSet<int> &pCodigos);
    static const QSet<int> &ProdutosSemControleEdicao();

protected:
    void AfterConstruction() override;

    virtual void CreateBefore();
    virtual void CreateDtSet();
    virtual void CreateAfter();

    // The definition, for descendants to fill in CreateBefore.
    TAbsDefTabela &Def() { return FDefTabela; }
    // Descendants that create a TAbsDtSet of their own set it here.
    void setDtSet(TAbsDtSet *pDtSet) { FDtSet = pDtSet; }
    void setDataSource(TAbsDtSrc *pDataSource) { FDataSource = pDataSource; }
    TAbsMemDataSet *MemoryDados() const { return FMemoryDados; }

    // The master business object, when the owner is one.
    TBaseSistema *Mestre() const;

private:
    void CarregaDefinicao();
    // The datasets of every TBaseSistema and TBaseSistemaDinamica below
    // pRaiz, a component's own components first.
    static void EsvaziarDescendentes(QObject *pRaiz);
    void SalvarSnapshots();
    void RestaurarSnapshots();
    void LimparSnapshots();
    void ExcluirFilhos();
    bool ControleEdicaoAtivo() const;

    TAbsDefTabela FDefTabela;
    TAbsDtSet *FDtSet = nullptr;
    TAbsDtSrc *FDataSource = nullptr;
    TAbsMemDataSet *FMemoryDados = nullptr;
};
