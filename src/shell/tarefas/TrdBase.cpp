#include "shell/tarefas/TrdBase.h"

#include "config/SysCfgBancoAbs.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Exception.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <chrono>

namespace {

std::mutex g_travaLista;
std::vector<std::unique_ptr<TTrd_Base>> &lista()
{
    static std::vector<std::unique_ptr<TTrd_Base>> l;
    return l;
}

// Frees the threads that ended (the list's lock is held).
void liberarTerminadas()
{
    auto &l = lista();
    l.erase(std::remove_if(l.begin(), l.end(), [](const std::unique_ptr<TTrd_Base> &t) { return t->isFinished(); }),
            l.end());
}

bool naThreadPrincipal()
{
    auto *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

// ---------------------------------------------------------------- thread

TTrd_Base::TTrd_Base(const TConexao &pConexao) : FConexao(pConexao) {}

TTrd_Base::~TTrd_Base()
{
    if (isRunning()) {
        Terminar();
        wait();
    }
}

TConexao TTrd_Base::ConexaoPrincipal()
{
    return TBaseDadosPadrao::BD()->UltimaConexao();
}

void TTrd_Base::run()
{
    try {
        Executar();
    } catch (const std::exception &e) {
        Reportar(e);
    }
    try {
        if (FDB)
            FDB->Desconectar(true);
        FDB.reset();
    } catch (...) {
        nx::logSwallowed("TTrd_Base::run");
    }
}

void TTrd_Base::Terminar()
{
    FTerminar = true;
    requestInterruption();
    Acordar();
}

void TTrd_Base::Acordar()
{
    {
        std::lock_guard trava(FTrava);
        FAcordado = true;
    }
    FSinal.notify_all();
}

bool TTrd_Base::Esperar(qint64 pMs)
{
    const QDeadlineTimer prazo(pMs);
    std::unique_lock trava(FTrava);
    while (!Terminated()) {
        const qint64 resta = prazo.remainingTime();
        if (resta <= 0)
            return true;
        FSinal.wait_for(trava, std::chrono::milliseconds(std::min<qint64>(resta, 500)), [this] { return FAcordado; });
        if (FAcordado && Terminated())
            break;
        FAcordado = false;
    }
    return false;
}

bool TTrd_Base::AguardarSinal()
{
    std::unique_lock trava(FTrava);
    while (!FAcordado && !Terminated())
        FSinal.wait_for(trava, std::chrono::milliseconds(500));
    FAcordado = false;
    return !Terminated();
}

bool TTrd_Base::Sincronizar(const std::function<void()> &pTrabalho)
{
    if (naThreadPrincipal()) {
        pTrabalho();
        return true;
    }
    struct TEstado {
        std::mutex Trava;
        std::condition_variable Fim;
        bool Rodando = false, Feito = false, Abandonado = false;
        std::exception_ptr Erro;
    };
    auto estado = std::make_shared<TEstado>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [estado, pTrabalho] {
            {
                std::lock_guard trava(estado->Trava);
                if (estado->Abandonado)
                    return;
                estado->Rodando = true;
            }
            try {
                pTrabalho();
            } catch (...) {
                estado->Erro = std::current_exception();
            }
            {
                std::lock_guard trava(estado->Trava);
                estado->Feito = true;
            }
            estado->Fim.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock trava(estado->Trava);
    while (!estado->Feito) {
        if (Terminated() && !estado->Rodando) {
            estado->Abandonado = true;
            return false;
        }
        estado->Fim.wait_for(trava, std::chrono::milliseconds(100));
    }
    if (estado->Erro)
        std::rethrow_exception(estado->Erro);
    return true;
}

void TTrd_Base::Reportar(const std::exception &E, bool pLogar)
{
    if (TExcecaoAplicacao::Terminando() || Terminated())
        return;
    const std::shared_ptr<nx::Exception> copia = TExcecaoAplicacao::Copiar(E);
    const QString classe = ClassName();
    try {
        Sincronizar([copia, classe, pLogar] {
            if (pLogar)
                TPF_Interface::ExceptionSave(nullptr, *copia);
            TPF_Interface::SendException(*copia, classe);
        });
    } catch (...) {
        nx::logSwallowed("TTrd_Base::Reportar");
    }
}

// ---------------------------------------------------------------- session

TTrd_Base::TSessao::TSessao(TTrd_Base &pThread, bool pConfiguracao, TFim pFim) : FThread(pThread), FFim(pFim)
{
    if (!FThread.FDB)
        FThread.FDB = std::make_unique<TAbsDataBase>(nullptr);
    TAbsDataBase &db = *FThread.FDB;
    if (!db.Connected() || !db.TestConnected())
        db.Conectar(FThread.FConexao);
    const qint64 id = TBaseDadosPadrao::CurrentThreadID();
    TBaseDadosPadrao::RegisterTThread(id, &db);
    if (pConfiguracao) {
        FBanco = std::make_unique<TSysCfgBancoAbs>(db);
        if (!GSysCfgRegisterTThread(id, FBanco.get())) {
            GSysCfgUnRegisterTThread(id);
            TBaseDadosPadrao::UnRegisterTThread(id);
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("Configuração não carregada em %1").arg(FThread.ClassName()));
        }
    }
}

TTrd_Base::TSessao::~TSessao()
{
    try {
        const qint64 id = TBaseDadosPadrao::CurrentThreadID();
        if (FBanco)
            GSysCfgUnRegisterTThread(id);
        FBanco.reset();
        TBaseDadosPadrao::UnRegisterTThread(id);
        if (FFim != FimMantemConexao)
            FThread.FDB->Desconectar(FFim == FimForcado);
    } catch (...) {
        nx::logSwallowed("TTrd_Base::TSessao");
    }
}

// ---------------------------------------------------------------- registry

TTrd_Base *TTarefasSegundoPlano::Iniciar(std::unique_ptr<TTrd_Base> pThread)
{
    TTrd_Base *t = pThread.get();
    {
        std::lock_guard trava(g_travaLista);
        liberarTerminadas();
        lista().push_back(std::move(pThread));
    }
    t->start();
    return t;
}

int TTarefasSegundoPlano::PararTodas(int pLimiteMs)
{
    std::vector<std::unique_ptr<TTrd_Base>> paradas;
    {
        std::lock_guard trava(g_travaLista);
        paradas.swap(lista());
    }
    for (auto &t : paradas)
        t->Terminar();
    const QDeadlineTimer prazo(pLimiteMs);
    int restantes = 0;
    for (auto &t : paradas) {
        // A thread waiting for the main thread is released by its own wait.
        while (!t->wait(QDeadlineTimer(std::min<qint64>(50, std::max<qint64>(prazo.remainingTime(), 0))))) {
            if (prazo.hasExpired())
                break;
            QCoreApplication::sendPostedEvents();
        }
        if (t->isRunning()) {
            ++restantes;
            (void)t.release(); // still running: left to the end of the process
        }
    }
    return restantes;
}

int TTarefasSegundoPlano::Ativas()
{
    std::lock_guard trava(g_travaLista);
    return int(std::count_if(lista().begin(), lista().end(), [](const auto &t) { return t->isRunning(); }));
}

std::vector<TTrd_Base *> TTarefasSegundoPlano::Lista()
{
    std::lock_guard trava(g_travaLista);
    std::vector<TTrd_Base *> r;
    for (const auto &t : lista())
        r.push_back(t.get());
    return r;
}
