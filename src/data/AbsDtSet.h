#pragma once
// The memory dataset of a business object: it knows its table (TAbsDefTabela),
// loads its rows from the database and sends its change log back in one
// transaction: the new rows through one prepared insert, then the changed
// ones through one update, then the deleted ones through one delete. A send
// walks only the rows changed since the last load or send, draws the keys of
// its new rows in one block of the generator, prepares a statement when its
// first row comes and keeps it for the next sends, and runs many rows of a
// kind in EXECUTE BLOCKs of several rows per call.
//
// Lookup fields are filled from other tables when their key field changes.
// A failed send rolls the database back but leaves the rows it handled with
// their new state; the business object that sends a tree sets a restore
// point on its datasets and reverts to it when the save fails.

#include "common/TipoComumSistema.h"
#include "data/DtSetTemp.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>

class TAbsDataBase;
class TAbsTransaction;
class TAbsQuery;
class TAbsDtSet;

struct TAbsLookupsResult {
    QString LookupField;   // column of the lookup table
    QString FieldResult;   // dataset field that receives it
    nx::db::FieldType FieldResultType = nx::db::ftString;
    int FieldResultSize = 0;
    bool FieldResultRequired = false; // a key whose lookup finds nothing is cleared
    TTipoLookup LookupType = TTipoLookup(0);
};

struct TAbsLookups {
    QString LookupTable;
    QString LookupKey;      // key column in that table
    QString FieldKey;       // dataset field that holds the key
    QString LookupCondicao; // extra condition (program text)
    QList<TAbsLookupsResult> LookupsResult;
};

struct TAbsNumeric {
    QString FieldName; // upper case
    QString FieldType;
    int CasasDecimais = 0;
};

struct TAbsDefTabela {
    QString TableName;
    QString Generator;
    QString GeneratorField;   // receives a generator value when null or 0 at sending
    QStringList PrimaryKeys;
    QStringList Fields;       // stored fields
    QStringList FieldsCaculado; // computed fields, never written
    bool PrimaryKeyIs64 = false;
    QStringList ForeignKeys;  // not defaulted on a new row
    QStringList DomainSimNao; // "N" on a new row
    QList<TAbsNumeric> FieldNumeric;
    QList<TAbsLookups> FieldLookups;
    QPointer<TAbsDataBase> DataBase;
    QPointer<TAbsTransaction> Transaction;
    QString SQL_Select;       // parameters bound by position to the key values
    QString SQL_Insert;       // parameters named after dataset fields
    QString SQL_Update;
    QString SQL_Delete;
    QString FieldKeyMaster;   // field of the master object copied into details
    QString FieldKeyDetail;   // field of this dataset that receives it
};

using TSendRegEvent = std::function<void(TAbsDtSet *Sender, TRegStatus pRegstatus)>;
// The master object's field of that name, or null: the business object that
// owns a detail dataset answers it from its own master.
using TGetMasterField = std::function<nx::db::Field *(const QString &pFieldName)>;

class TAbsDtSet : public TDtSetTemp {
    Q_OBJECT
public:
    explicit TAbsDtSet(QObject *AOwner = nullptr);
    ~TAbsDtSet() override;

    TSendRegEvent OnAfterSendReg;
    TSendRegEvent &OnSendReg = OnAfterSendReg;
    TSendRegEvent OnBeforeSendReg;
    TRegEvent OnBeforeCreateFields;
    TGetMasterField OnGetMasterField;

    const TAbsDefTabela &DefTabela() const { return FDefTabela; }
    // Replaces the lookups the key fields resolve, for an object that
    // narrows a lookup while its rows are edited; the result fields stay.
    void DefinirLookups(const QList<TAbsLookups> &pLookups) { FDefTabela.FieldLookups = pLookups; }

    // Defines the table's fields (and the lookup result fields) and creates
    // the storage.
    void CreateDataSet(const TAbsDefTabela &pDefTabela);
    using TDtSetTemp::CreateDataSet;

    // Replaces the rows by those the select returns for the key values. A
    // single blank or zero key gives an empty dataset without a query.
    void LoadOfDB(const QVariantList &pKeyValue) override;
    // Refreshes the rows from the select (minus the texts of
    // pSQlFieldReplace), matching them by the field pKeyLocation; rows the
    // database no longer returns go away. Nothing is logged.
    void ReLoadOfDB(const QVariantList &pKeyValue, const QString &pKeyLocation,
                    const QStringList &pSQlFieldReplace = {});
    void ReloadSQLSelect(const QString &pSQL);
    // Sends the change log in one transaction level of the definition.
    void SendToDB();

    int GetCasasDecimais(const QString &pFieldName) override;
    // Change handler of lookup key fields.
    void FieldOnChangeDefault(nx::db::Field *Sender);

protected:
    void ValoresPadraoNovoRegistro() override;

private:
    struct Lote; // the parameter rows of one statement

    TAbsDataBase *conexao() const;
    TAbsTransaction &transacao() const;
    TAbsQuery &consultaSelect(bool pPorPosicao);
    std::unique_ptr<TAbsQuery> novaConsulta(const QString &pSQL) const;
    void atribuirParametros(TAbsQuery &pQuery, const QVariantList &pKeyValue);
    void liberarConsultas();
    struct Envio;  // what a send looks up once
    void enviarRegistro(Envio &pEnvio);
    void copiarChaveMestre(Envio &pEnvio);
    // New rows whose generator field is null or 0, among those shown.
    qint64 contarChavesAGerar(const nx::db::Field *pRegSt, const nx::db::Field *pChave) const;
    void gerarChave(Envio &pEnvio);

    TAbsDefTabela FDefTabela;
    std::unique_ptr<TAbsQuery> FQr_Select;
    // A statement of the sends, prepared when first needed and kept
    // prepared from one send to the next, with the text it was made from.
    struct Comando {
        std::unique_ptr<TAbsQuery> Query;
        QString Texto;
        // The statement repeated in an EXECUTE BLOCK for several rows per
        // call; made when first needed (LinhasPorBloco -1: it does not fit).
        std::unique_ptr<TAbsQuery> Bloco;
        int LinhasPorBloco = 0;
    };
    Comando FQr_Insert;
    Comando FQr_Update;
    Comando FQr_Delete;
};
