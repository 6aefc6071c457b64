#include "data/BaseDadosPadrao.h"

#include "common/Exceptions.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Thread.h"
#include "platform/settings/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QThread>


namespace {

struct Unidade {
    QMutex secao;
    TBaseDadosPadrao *singleton = nullptr;
    QHash<QString, TAbsDataBase *> registro;
    TBaseDadosPadrao::TGetEspecificoID especificoID;
    TBaseDadosPadrao::TReportarErro reportarErro;
};

Unidade &unidade()
{
    static Unidade u;
    return u;
}

} // namespace

TBaseDadosPadrao::TBaseDadosPadrao(QObject *AOwner) : TAbsDataBase(AOwner) {}

TBaseDadosPadrao::~TBaseDadosPadrao()
{
    if (FLogGerar) {
        FLogGerar = false;
        try {
            salvarLog();
        } catch (...) {
        }
    }
    Unidade &u = unidade();
    if (u.singleton == this)
        u.singleton = nullptr;
}

void TBaseDadosPadrao::INICIALIZAR()
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    u.singleton = nullptr;
    u.especificoID = nullptr;
    u.registro.clear();
}

void TBaseDadosPadrao::FINALIZAR()
{
    Unidade &u = unidade();
    TBaseDadosPadrao *singleton = nullptr;
    {
        QMutexLocker lock(&u.secao);
        u.registro.clear();
        singleton = u.singleton;
        u.singleton = nullptr;
    }
    delete singleton;
}

qint64 TBaseDadosPadrao::CurrentThreadID()
{
    return nx::rtl::CurrentThreadId();
}

TBaseDadosPadrao *TBaseDadosPadrao::Padrao()
{
    Unidade &u = unidade();
    if (!u.singleton)
        u.singleton = new TBaseDadosPadrao(QCoreApplication::instance());
    return u.singleton;
}

TAbsDataBase *TBaseDadosPadrao::BD()
{
    if (IsMainThread())
        return Padrao();
    Unidade &u = unidade();
    QString chave;
    {
        QMutexLocker lock(&u.secao);
        chave = u.especificoID ? u.especificoID() : QString::number(CurrentThreadID());
        if (TAbsDataBase *db = u.registro.value(chave))
            return db;
    }
    const TExceptionRecursoNaoDisponivel erro(
        QStringLiteral("TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!"));
    TReportarErro reportar;
    {
        QMutexLocker lock(&u.secao);
        reportar = u.reportarErro;
    }
    if (reportar) {
        try {
            reportar(erro, 9999, QStringLiteral("TBaseDadosPadrao em TThread"));
        } catch (...) {
            nx::logSwallowed("TBaseDadosPadrao::BD");
        }
    }
    throw erro;
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(qint64 pThreadID, TAbsDataBase *pDb)
{
    return RegisterTThread(QString::number(pThreadID), pDb);
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb)
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    TAbsDataBase *atual = u.registro.value(pThreadID);
    if (atual == pDb)
        return pDb;
    if (atual) {
        u.registro.remove(pThreadID);
        delete atual;
    }
    u.registro.insert(pThreadID, pDb);
    return pDb;
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(qint64 pThreadID)
{
    return UnRegisterTThread(QString::number(pThreadID));
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(const QString &pThreadID)
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    return u.registro.take(pThreadID);
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(qint64 pThreadID)
{
    return GetRegisterTThread(QString::number(pThreadID));
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(const QString &pThreadID)
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    return u.registro.value(pThreadID);
}

void TBaseDadosPadrao::AddonGetEspecificoID(TGetEspecificoID pEventSession)
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    u.especificoID = std::move(pEventSession);
}

void TBaseDadosPadrao::SetReportarErro(TReportarErro pReportar)
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    u.reportarErro = std::move(pReportar);
}

bool TBaseDadosPadrao::ReportarErroLigado()
{
    Unidade &u = unidade();
    QMutexLocker lock(&u.secao);
    return bool(u.reportarErro);
}

// ---------------------------------------------------------------- SQL log

void TBaseDadosPadrao::setLogGerar(bool pValue)
{
    if (pValue == FLogGerar)
        return;
    FLogGerar = pValue;
    if (!pValue) {
        try {
            salvarLog();
        } catch (...) {
            nx::logSwallowed("TBaseDadosPadrao::setLogGerar");
        }
    }
}

void TBaseDadosPadrao::RastrearSQL(const QObject *pObjeto, const QString &pMensagem)
{
    if (!FLogGerar)
        return;
    const QString quando = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QString quem = QLatin1String(pObjeto ? pObjeto->metaObject()->className() : "?") + QLatin1Char('.')
        + (pObjeto ? pObjeto->objectName() : QString());
    QMutexLocker lock(&unidade().secao);
    FStr << QStringLiteral("Data Hora: ") + quando << quem + QStringLiteral(": ") + pMensagem << QString();
}

QStringList TBaseDadosPadrao::LinhasLog() const
{
    QMutexLocker lock(&unidade().secao);
    return FStr;
}

void TBaseDadosPadrao::salvarLog() const
{
    const QString pasta = nx::Paths::LogsFolder();
    if (!QDir().mkpath(pasta))
        return;
    const QString nome = pasta + QStringLiteral("SQLNolvex_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm")) + QStringLiteral(".log");
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    const QStringList linhas = LinhasLog();
    for (const QString &linha : linhas) {
        f.write(linha.toUtf8());
        f.write("\n");
    }
}
