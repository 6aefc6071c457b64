#include "data/DBLoaderDef.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"
#include "platform/rtl/Exception.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QtDebug>

#include <algorithm>

namespace {

const QString kSQLTabelas = QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0;");

const QString kSQLCasasDecimais = QStringLiteral(
    "select (rf.rdb$field_name)nome, (Cast( (f.rdb$field_scale * -1) as Integer))casas from rdb$relation_fields rf\r"
    "inner join  rdb$fields f on (rf.rdb$field_source = f.rdb$field_name)\r"
    "inner join   rdb$types t on ( (t.rdb$field_name = 'RDB$FIELD_TYPE') and (f.rdb$field_type = t.rdb$type) )\r"
    "and (rf.rdb$relation_name = :TABELA)");

const QString kSQLVeiculos = QStringLiteral(
    "Select OMD.ID, OMD.DESCRICAO as MODELO, OMT.ID as FK_MONTADORA, OMT.DESCRICAO as MONTADORA from OS_AUTO_MODELO OMD\r"
    "inner join  OS_AUTO_MONTADORA OMT on (OMD.FK_OS_AUTO_MONTADORA = OMT.ID)");

struct Unidade {
    QMutex secao;
    T_DBLoaderDef *singleton = nullptr;
    T_DBLoaderDef::TReportarErro reportar;
};

Unidade &unidade()
{
    static Unidade u;
    return u;
}

void reportar(const std::exception &pErro, const QString &pClassName)
{
    T_DBLoaderDef::TReportarErro reportar;
    {
        QMutexLocker lock(&unidade().secao);
        reportar = unidade().reportar;
    }
    try {
        if (reportar)
            reportar(pErro, pClassName);
        else
            qWarning().noquote() << pClassName << pErro.what();
    } catch (...) {
        // The reporter's own failures stay here.
        nx::logSwallowed("reportar");
    }
}

// The connection is the calling thread's default connection while it lives.
class RegistroDaThread {
public:
    explicit RegistroDaThread(TAbsDataBase &pDb) : FId(TBaseDadosPadrao::CurrentThreadID())
    {
        TBaseDadosPadrao::RegisterTThread(FId, &pDb);
    }
    ~RegistroDaThread() { TBaseDadosPadrao::UnRegisterTThread(FId); }

private:
    qint64 FId;
};

void desfazer(TAbsTransaction *pTr)
{
    try {
        if (pTr && pTr->InTransaction())
            pTr->Rollback();
    } catch (...) {
        // The failure being reported is the one that matters.
        nx::logSwallowed("desfazer");
    }
}

// Runs the text with the table as its parameter and hands each row over.
template <class F>
void porLinha(TAbsTransaction &pTr, const QString &pSQL, const QString &pTabela, F pLinha)
{
    std::unique_ptr<TAbsQuery> q(pTr.GetNewAbsQuery());
    q->SQL().setText(pSQL);
    if (!pTabela.isNull())
        q->ParamByName(QStringLiteral("TABELA")).setValue(nx::fb::Value(pTabela));
    q->Open();
    for (; !q->Eof(); q->Next())
        pLinha(*q);
    q->Close();
}

} // namespace

// ---- TDBDef_Os

void TDBDef_Os::AddModelo(int pID, const QString &pDescricao, int pMontadoraID, const QString &pMontadoraDescricao)
{
    const TDBDef_OsMontadora *montadora = Montadora(pMontadoraID);
    if (!montadora) {
        auto nova = std::make_unique<TDBDef_OsMontadora>();
        nova->ID = pMontadoraID;
        nova->Descricao = pMontadoraDescricao;
        montadora = nova.get();
        Montadoras.push_back(std::move(nova));
        MontadorasIDStr << QString::number(pMontadoraID);
        MontadorasDescStr << pMontadoraDescricao;
    }
    auto modelo = std::make_unique<TDBDef_OsModelo>();
    modelo->ID = pID;
    modelo->Descricao = pDescricao;
    modelo->Montadora = montadora;
    ModelosIDStr << QString::number(pID);
    ModelosDescStr << pDescricao;
    Modelos.push_back(std::move(modelo));
}

const TDBDef_OsMontadora *TDBDef_Os::Montadora(int pID) const
{
    for (const auto &m : Montadoras)
        if (m->ID == pID)
            return m.get();
    return nullptr;
}

// ---- T_DBLoaderDef

T_DBLoaderDef::T_DBLoaderDef(QObject *AOwner) : QObject(AOwner), FConfigOS(std::make_shared<TDBDef_Os>())
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    if (u.singleton)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
    u.singleton = this;
}

T_DBLoaderDef::~T_DBLoaderDef()
{
    if (FThead) {
        FThead->requestInterruption();
        FThead->wait();
    }
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    if (u.singleton == this)
        u.singleton = nullptr;
}

void T_DBLoaderDef::INICIALIZAR()
{
    if (!Instancia())
        new T_DBLoaderDef(); // registers itself; FINALIZAR frees it
}

void T_DBLoaderDef::FINALIZAR() { delete Instancia(); }

T_DBLoaderDef *T_DBLoaderDef::Instancia()
{
    QMutexLocker lock(&unidade().secao);
    return unidade().singleton;
}

void T_DBLoaderDef::SetReportarErro(TReportarErro pReportar)
{
    QMutexLocker lock(&unidade().secao);
    unidade().reportar = std::move(pReportar);
}

bool T_DBLoaderDef::ReportarErroLigado()
{
    QMutexLocker lock(&unidade().secao);
    return bool(unidade().reportar);
}

void T_DBLoaderDef::Carregar()
{
    if (FThead)
        return;
    const TConexao conexao = TBaseDadosPadrao::BD()->UltimaConexao();
    auto *thread = new T_DBLoaderThead(this, conexao.IP, conexao.Alias, conexao.Senha, conexao.User, FPausa);
    FThead = thread;
    connect(thread, &QThread::finished, this, [this, thread] {
        thread->deleteLater();
        FThead = nullptr;
        emit Terminado();
    });
    thread->start();
}

const T_TabelaDefinicoes *T_DBLoaderDef::Pesquisar(const QString &pTableName, TAbsDataBase *pDB) const
{
    if (!pDB || pDB != TBaseDadosPadrao::BD())
        return nullptr;
    const QString nome = pTableName.toUpper();
    QMutexLocker lock(&FListaLock);
    for (const auto &def : FListaDef)
        if (def->TableName.trimmed().toUpper() == nome)
            return def.get();
    return nullptr;
}

void T_DBLoaderDef::AddNaLista(std::shared_ptr<const T_TabelaDefinicoes> pAbsTabelaDefinicoes)
{
    if (!pAbsTabelaDefinicoes)
        return;
    QMutexLocker lock(&FListaLock);
    FListaDef.push_back(std::move(pAbsTabelaDefinicoes));
}

int T_DBLoaderDef::Quantidade() const
{
    QMutexLocker lock(&FListaLock);
    return int(FListaDef.size());
}

void T_DBLoaderDef::SetConfigOS(std::shared_ptr<const TDBDef_Os> pConfigOS)
{
    if (pConfigOS)
        FConfigOS = std::move(pConfigOS);
}

// ---- T_DBLoaderThead

T_DBLoaderThead::T_DBLoaderThead(T_DBLoaderDef *pLoader, const QString &pIP, const QString &pPath,
                                 const QString &pSenha, const QString &pUsuario, int pPausa)
    : QThread(pLoader), FLoader(pLoader), FIP(pIP), FPath(pPath), FSenha(pSenha), FUsuario(pUsuario), FPausa(pPausa)
{
}

// Rests, waking up early when told to stop.
void T_DBLoaderThead::pausar(int pMilissegundos) const
{
    QElapsedTimer relogio;
    relogio.start();
    while (!isInterruptionRequested() && relogio.elapsed() < pMilissegundos)
        msleep(std::min<qint64>(10, pMilissegundos - relogio.elapsed()));
}

void T_DBLoaderThead::run()
{
    TAbsDataBase db;
    RegistroDaThread registro(db);
    std::unique_ptr<TAbsTransaction> tr;
    try {
        if (!db.Conectar(0, FIP, FPath, FUsuario, FSenha, QString(), QStringLiteral("N")))
            throw nx::Exception(QStringLiteral("Não foi possivel conectar"));
        tr = db.GetNewAbsTransaction();
        FTempOS = std::make_shared<TDBDef_Os>();
        tr->StartTransaction();
        carregar(db, *tr);
        tr->Commit();
    } catch (const std::exception &e) {
        desfazer(tr.get());
        reportar(e, QStringLiteral("T_DBLoaderThead"));
        pausar(10);
    } catch (...) {
        desfazer(tr.get());
        reportar(nx::Exception(QStringLiteral("Erro desconhecido ao carregar as definições")),
                 QStringLiteral("T_DBLoaderThead"));
        pausar(10);
    }
    db.Desconectar(true);
}

void T_DBLoaderThead::carregar(TAbsDataBase &pDb, TAbsTransaction &pTr)
{
    QStringList tabelas;
    porLinha(pTr, kSQLTabelas, QString(), [&](TAbsQuery &q) { tabelas << q.Fields(0).AsString().trimmed(); });
    for (const QString &tabela : tabelas) {
        if (isInterruptionRequested())
            break;
        carregarTabela(pDb, pTr, tabela);
        QMetaObject::invokeMethod(
            FLoader, [loader = FLoader, pronta = std::move(FAddNaLista)] { loader->AddNaLista(pronta); },
            Qt::QueuedConnection);
        pausar(FPausa);
    }
    carregarVeiculos(pTr);
    QMetaObject::invokeMethod(
        FLoader, [loader = FLoader, catalogo = std::move(FTempOS)] { loader->SetConfigOS(catalogo); },
        Qt::QueuedConnection);
    pausar(FPausa);
}

void T_DBLoaderThead::carregarTabela(TAbsDataBase &pDb, TAbsTransaction &pTr, const QString &pTabela)
{
    FAddNaLista = std::make_shared<T_TabelaDefinicoes>();
    T_TabelaDefinicoes &def = *FAddNaLista;
    def.TableName = pTabela;
    def.SQL_Insert = TPF_DataBase::GetSQLInsert(&pDb, pTabela);
    def.SQL_Update = TPF_DataBase::GetSQLUpdate(&pDb, pTabela, QStringLiteral("%s"));
    def.SQL_Delete = TPF_DataBase::GetSQLDelete(pTabela, QStringLiteral("%s"));
    def.Keys = TPF_DataBase::GetKeys(pTabela, &pTr);
    def.DSimNao = TPF_DataBase::GetDSimNao(pTabela, &pTr);
    porLinha(pTr, kSQLCasasDecimais, pTabela, [&](TAbsQuery &q) {
        TRecordPadrao casas;
        casas.DESCRICAO = q.FieldByName(QStringLiteral("nome")).AsString();
        casas.CODIGO = q.FieldByName(QStringLiteral("casas")).AsInteger();
        def.CasasDescimais << casas;
    });
    porLinha(pTr, TPF_DataBase::SQLCamposDecimais(), pTabela,
             [&](TAbsQuery &q) { def.DDecimal << q.FieldByName(QStringLiteral("Campo")).AsString().trimmed(); });
}

void T_DBLoaderThead::carregarVeiculos(TAbsTransaction &pTr)
{
    porLinha(pTr, kSQLVeiculos, QString(), [&](TAbsQuery &q) {
        if (isInterruptionRequested())
            return;
        FTempOS->AddModelo(q.FieldByName(QStringLiteral("ID")).AsInteger(),
                           q.FieldByName(QStringLiteral("MODELO")).AsString(),
                           q.FieldByName(QStringLiteral("FK_MONTADORA")).AsInteger(),
                           q.FieldByName(QStringLiteral("MONTADORA")).AsString());
    });
}
