#pragma once
// A connection to the Firebird database and the services that run on it:
// lookups with their cache, generators, the server's time, statement and
// script execution and questions about the table catalogue.
//
// A connection serves one thread. It owns a read-write and a read-only
// transaction and a few ready-made statements, remembers the parameters of
// its last connection (UltimaConexao) so it can reconnect, and calls its
// listeners after each successful connection.

#include "common/CIDados.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace nx::fb {
class Attachment;
class Statement;
}

class TAbsTransaction;
class TAbsTransactionReadOnly;
class TAbsQuery;
class TAbsSQL;
class TAbsEvent;
class TSysCfg;

// Parameters of a connection.
struct TConexao {
    QString IP;      // empty for a local database file
    QString Alias;   // path or alias on the server
    QString User;
    QString Senha;   // plain
    QString CharSet; // empty means WIN1252
    int Porta = 0;   // 0 or less: the server's default
};

// The extra condition of a lookup: SQL text from the program's constants,
// with its values as :NAME parameters. A plain text converts to it.
struct TLookupCondicao {
    TLookupCondicao() = default;
    TLookupCondicao(const QString &pTexto) : Texto(pTexto) {}
    TLookupCondicao(const char *pTexto) : Texto(QString::fromUtf8(pTexto)) {}
    TLookupCondicao(const QString &pTexto, const QVariantMap &pValores) : Texto(pTexto), Valores(pValores) {}

    QString Texto;
    QVariantMap Valores;
};

struct TCacheLockup {
    QDateTime DataHora; // null once invalidated
    QString Table;
    QVariant Valor;
};

struct TCacheLockupMult {
    QDateTime DataHora;
    QString Table;
    QVariantList Valor;
};

class TAbsDataBase : public QObject, public IConexaoCIDados {
    Q_OBJECT
public:
    using TAfterConnect = std::function<void(TAbsDataBase *pDataBase)>;
    using TAfterConnectConfig = std::function<void(TAbsDataBase *pDataBase, TSysCfg *pSysCfg)>;
    using TNotifyConexao = std::function<void(TAbsDataBase *pDataBase)>;
    using TRelogio = std::function<QDateTime()>;
    // Deciphers the stored form of a password under the program's key text.
    using TDescriptografar = std::function<QString(const QString &pCifra, const QString &pChave)>;

    explicit TAbsDataBase(QObject *AOwner = nullptr);
    // The second argument has no effect.
    TAbsDataBase(QObject *AOwner, bool pDisconectOnDemand);
    ~TAbsDataBase() override;

    // Unit start: makes sure the default connection object exists.
    static void INICIALIZAR();

    // Connects; pSenhaCript "S" means pSenha is the stored enciphered form.
    // The result tells whether the server answers. The connection works
    // through the program's role; an account that has neither the role nor
    // the right to change the schema is disconnected at once with
    // nx::schema::AccountRefusedError, before anything reads a table.
    bool Conectar(int pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario, const QString &pSenha,
                  const QString &pCharacterSet, const QString &pSenhaCript);
    bool Conectar(const TConexao &pConexao);
    // Stores the parameters as UltimaConexao without connecting.
    void SetConexaoPadrao(const TConexao &pConexao);
    // pForcar: never raises; the connection ends up closed. The lookup
    // caches go with it.
    void Desconectar(bool pForcar = false);
    void DesconectarInativo(bool pHabilitado, int pMiliSegundos);
    bool Connected() const;
    bool TestConnected();
    bool FullTestConnected();

    void AddOnConectAfter(TAfterConnect pAfterConnect);
    void AddOnConectAfterConfig(TAfterConnectConfig pAfterConnectConfig);
    TNotifyConexao ConnectBefore;
    TNotifyConexao ConnectAfter;

    // Tells the database session which user works on it (main thread only).
    void SetUserContexto();

    std::unique_ptr<TAbsTransaction> GetNewAbsTransaction();
    std::unique_ptr<TAbsTransactionReadOnly> GetNewAbsTransactionReadOnly();
    TAbsTransaction *Transaction() const { return FTransaction; }
    TAbsTransactionReadOnly *TransactionReadOnly() const { return FTransactionReadOnly; }
    TAbsEvent *Event() const { return FEvent; }

    const TConexao &UltimaConexao() const { return FUltimaConexao; }
    QString IP() const { return FIP; }
    QString DataBase() const { return FDataBase; }
    TCIDados &DadosCI() { return FDadosCI; }
    nx::fb::Attachment &Attachment() { return *FDtBs; }

    // ---- lookups
    bool CacheEnabled() const { return FCacheEnabled; }
    void setCacheEnabled(bool pValue) { FCacheEnabled = pValue; }
    int CacheMinutes() const { return FCacheMinutes; }
    void setCacheMinutes(int pValue) { FCacheMinutes = pValue; }
    // The clock of the lookup cache (the system clock unless set).
    void setRelogio(TRelogio pRelogio);

    // pLookupField of the row of pLookupTbl whose pLookupKey equals
    // pKeyValue; null for a blank key or no row.
    QVariant GetLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                       const QString &pLookupField, const TLookupCondicao &pCondicao = {},
                       TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    // One value per field, in order (all null for a blank key or no row).
    QVariantList GetLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                           const QStringList &pLookupField, const TLookupCondicao &pCondicao = {},
                           TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    // Entries of tables whose name contains pTable are read again at their
    // next use (called after a table's rows were sent).
    void CacheInvalidate(const QString &pTable);
    static bool CacheAllowed(const QString &pTable, const QString &pFields);

    // ---- generators (names come from the program's table definitions)
    int GetAutoIncrement(const QString &pAutoIncrement);
    int GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans);
    qint64 GetAutoIncrementInt64(const QString &pAutoIncrement);
    int GetAutoIncrementNbr(const QString &pAutoIncrement);
    QString GetAutoIncrementStr(const QString &pAutoIncrement);
    // Reserves pQuantos consecutive values of the generator inside the
    // transaction and returns the first of them: one call draws the keys of
    // every new row of a send. The name is looked up in the catalogue once
    // per connection (TExceptionErroInterno "Gerador não encontrado: ..."
    // when absent), and only the catalogue's spelling of it reaches the SQL
    // text, quoted as an identifier; the statement stays prepared.
    qint64 ReservarValoresGerador(const QString &pGerador, qint64 pQuantos, TAbsTransaction &pTrans);

    QDateTime GetDateTime();

    // ---- statements: the i-th parameter gets the i-th value
    bool ExecuteSQL(TAbsTransaction *pTransaction, const QString &pSQL, const QVariantList &pValues = {});
    // Runs on a connection of its own in a thread of its own; a failure goes
    // to the background error handler (SetErroNaoPropagado), never to the
    // caller. False when the thread could not start.
    bool ExecuteSQLSegundoPlano(TAbsTransaction *pTransaction, const QString &pSQL, const QVariantList &pValues = {});
    // Waits until every statement started by ExecuteSQLSegundoPlano ended.
    static void AguardarSegundoPlano();
    // Runs a script on a separate connection, in one transaction.
    // pStringConexao: "path" or "host[/port]:path".
    static void ExecuteSqlSP(const QString &pSql, const QString &pStringConexao, const QString &pUser,
                             const QString &pSenha);

    // ---- catalogue
    void GetFields(const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado = false,
                   TAbsTransaction *pTrans = nullptr);
    void GetFieldsDID64(QStringList &pStrLst);
    void GetFieldsFromSQL(const QString &pSQL, QStringList &pStrLst);
    bool FieldCalculated(const QString &pTblName, const QString &pField);

    // ---- SQL trace (see TBaseDadosPadrao::LogGerar)
    virtual bool RastreioAtivo() const { return false; }
    virtual void RastrearSQL(const QObject *pObjeto, const QString &pMensagem) {}

    // ---- IConexaoCIDados
    bool EhBaseDadosCEP() const override { return false; }
    QVariant LookupCampo(const QString &pTabela, const QString &pCampo, const QString &pCampoChave,
                         const QVariant &pValorChave) override;

    // ---- links to services of other parts of the program
    static void SetDescriptografarAES256(TDescriptografar pDescriptografar);
    // The configuration tree of the calling thread, for the after-connect
    // configuration listeners.
    static void SetProvedorSysCfg(std::function<TSysCfg *()> pProvedor);
    // Rebinds the alert centre after the default connection reconnects.
    static void SetReconectarAlertas(std::function<void()> pReconectar);
    // Clears the metadata kept for a connection by the SQL helpers.
    static void SetLimparCacheMetadados(std::function<void(TAbsDataBase *)> pLimpar);
    // Which of the links above are set (the start-up checks its wiring).
    static bool DescriptografarAES256Ligado();
    static bool ProvedorSysCfgLigado();
    static bool ReconectarAlertasLigado();
    static bool LimparCacheMetadadosLigado();
    static bool ErroNaoPropagadoLigado();
    // Where failures go that must not reach the caller: work done in the
    // background on a connection of its own (called from that thread) and
    // the steps of Conectar whose errors do not stop it. The program logs
    // and reports them; without a handler they go to the warning log.
    // Nothing is dropped silently.
    using TErroNaoPropagado = std::function<void(const std::exception &pErro)>;
    static void SetErroNaoPropagado(TErroNaoPropagado pTratar);
    static void ErroNaoPropagado(const std::exception &pErro);

    static bool IsMainThread();

private:
    QDateTime agora() const;
    void limparCacheMetadados();
    static bool tabelaPermanente(const QString &pTable);
    bool usaCache(TAbsTransaction *pTransaction, bool pCache, const QString &pTable, const QString &pFields) const;
    bool entradaValida(const QDateTime &pDataHora, const QString &pTable) const;
    // Runs the lookup select and hands the row (or none) to pLer.
    void executarLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                        const QString &pSelectList, const TLookupCondicao &pCondicao,
                        TAbsTransaction *pTransaction, const std::function<void(TAbsSQL &, bool)> &pLer);

    std::unique_ptr<nx::fb::Attachment> FDtBs;
    TAbsTransaction *FTransaction = nullptr;
    TAbsTransactionReadOnly *FTransactionReadOnly = nullptr;
    TAbsSQL *FStrPrc_Generator = nullptr;
    TAbsQuery *FQuery = nullptr;
    TAbsSQL *FSQL = nullptr;
    TAbsSQL *FSQLRead = nullptr;
    QString FIP;
    QString FDataBase;
    TConexao FUltimaConexao;
    std::vector<TAfterConnectConfig> FListAfterConnectConfig;
    std::vector<TAfterConnect> FListAfterConnect;
    bool FCacheEnabled = true;
    int FCacheMinutes = 7;
    QHash<QByteArray, TCacheLockup> FCacheLockup;
    QHash<QByteArray, TCacheLockupMult> FCacheLockupMult;
    TCIDados FDadosCI;
    TAbsEvent *FEvent = nullptr;
    TRelogio FRelogio;
    // GEN_ID statements by generator name (upper case), after FDtBs so that
    // they go before it.
    std::map<QString, std::unique_ptr<nx::fb::Statement>> FGeradores;
};
