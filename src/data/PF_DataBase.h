#pragma once
// SQL text, filter and catalogue helpers of the data layer.
//
// Statements built here separate their lines with a single carriage return.
// Filters are texts the caller keeps and extends condition by condition;
// their literal forms write texts quoted the SQL way and dates month first
// ('12/31/2024'). Every builder that takes a value has a form over
// TSQLFiltro that puts the value in a parameter instead: use it for any
// value a user typed.
//
// Catalogue answers are kept for the life of the process per database
// (PFDataBaseMetadataCache.h) until the connection clears them.

#include "common/TipoComumSistema.h"
#include "data/AbsDataBase.h"
#include "platform/db/DbTypes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace nx::db {
class DataSet;
class Field;
} // namespace nx::db

class QComboBox;
struct TCfcDatabase;
class TAbsQuery;
class TAbsTransaction;
class TPFDataBaseMetadataCache;
struct TAbsDefTabela;

// A filter whose values travel as parameters :PF1, :PF2, ...
struct TSQLFiltro {
    QString Texto;
    QVariantMap Valores;

    bool isEmpty() const { return Texto.isEmpty(); }
    // Stores the value and returns its placeholder.
    QString Parametro(const QVariant &pValor);
    // Gives a query whose text holds this filter its values.
    void AtribuirParametros(TAbsQuery &pQuery) const;
    operator TLookupCondicao() const { return TLookupCondicao(Texto, Valores); }
};

class TPF_DataBase {
public:
    TPF_DataBase() = delete;

    // Links the connections to the metadata caches (each connection clears
    // its answers when it connects, disconnects or goes away).
    static void INICIALIZAR();

    // ---- statements
    // A name of the catalogue (table, column, generator) as a quoted SQL
    // identifier: trimmed, inner quotes doubled.
    static QString IdentificadorSQL(const QString &pNome);
    static QString GetSQLInsert(TAbsDataBase *pDataBase, const QString &pTableName);
    static QString GetSQLInsert(const TAbsDefTabela &pDefTabela);
    static QString GetSQLUpdate(TAbsDataBase *pDataBase, const QString &pTableName, const QString &pWhere);
    static QString GetSQLUpdate(TAbsDataBase *pDataBase, const QString &pTableName, const QString &pWhere,
                                const QStringList &pNaoAtualizar);
    static QString GetSQLUpdate(const TAbsDefTabela &pDefTabela);
    static QString GetSQLDelete(const QString &pTableName, const QString &pWhere);
    static QString GetSQLDelete(const TAbsDefTabela &pDefTabela);
    // SQL_Insert, SQL_Update and SQL_Delete of the definition, from the
    // three builders above.
    static void DerivarComandos(TAbsDefTabela &pDefTabela);
    static QString GetSQLFiltro(const TAbsDefTabela &pDefTabela);
    // The server matches rows by the primary key; pWhere is not used.
    static QString GetSQLUpdateOrInsert(TAbsDataBase *pDataBase, const QString &pTableName, const QString &pWhere);

    // ---- filters with literal values
    static void Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd = true);
    static void FiltraData(QString &pFiltro, const QString &pField, const QDate &pData, TNumericoFiltro pOperador);
    static void FiltraData(QString &pFiltro, const QString &pField, const QDate &pDataIni, const QDate &pDataFim);
    static void FiltraDataHora(QString &pFiltro, const QString &pField, const QDateTime &pData,
                               TNumericoFiltro pOperador);
    static void FiltraDataHora(QString &pFiltro, const QString &pField, const QDateTime &pDataIni,
                               const QDateTime &pDataFim);
    // More than 1500 values become "in" lists of 1500 joined by "or".
    static void FiltraNros(QString &pFiltro, const QString &pField, const TArrayOfInteger &pNros, bool pAnd = true);
    // At most 1500 values, else TExceptionValidacao.
    static void FiltraNros(QString &pFiltro, const QString &pField, const std::vector<int> &pNros, bool pAnd = true);
    // The text goes in as it is: only for numbers the program wrote.
    static void FiltraNro(QString &pFiltro, const QString &pField, const QString &pNro, TNumericoFiltro pOperador,
                          bool pAnd = true);
    static void FiltraNro(QString &pFiltro, const QString &pField, double pNro, TNumericoFiltro pOperador,
                          bool pAnd = true);
    static void FiltraNro(QString &pFiltro, const QString &pField, double pNroIni, double pNroFim);
    static void FiltraStr(QString &pFiltro, const QString &pField, const QString &pStr, bool pAnd = true);
    static void FiltraStr(QString &pFiltro, const QString &pField, const QString &pStr, TStringFiltro pTipo,
                          bool pAnd = true);
    // One LIKE condition per part of pStr between separators.
    static void FiltraStrParam(QString &pFiltro, const QString &pField, const QString &pStr,
                               const QString &pSeparador, bool pAnd = true);

    // ---- the same filters with their values as parameters
    static void Filtro(TSQLFiltro &pFiltro, const QString &pCondicao, bool pAnd = true);
    static void FiltraData(TSQLFiltro &pFiltro, const QString &pField, const QDate &pData, TNumericoFiltro pOperador);
    static void FiltraData(TSQLFiltro &pFiltro, const QString &pField, const QDate &pDataIni, const QDate &pDataFim);
    static void FiltraDataHora(TSQLFiltro &pFiltro, const QString &pField, const QDateTime &pData,
                               TNumericoFiltro pOperador);
    static void FiltraDataHora(TSQLFiltro &pFiltro, const QString &pField, const QDateTime &pDataIni,
                               const QDateTime &pDataFim);
    static void FiltraNros(TSQLFiltro &pFiltro, const QString &pField, const TArrayOfInteger &pNros, bool pAnd = true);
    // A number typed by a user: bound as a number, never as text.
    static void FiltraNro(TSQLFiltro &pFiltro, const QString &pField, const QString &pNro, TNumericoFiltro pOperador,
                          bool pAnd = true);
    static void FiltraNro(TSQLFiltro &pFiltro, const QString &pField, double pNro, TNumericoFiltro pOperador,
                          bool pAnd = true);
    static void FiltraStr(TSQLFiltro &pFiltro, const QString &pField, const QString &pStr, bool pAnd = true);
    static void FiltraStr(TSQLFiltro &pFiltro, const QString &pField, const QString &pStr, TStringFiltro pTipo,
                          bool pAnd = true);
    static void FiltraStrParam(TSQLFiltro &pFiltro, const QString &pField, const QString &pStr,
                               const QString &pSeparador, bool pAnd = true);

    // ---- datasets
    static void SetFieldInDtSet(const TAbsDefTabela &pDefTabela, nx::db::DataSet *pDtSet);
    static void SetFieldInDtSet(nx::db::DataSet *pOrigem, nx::db::DataSet *pDestino);
    static void SetFieldInDtSet(nx::db::DataSet *pOrigem, nx::db::DataSet *pDestino, const QStringList &pNaoCopiar);
    static void SetFieldInSQL(const QString &pSQL, nx::db::DataSet *pDtSet, bool pReadOnly,
                              TAbsTransaction *pTrans = nullptr);
    static void SetFieldInSQL(bool pClear, const QString &pSQL, nx::db::DataSet *pDtSet, bool pReadOnly,
                              TAbsTransaction *pTrans = nullptr);
    // Numeric columns 0, yes/no columns "N", foreign keys null.
    static void SetValoresPadroes(TAbsDataBase *pDataBase, TAbsQuery *pQuery, const QString &pTableName);
    static void SetExtendedFieldMask(nx::db::Field *pField);
    static void SendDtSetToDtSet(nx::db::DataSet *pOrigem, nx::db::DataSet *pDestino);
    // pSemOnChange: the destination fields' change handlers do not run.
    static void SendDtSetToDtSet(nx::db::DataSet *pOrigem, nx::db::DataSet *pDestino, const QStringList &pNaoCopiar,
                                 bool pSemOnChange);
    static bool FieldValid(nx::db::Field *pField, bool pFocus);
    static bool FieldValid(nx::db::Field *pField, const QString &pMensagem, bool pFocus);
    static nx::db::FieldType FieldGetDataType(nx::db::Field *pField);
    static QString RetornaSeqNumero(nx::db::DataSet *pDtSet, const QString &pKeyField);
    static QString RetornaSeqNumero(TAbsQuery *pQuery, const QString &pField);
    static QString RetornaSeqNumero(const QString &pSQL, const QString &pField);
    static void ClearMetadataCache(TAbsDataBase *pDataBase = nullptr);

    // ---- catalogue
    static bool TableExists(const QString &pTableName, TAbsTransaction *pTrans = nullptr);
    static bool FieldExists(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans = nullptr);
    // Fields of the table's primary, foreign and unique keys, once per constraint.
    static QStringList GetKeys(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static QList<QString> GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static QList<QString> GetKeysToTList(const QString &pTabela, const QList<QString> *pKeyNaoAdd,
                                         TAbsTransaction *pTrans);
    // pPrimaryKeyAndTableName: "FIELD|TABLE".
    static bool GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName);
    static void GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                 bool pSomenteNaoCalculado, bool pSomenteNaoChave, TAbsTransaction *pTrans = nullptr);
    static QStringList GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static void GetFieldsD_SIM_NAO(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                   bool pSomenteNaoCalculado);
    static QStringList GetFieldsDDecimal(const QString &pTableName, TAbsTransaction *pTrans = nullptr);
    // The statement that lists a table's fields of the decimal domains
    // (parameter :TABELA), shared by every reader of those fields.
    static const QString &SQLCamposDecimais();
    // Appends, without clearing, the table's foreign-key fields.
    static void getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst);
    // The session's internal decimal places when unknown.
    static int GetCasaDecimais(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans = nullptr);
    static QString GetCasaDecimaisMascara(const QString &pTableName, const QString &pFieldName,
                                          TAbsTransaction *pTrans = nullptr);
    // The key under which the connection's answers are kept (empty without one).
    static QString ConnectionKey(TAbsDataBase *pDataBase);
    static TPFDataBaseMetadataCache &MetadataCache();

    // ---- record lists
    static QString GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                TAbsTransaction *pTrans = nullptr, bool pEnter = false);
    static QString GetRegsInSQL(const QString &pTabela, const QString &pCampo, const TSQLFiltro &pWhere,
                                TAbsTransaction *pTrans = nullptr, bool pEnter = false);
    static QStringList GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                         TAbsTransaction *pTrans = nullptr);
    static QStringList GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo, const TSQLFiltro &pWhere,
                                         TAbsTransaction *pTrans = nullptr);
    static QStringList GetListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                        TAbsTransaction *pTrans = nullptr);
    static QList<QString> GetTListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                            TAbsTransaction *pTrans = nullptr);
    // One object per row, members in column order.
    static nlohmann::ordered_json getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere, int pFirst,
                                                        int pSkip, TAbsTransaction *pTrans = nullptr);
    static nlohmann::ordered_json getJsonArrayRegsInSQL(const QString &pTabela, const TSQLFiltro &pWhere, int pFirst,
                                                        int pSkip, TAbsTransaction *pTrans = nullptr);
    // Items: the display column; item data (Qt::UserRole): the column ID.
    static void PopulaComboBox(QComboBox *pComboBox, const QString &pTableName, const QString &pField,
                               const QString &pWhere, const QString &pOrder);
    static QString FloatToDBStr(double pValue);
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico, const QStringList &pValues,
                               const QList<TStringFiltro> &pTipoFiltro);
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico);
    static void FiltroGenerico(TSQLFiltro &pFiltro, const QString &pFiltroGenerico, const QStringList &pValues,
                               const QList<TStringFiltro> &pTipoFiltro);
    static void FiltroGenerico(TSQLFiltro &pFiltro, const QString &pFiltroGenerico);

    // ---- business days (PF_DataBaseDiaUtil.cpp): neither Saturday, Sunday
    // nor a holiday of the company (FERIADO). Dates move by whole days and
    // keep their time of day. pTrans only chooses the connection.
    static bool Feriado(const QDateTime &pData, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    static bool DiaUtil(const QDateTime &pDate, int pEmpresa);
    static QDateTime ProximoDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                    TAbsTransaction *pTrans = nullptr);
    static QDateTime ProximoDiaUtil(const QDateTime &pDataInicial, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    static QDateTime AnteriorDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                     TAbsTransaction *pTrans = nullptr);
    static QDateTime ProximoDiaUtilSequencial(int pDiaUtilDoMes, int pMes, int pAno, int pEmpresa,
                                              TAbsTransaction *pTrans = nullptr);

    // ---- hosted databases (PF_DataBaseConfigHospedada.cpp): the connection
    // settings of the maker's hosted databases, read from its configuration
    // service. pBase 255 picks one of the first four at random.
    static TCfcDatabase GetConfigDbNolvex(int pBase);
    static TCfcDatabase GetConfigDbBaseFiscal();
};
