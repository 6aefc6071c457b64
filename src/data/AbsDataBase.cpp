#include "data/AbsDataBase.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsEvent.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/VariantValue.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/SqlScript.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/rtl/Exception.h"
#include "platform/schema/DatabaseAccess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QRegularExpression>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

struct Ligacoes {
    TAbsDataBase::TDescriptografar descriptografar;
    std::function<TSysCfg *()> sysCfg;
    std::function<void()> reconectarAlertas;
    std::function<void(TAbsDataBase *)> limparCacheMetadados;
    TAbsDataBase::TErroNaoPropagado erroNaoPropagado;
};

Ligacoes &ligacoes()
{
    static Ligacoes l;
    return l;
}

// Statements started by ExecuteSQLSegundoPlano that have not ended yet.
struct SegundoPlano {
    std::mutex mutex;
    std::condition_variable fim;
    int ativos = 0;
};

SegundoPlano &segundoPlano()
{
    static SegundoPlano s;
    return s;
}

const QString kTabelasPermanentes = QStringLiteral(
    "|PARAMETROS|PARAMETROS_IMPRESSO|COMISSAO_CONTROLE|SYS_MANIPULA_CAMPOS|SYS_CAMPOS_ADICIONAIS|SYS_CORES|"
    "SYS_CORES_PARAMETROS|UF_MUNICIPIO_IBGE|PAISES|");

const QStringList kTabelasSemCache = {
    QStringLiteral("PEDIDO"), QStringLiteral("NOTA_FISCAL"), QStringLiteral("MDFE"), QStringLiteral("NOTA_SERVICO"),
    QStringLiteral("FINANCEIRO"), QStringLiteral("CAIXA"), QStringLiteral("CONTA"),
    QStringLiteral("SP_GET_PRODUTO_SALDO"), QStringLiteral("SP_GET_BANCO_HORAS"),
    QStringLiteral("CADASTRO_NEGATIVACAO"), QStringLiteral("ALRT_REGISTRO"), QStringLiteral("ALERTA"),
    QStringLiteral("SP_GET_"),
};

const QStringList kCamposSemCache = {
    QStringLiteral("PEDIDO"), QStringLiteral("NOTA_FISCAL"), QStringLiteral("NOTA_SERVICO"),
    QStringLiteral("FINANCEIRO"), QStringLiteral("CAIXA"), QStringLiteral("CONTA"),
    QStringLiteral("SP_GET_PRODUTO_SALDO"), QStringLiteral("SP_GET_"), QStringLiteral("MAX("),
    QStringLiteral("MIN("), QStringLiteral("COUNT("), QStringLiteral("STATUS"), QStringLiteral("AVG("),
};

bool contemAlgum(const QString &pTexto, const QStringList &pNomes)
{
    return std::any_of(pNomes.begin(), pNomes.end(), [&](const QString &n) { return pTexto.contains(n); });
}

QByteArray chaveCache(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                      const QString &pLookupField, const TLookupCondicao &pCondicao)
{
    QString texto = pKeyValue.toString().trimmed() + QLatin1Char('|') + pLookupKey.trimmed() + QLatin1Char('|')
        + pLookupTbl.trimmed() + QLatin1Char('|') + pLookupField.trimmed() + QLatin1Char('|')
        + pCondicao.Texto.trimmed();
    for (auto it = pCondicao.Valores.cbegin(); it != pCondicao.Valores.cend(); ++it)
        texto += QLatin1Char('|') + it.key() + QLatin1Char('=') + it.value().toString();
    return QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex();
}

bool chaveVazia(const QVariant &pKeyValue)
{
    return pKeyValue.isNull() || pKeyValue.toString().trimmed().isEmpty();
}

// Generator names reach the SQL text as identifiers: only plain names pass.
QString nomeGerador(const QString &pNome)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    const QString nome = pNome.trimmed();
    if (!identificador.match(nome).hasMatch())
        throw TExceptionErroInterno(QStringLiteral("Nome de gerador inválido: %1").arg(pNome));
    return nome;
}

nx::fb::ConnectParams paramsDeString(const QString &pStringConexao, const QString &pUser, const QString &pSenha)
{
    nx::fb::ConnectParams p;
    const QString s = pStringConexao.trimmed();
    const qsizetype doisPontos = s.indexOf(QLatin1Char(':'));
    // "C:\..." is a drive letter, not a host.
    if (doisPontos > 1) {
        p.host = s.left(doisPontos);
        p.database = s.mid(doisPontos + 1);
    } else {
        p.database = s;
    }
    p.user = pUser;
    p.password = pSenha;
    return p;
}

} // namespace

// ---------------------------------------------------------------- life

TAbsDataBase::TAbsDataBase(QObject *AOwner) : QObject(AOwner), FDtBs(std::make_unique<nx::fb::Attachment>())
{
    FTransaction = new TAbsTransaction(this);
    FTransaction->setAbsDataBase(this);
    FTransactionReadOnly = new TAbsTransactionReadOnly(this);
    FTransactionReadOnly->setAbsDataBase(this);
    FEvent = new TAbsEvent(this);
    FQuery = new TAbsQuery(this);
    FQuery->setAbsTransaction(FTransactionReadOnly);
    FQuery->setUniDirectional(true);
    FSQL = new TAbsSQL(this);
    FSQL->setAbsTransaction(FTransaction);
    FSQLRead = new TAbsSQL(this);
    FSQLRead->setAbsTransaction(FTransactionReadOnly);
    FStrPrc_Generator = new TAbsSQL(this);
    FStrPrc_Generator->setAbsTransaction(FTransaction);
}

TAbsDataBase::TAbsDataBase(QObject *AOwner, bool) : TAbsDataBase(AOwner) {}

TAbsDataBase::~TAbsDataBase()
{
    limparCacheMetadados();
    // Statements and transactions go before the attachment they live on.
    while (!children().isEmpty())
        delete children().constFirst();
}

void TAbsDataBase::INICIALIZAR()
{
    TBaseDadosPadrao::BD();
}

void TAbsDataBase::SetDescriptografarAES256(TDescriptografar pDescriptografar)
{
    ligacoes().descriptografar = std::move(pDescriptografar);
}

void TAbsDataBase::SetProvedorSysCfg(std::function<TSysCfg *()> pProvedor)
{
    ligacoes().sysCfg = std::move(pProvedor);
}

void TAbsDataBase::SetReconectarAlertas(std::function<void()> pReconectar)
{
    ligacoes().reconectarAlertas = std::move(pReconectar);
}

void TAbsDataBase::SetLimparCacheMetadados(std::function<void(TAbsDataBase *)> pLimpar)
{
    ligacoes().limparCacheMetadados = std::move(pLimpar);
}

bool TAbsDataBase::DescriptografarAES256Ligado() { return bool(ligacoes().descriptografar); }
bool TAbsDataBase::ProvedorSysCfgLigado() { return bool(ligacoes().sysCfg); }
bool TAbsDataBase::ReconectarAlertasLigado() { return bool(ligacoes().reconectarAlertas); }
bool TAbsDataBase::LimparCacheMetadadosLigado() { return bool(ligacoes().limparCacheMetadados); }
bool TAbsDataBase::ErroNaoPropagadoLigado() { return bool(ligacoes().erroNaoPropagado); }
void TAbsDataBase::SetErroNaoPropagado(TErroNaoPropagado pTratar)
{
    ligacoes().erroNaoPropagado = std::move(pTratar);
}

void TAbsDataBase::ErroNaoPropagado(const std::exception &pErro)
{
    if (ligacoes().erroNaoPropagado) {
        ligacoes().erroNaoPropagado(pErro);
        return;
    }
    const auto *erro = dynamic_cast<const nx::Exception *>(&pErro);
    qWarning().noquote() << "Erro não propagado:" << (erro ? erro->message() : QString::fromUtf8(pErro.what()));
}

void TAbsDataBase::limparCacheMetadados()
{
    if (ligacoes().limparCacheMetadados)
        ligacoes().limparCacheMetadados(this);
}

bool TAbsDataBase::IsMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// ---------------------------------------------------------------- connecting

void TAbsDataBase::SetConexaoPadrao(const TConexao &pConexao)
{
    limparCacheMetadados();
    FUltimaConexao = pConexao;
}

bool TAbsDataBase::Conectar(const TConexao &pConexao)
{
    return Conectar(pConexao.Porta, pConexao.IP, pConexao.Alias, pConexao.User, pConexao.Senha, pConexao.CharSet,
                    QStringLiteral("N"));
}

bool TAbsDataBase::Conectar(int pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario,
                            const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript)
{
    QString senha = pSenha.trimmed();
    if (pSenhaCript == QLatin1String("S")) {
        if (!ligacoes().descriptografar)
            throw TExceptionErroInterno(QStringLiteral("Decifrador de senhas não configurado."));
        senha = ligacoes().descriptografar(senha, GetChaveCriptografia());
    } else {
        senha = pSenha;
    }
    if (senha.toLower() == GetSenhaPadraoBanco())
        senha = senha.toLower();

    limparCacheMetadados();
    FGeradores.clear();
    FUltimaConexao.Porta = pPorta;
    FUltimaConexao.IP = pIP;
    FUltimaConexao.Alias = pPath;
    FUltimaConexao.User = pUsuario;
    FUltimaConexao.Senha = senha;
    FUltimaConexao.CharSet = pCharacterSet;

    if (ConnectBefore)
        ConnectBefore(this);
    if (pPath.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Não foi informado o path de conexão a base de dados!"));

    nx::fb::ConnectParams params;
    params.database = pPath;
    params.user = pUsuario;
    params.password = senha;
    if (!pIP.trimmed().isEmpty()) {
        params.host = pIP;
        if (pPorta > 0 && !pIP.contains(QLatin1Char('/')))
            params.port = pPorta;
    }
    params.charSet = pCharacterSet.trimmed().isEmpty() ? QStringLiteral("WIN1252") : pCharacterSet.trimmed();
    // The program works through its role; an account that was not given it
    // connects without one (the login then refuses it, see T_Login).
    params.role = QString::fromLatin1(nx::schema::kAppRole);

    try {
        if (FDtBs->isConnected())
            FDtBs->detach();
    } catch (...) {
        nx::logSwallowed("TAbsDataBase::Conectar");
    }
    try {
        FDtBs->attach(params);
    } catch (nx::fb::DatabaseError &e) {
        if (e.isLoginFailure())
            e.setMessage(QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!"));
        throw;
    }

    if (!TestConnected())
        return false;
    try {
        nx::schema::requireWorkAccess(*FDtBs);
    } catch (const nx::schema::AccountRefusedError &) {
        Desconectar(true);
        throw;
    }
    FEvent->setDB(this);
    FIP = pIP;
    FDataBase = pPath;
    FDadosCI.CarregarDados(this);
    for (const TAfterConnect &listener : std::vector<TAfterConnect>(FListAfterConnect))
        listener(this);
    if (IsMainThread()) {
        try {
            SetUserContexto();
        } catch (const std::exception &e) {
            ErroNaoPropagado(e);
        }
        try {
            if (ligacoes().reconectarAlertas && qobject_cast<TBaseDadosPadrao *>(this))
                ligacoes().reconectarAlertas();
        } catch (...) {
            nx::logSwallowed("TAbsDataBase::Conectar");
        }
    }
    if (ConnectAfter)
        ConnectAfter(this);
    if (!FListAfterConnectConfig.empty()) {
        TSysCfg *cfg = ligacoes().sysCfg ? ligacoes().sysCfg() : nullptr;
        for (const TAfterConnectConfig &listener : std::vector<TAfterConnectConfig>(FListAfterConnectConfig))
            listener(this, cfg);
    }
    return true;
}

void TAbsDataBase::Desconectar(bool pForcar)
{
    limparCacheMetadados();
    FGeradores.clear();
    // Cached lookups, also those kept for the connection's life, belong to
    // the database they were read from: this object may connect to another
    // one next (the session's connection after a log off).
    FCacheLockup.clear();
    FCacheLockupMult.clear();
    try {
        FDtBs->detach();
    } catch (...) {
        if (!pForcar)
            throw;
    }
}

void TAbsDataBase::DesconectarInativo(bool, int)
{
    QThread::msleep(1);
}

bool TAbsDataBase::Connected() const
{
    return FDtBs->isConnected();
}

bool TAbsDataBase::TestConnected()
{
    return FDtBs->isConnected() && FDtBs->ping();
}

bool TAbsDataBase::FullTestConnected()
{
    try {
        GetDateTime();
        return true;
    } catch (...) {
        return false;
    }
}

void TAbsDataBase::AddOnConectAfter(TAfterConnect pAfterConnect)
{
    FListAfterConnect.push_back(std::move(pAfterConnect));
}

void TAbsDataBase::AddOnConectAfterConfig(TAfterConnectConfig pAfterConnectConfig)
{
    FListAfterConnectConfig.push_back(std::move(pAfterConnectConfig));
}

void TAbsDataBase::SetUserContexto()
{
    if (!IsMainThread() || !DadosGerais)
        return;
    const int usuario = DadosGerais->UsuarioAtual().ID;
    if (usuario == 0)
        return;
    ExecuteSQL(nullptr, QStringLiteral("EXECUTE PROCEDURE SP_SET_USUARIO_ID(:PUsuarioID)"), {usuario});
}

std::unique_ptr<TAbsTransaction> TAbsDataBase::GetNewAbsTransaction()
{
    auto t = std::make_unique<TAbsTransaction>(this);
    t->setAbsDataBase(this);
    return t;
}

std::unique_ptr<TAbsTransactionReadOnly> TAbsDataBase::GetNewAbsTransactionReadOnly()
{
    auto t = std::make_unique<TAbsTransactionReadOnly>(this);
    t->setAbsDataBase(this);
    return t;
}

// ---------------------------------------------------------------- lookups

void TAbsDataBase::setRelogio(TRelogio pRelogio)
{
    FRelogio = std::move(pRelogio);
}

QDateTime TAbsDataBase::agora() const
{
    // UTC: comparing local times costs a time-zone lookup on every hit.
    return FRelogio ? FRelogio() : QDateTime::currentDateTimeUtc();
}

bool TAbsDataBase::CacheAllowed(const QString &pTable, const QString &pFields)
{
    const QString tabela = pTable.toUpper();
    const QString campos = pFields.toUpper();
    if (tabela.contains(QLatin1String("PEDIDO")) || tabela.contains(QLatin1String("NOTA_FISCAL")))
        return tabela.trimmed() == QLatin1String("TIPO_PEDIDO");
    return !contemAlgum(tabela, kTabelasSemCache) && !contemAlgum(campos, kCamposSemCache);
}

bool TAbsDataBase::tabelaPermanente(const QString &pTable)
{
    const QString tabela = pTable.trimmed().toUpper();
    return kTabelasPermanentes.contains(QLatin1Char('|') + tabela + QLatin1Char('|'))
        || tabela.startsWith(QLatin1String("RDB$"));
}

bool TAbsDataBase::usaCache(TAbsTransaction *pTransaction, bool pCache, const QString &pTable,
                            const QString &pFields) const
{
    return FCacheEnabled && pCache && (!pTransaction || pTransaction->AbsDataBase() == this)
        && CacheAllowed(pTable, pFields);
}

bool TAbsDataBase::entradaValida(const QDateTime &pDataHora, const QString &pTable) const
{
    if (tabelaPermanente(pTable))
        return true;
    return pDataHora.isValid() && agora() <= pDataHora.addSecs(qint64(FCacheMinutes) * 60);
}

void TAbsDataBase::executarLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                  const QString &pSelectList, const TLookupCondicao &pCondicao,
                                  TAbsTransaction *pTransaction, const std::function<void(TAbsSQL &, bool)> &pLer)
{
    std::unique_ptr<TAbsSQL> proprio;
    TAbsSQL *sql = FSQLRead;
    if (pTransaction) {
        proprio = pTransaction->GetNewAbsSQL();
        sql = proprio.get();
    }
    TAbsTransaction &tr = *sql->AbsTransaction();
    QString texto = QStringLiteral("select ") + pSelectList + QStringLiteral(" from ") + pLookupTbl
        + QStringLiteral("\rwhere (") + pLookupKey + QStringLiteral(" = :KeyValue)");
    if (!pCondicao.Texto.isEmpty())
        texto += QStringLiteral("\rand ") + pCondicao.Texto;

    TAbsTransactionGuard nivel(tr);
    sql->SQL().setText(texto);
    sql->ParamByName(QStringLiteral("KeyValue")).setValue(pKeyValue);
    for (auto it = pCondicao.Valores.cbegin(); it != pCondicao.Valores.cend(); ++it)
        sql->ParamByName(it.key()).setValue(it.value());
    sql->ExecQuery();
    pLer(*sql, !sql->Eof());
    sql->TAbsQuery::Close();
    nivel.Commit();
}

QVariant TAbsDataBase::GetLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                 const QString &pLookupField, const TLookupCondicao &pCondicao,
                                 TAbsTransaction *pTransaction, bool pCache)
{
    if (chaveVazia(pKeyValue))
        return {};
    const bool cache = usaCache(pTransaction, pCache, pLookupTbl, pLookupField);
    QByteArray chave;
    if (cache) {
        chave = chaveCache(pKeyValue, pLookupKey, pLookupTbl, pLookupField, pCondicao);
        const auto it = FCacheLockup.constFind(chave);
        if (it != FCacheLockup.cend()) {
            if (entradaValida(it->DataHora, it->Table))
                return it->Valor;
            FCacheLockup.erase(it);
        }
    }
    QVariant resultado;
    bool achou = false;
    executarLookup(pKeyValue, pLookupKey, pLookupTbl, pLookupField, pCondicao, pTransaction,
                   [&](TAbsSQL &sql, bool temLinha) {
                       if (!temLinha)
                           return;
                       achou = true;
                       resultado = sql.Fields(0).AsVariant();
                   });
    if (cache && achou)
        FCacheLockup.insert(chave, TCacheLockup{agora(), pLookupTbl.toUpper(), resultado});
    return resultado;
}

QVariantList TAbsDataBase::GetLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                     const QStringList &pLookupField, const TLookupCondicao &pCondicao,
                                     TAbsTransaction *pTransaction, bool pCache)
{
    QVariantList resultado;
    for (qsizetype i = 0; i < pLookupField.size(); ++i)
        resultado.append(QVariant());
    if (chaveVazia(pKeyValue))
        return resultado;
    const QString campos = pLookupField.join(QLatin1Char('\n')).trimmed();
    const bool cache = usaCache(pTransaction, pCache, pLookupTbl, campos);
    QByteArray chave;
    if (cache) {
        chave = chaveCache(pKeyValue, pLookupKey, pLookupTbl, campos, pCondicao);
        const auto it = FCacheLockupMult.constFind(chave);
        if (it != FCacheLockupMult.cend()) {
            if (entradaValida(it->DataHora, it->Table))
                return it->Valor;
            FCacheLockupMult.erase(it);
        }
    }
    bool achou = false;
    executarLookup(pKeyValue, pLookupKey, pLookupTbl, pLookupField.join(QStringLiteral(" ,")), pCondicao,
                   pTransaction, [&](TAbsSQL &sql, bool temLinha) {
                       if (!temLinha)
                           return;
                       achou = true;
                       for (int i = 0; i < sql.FieldCount() && i < resultado.size(); ++i)
                           resultado[i] = sql.Fields(i).AsVariant();
                   });
    if (cache && achou)
        FCacheLockupMult.insert(chave, TCacheLockupMult{agora(), pLookupTbl.toUpper(), resultado});
    return resultado;
}

void TAbsDataBase::CacheInvalidate(const QString &pTable)
{
    if (tabelaPermanente(pTable) || !CacheAllowed(pTable, QStringLiteral("xxxxx")))
        return;
    const QString tabela = pTable.toUpper();
    for (TCacheLockup &e : FCacheLockup)
        if (e.Table.contains(tabela))
            e.DataHora = QDateTime();
    for (TCacheLockupMult &e : FCacheLockupMult)
        if (e.Table.contains(tabela))
            e.DataHora = QDateTime();
}

QVariant TAbsDataBase::LookupCampo(const QString &pTabela, const QString &pCampo, const QString &pCampoChave,
                                   const QVariant &pValorChave)
{
    return GetLookup(pValorChave, pCampoChave, pTabela, pCampo);
}

// ---------------------------------------------------------------- generators

namespace {

template <typename Ler>
auto lerUmaLinha(TAbsSQL &pSQL, TAbsTransaction &pTr, Ler pLer)
{
    TAbsTransactionGuard nivel(pTr);
    pSQL.ExecQuery();
    auto valor = pLer(pSQL);
    pSQL.TAbsQuery::Close();
    nivel.Commit();
    return valor;
}

} // namespace

int TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement)
{
    static const QString texto = QStringLiteral("select RESULT from SP_GET_GENERATOR(:GENERATOR_NAME)");
    if (FStrPrc_Generator->SQL().Text() != texto)
        FStrPrc_Generator->SQL().setText(texto);
    FStrPrc_Generator->ParamByName(QStringLiteral("GENERATOR_NAME")).AsString = pAutoIncrement;
    return lerUmaLinha(*FStrPrc_Generator, *FTransaction,
                       [](TAbsSQL &q) { return q.FieldByName(QStringLiteral("RESULT")).AsInteger(); });
}

int TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans)
{
    if (!pTrans)
        return GetAutoIncrement(pAutoIncrement);
    std::unique_ptr<TAbsSQL> sql(pTrans->GetNewAbsSQL());
    sql->SQL().setText(QStringLiteral("select result from SP_GET_GENERATOR(:GENERATOR_NAME)"));
    sql->ParamByName(QStringLiteral("GENERATOR_NAME")).AsString = pAutoIncrement;
    return lerUmaLinha(*sql, *pTrans, [](TAbsSQL &q) { return q.FieldByName(QStringLiteral("result")).AsInteger(); });
}

qint64 TAbsDataBase::GetAutoIncrementInt64(const QString &pAutoIncrement)
{
    std::unique_ptr<TAbsSQL> sql(FTransaction->GetNewAbsSQL());
    sql->SQL().setText(QStringLiteral("select result from SP_GET_GENERATOR_INT64(:GENERATOR_NAME)"));
    sql->ParamByName(QStringLiteral("GENERATOR_NAME")).AsString = pAutoIncrement;
    return lerUmaLinha(*sql, *FTransaction,
                       [](TAbsSQL &q) { return q.FieldByName(QStringLiteral("result")).AsInt64(); });
}

int TAbsDataBase::GetAutoIncrementNbr(const QString &pAutoIncrement)
{
    FSQL->SQL().setText(QStringLiteral("select gen_id(%1, 1) PrxNro from RDB$DATABASE").arg(nomeGerador(pAutoIncrement)));
    return lerUmaLinha(*FSQL, *FTransaction, [](TAbsSQL &q) { return q.FieldByName(QStringLiteral("PrxNro")).AsInteger(); });
}

QString TAbsDataBase::GetAutoIncrementStr(const QString &pAutoIncrement)
{
    FSQL->SQL().setText(QStringLiteral("select gen_id(%1, 1) PrxNro from RDB$DATABASE").arg(nomeGerador(pAutoIncrement)));
    return lerUmaLinha(*FSQL, *FTransaction, [](TAbsSQL &q) { return q.FieldByName(QStringLiteral("PrxNro")).AsString(); });
}

qint64 TAbsDataBase::ReservarValoresGerador(const QString &pGerador, qint64 pQuantos, TAbsTransaction &pTrans)
{
    TAbsTransactionGuard nivel(pTrans);
    nx::fb::Transaction &tr = pTrans.InternalTransaction();
    std::unique_ptr<nx::fb::Statement> &gerador = FGeradores[pGerador.trimmed().toUpper()];
    if (!gerador) {
        nx::fb::Statement catalogo(tr, QStringLiteral("select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS "
                                                      "where RDB$GENERATOR_NAME = cast(:NOME as varchar(252))"));
        catalogo.setParam(0, pGerador.trimmed().toUpper());
        catalogo.openCursor(tr);
        if (!catalogo.fetch())
            throw TExceptionErroInterno(QStringLiteral("Gerador não encontrado: %1").arg(pGerador));
        QString nome = catalogo.value(0).toString();
        catalogo.closeCursor();
        nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        gerador = std::make_unique<nx::fb::Statement>(
            tr, QStringLiteral("select gen_id(\"%1\", cast(? as bigint)) from RDB$DATABASE").arg(nome));
    }
    if (RastreioAtivo())
        RastrearSQL(this, gerador->sql());
    gerador->setParam(0, pQuantos);
    gerador->openCursor(tr);
    gerador->fetch();
    const qint64 ultimo = gerador->value(0).toInt64();
    gerador->closeCursor();
    nivel.Commit();
    return ultimo - pQuantos + 1;
}

QDateTime TAbsDataBase::GetDateTime()
{
    static const QString texto = QStringLiteral("select current_timestamp Data_Hora from RDB$DATABASE");
    FQuery->Close();
    if (FQuery->SQL().Text() != texto)
        FQuery->SQL().setText(texto);
    TAbsTransactionGuard nivel(*FTransactionReadOnly);
    FQuery->Open();
    const QDateTime resultado = FQuery->FieldByName(QStringLiteral("Data_Hora")).AsDateTime();
    FQuery->Close();
    nivel.Commit();
    return resultado;
}

// ---------------------------------------------------------------- statements

bool TAbsDataBase::ExecuteSQL(TAbsTransaction *pTransaction, const QString &pSQL, const QVariantList &pValues)
{
    std::unique_ptr<TAbsSQL> proprio;
    TAbsSQL *sql = FSQL;
    if (pTransaction) {
        proprio = pTransaction->GetNewAbsSQL();
        sql = proprio.get();
    }
    TAbsTransaction &tr = *sql->AbsTransaction();
    sql->setParamBindMode(TAbsQuery::TParamBindMode::ByNumber);
    try {
        sql->SQL().setText(pSQL);
        TAbsTransactionGuard nivel(tr);
        for (int i = 0; i < pValues.size(); ++i)
            sql->Params(i).setValue(pValues.at(i));
        sql->ExecQuery();
        sql->TAbsQuery::Close();
        nivel.Commit();
    } catch (...) {
        sql->setParamBindMode(TAbsQuery::TParamBindMode::ByName);
        throw;
    }
    sql->setParamBindMode(TAbsQuery::TParamBindMode::ByName);
    return true;
}

bool TAbsDataBase::ExecuteSQLSegundoPlano(TAbsTransaction *pTransaction, const QString &pSQL,
                                          const QVariantList &pValues)
{
    TConexao conexao = FUltimaConexao;
    if (pTransaction && pTransaction->AbsDataBase())
        conexao = pTransaction->AbsDataBase()->UltimaConexao();
    SegundoPlano &sp = segundoPlano();
    {
        std::lock_guard lock(sp.mutex);
        ++sp.ativos;
    }
    auto trabalho = [conexao, sql = pSQL, valores = pValues]() {
        try {
            TAbsDataBase db(nullptr);
            try {
                if (db.Conectar(conexao))
                    db.ExecuteSQL(nullptr, sql, valores);
            } catch (const std::exception &e) {
                ErroNaoPropagado(e);
            }
            try {
                db.Desconectar(true);
            } catch (...) {
                nx::logSwallowed("TAbsDataBase::ExecuteSQLSegundoPlano");
            }
        } catch (...) {
            nx::logSwallowed("TAbsDataBase::ExecuteSQLSegundoPlano");
        }
        SegundoPlano &s = segundoPlano();
        std::lock_guard lock(s.mutex);
        --s.ativos;
        s.fim.notify_all();
    };
    try {
        std::thread(std::move(trabalho)).detach();
        return true;
    } catch (...) {
        std::lock_guard lock(sp.mutex);
        --sp.ativos;
        sp.fim.notify_all();
        return false;
    }
}

void TAbsDataBase::AguardarSegundoPlano()
{
    SegundoPlano &sp = segundoPlano();
    std::unique_lock lock(sp.mutex);
    sp.fim.wait(lock, [&] { return sp.ativos == 0; });
}

void TAbsDataBase::ExecuteSqlSP(const QString &pSql, const QString &pStringConexao, const QString &pUser,
                                const QString &pSenha)
{
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(\\s+WORK)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    nx::fb::Attachment att(paramsDeString(pStringConexao, pUser, pSenha));
    try {
        nx::fb::Transaction tr(att);
        tr.start();
        try {
            for (const nx::fb::ScriptStatement &comando : nx::fb::splitScript(pSql)) {
                if (commit.match(comando.sql).hasMatch()) {
                    tr.commit();
                    tr.start();
                    continue;
                }
                if (rollback.match(comando.sql).hasMatch()) {
                    tr.rollback();
                    tr.start();
                    continue;
                }
                nx::fb::Statement st(tr, comando.sql);
                st.run(tr);
            }
            tr.commit();
        } catch (...) {
            try {
                tr.rollback();
            } catch (...) {
                nx::logSwallowed("TAbsDataBase::ExecuteSqlSP");
            }
            throw;
        }
    } catch (...) {
        try {
            att.detach();
        } catch (...) {
            nx::logSwallowed("TAbsDataBase::ExecuteSqlSP");
        }
        throw;
    }
    att.detach();
}

// ---------------------------------------------------------------- catalogue

void TAbsDataBase::GetFields(const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado,
                             TAbsTransaction *pTrans)
{
    pStrLst.clear();
    std::unique_ptr<TAbsQuery> proprio;
    TAbsQuery *q = FQuery;
    if (pTrans) {
        proprio = pTrans->GetNewAbsQuery();
        q = proprio.get();
    }
    QString texto = QStringLiteral("select\r  R.RDB$FIELD_NAME Campo\rfrom RDB$RELATION_FIELDS R\r"
                                   "inner join RDB$FIELDS F on (R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME)\r"
                                   "where R.RDB$RELATION_NAME = :TABELA");
    if (pSomenteNaoCalculado)
        texto += QStringLiteral("\rand (f.RDB$COMPUTED_BLR is null)");
    texto += QStringLiteral("\rorder by RDB$FIELD_POSITION");
    q->Close();
    q->SQL().setText(texto);
    q->ParamByName(QStringLiteral("TABELA")).AsString = pTblName.toUpper();
    TAbsTransactionGuard nivel(*q->AbsTransaction());
    q->Open();
    for (; !q->Eof(); q->Next())
        pStrLst.append(q->Fields(0).AsString().trimmed().toUpper());
    q->Close();
    nivel.Commit();
}

void TAbsDataBase::GetFieldsDID64(QStringList &pStrLst)
{
    pStrLst.clear();
    pStrLst << QStringLiteral("ID|BASE_LEGAL_CONTROLE") << QStringLiteral("ID|CADASTRO_NFE");
    FQuery->Close();
    FQuery->SQL().setText(QStringLiteral(
        "select (Trim(RDB$FIELD_NAME)||'|'||Trim(RDB$RELATION_NAME)) as Nome from RDB$RELATION_FIELDS  where "
        "RDB$FIELD_SOURCE  = 'D_ID64'"));
    TAbsTransactionGuard nivel(*FTransactionReadOnly);
    FQuery->Open();
    for (; !FQuery->Eof(); FQuery->Next())
        pStrLst.append(FQuery->FieldByName(QStringLiteral("Nome")).AsString());
    FQuery->Close();
    nivel.Commit();
}

void TAbsDataBase::GetFieldsFromSQL(const QString &pSQL, QStringList &pStrLst)
{
    FQuery->Close();
    FQuery->SQL().setText(pSQL);
    TAbsTransactionGuard nivel(*FTransactionReadOnly);
    FQuery->Prepare();
    pStrLst.append(FQuery->FieldNames());
    FQuery->Unprepare();
    FQuery->SQL().Clear();
    nivel.Commit();
}

bool TAbsDataBase::FieldCalculated(const QString &pTblName, const QString &pField)
{
    FSQLRead->Close();
    FSQLRead->SQL().setText(QStringLiteral(
        "select count(*) QTDE from RDB$RELATION_FIELDS RF inner join RDB$FIELDS F on (F.RDB$FIELD_NAME = "
        "RF.RDB$FIELD_SOURCE) where RF.RDB$RELATION_NAME = :TABELA and RF.RDB$FIELD_NAME = :CAMPO and "
        "F.RDB$COMPUTED_BLR is not null"));
    FSQLRead->ParamByName(QStringLiteral("TABELA")).AsString = pTblName.trimmed().toUpper();
    FSQLRead->ParamByName(QStringLiteral("CAMPO")).AsString = pField.trimmed().toUpper();
    return lerUmaLinha(*FSQLRead, *FTransactionReadOnly,
                       [](TAbsSQL &q) { return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0; });
}
