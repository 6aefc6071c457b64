#pragma once
// The base of the program's background threads. A thread keeps a copy of
// the main connection's parameters taken when it is made (in the main
// thread); inside its loop it opens a connection of its own and, for as long
// as that is open, registers it and a configuration tree over it for its
// thread id (TTrd_Base::TSessao), so that BD() and GSysCfg() answer there
// too. It never touches a widget: work for the main thread goes through
// Sincronizar, errors through Reportar.
//
// Threads are started and owned by TTarefasSegundoPlano. Every wait of a
// thread is interruptible, so that PararTodas (when the main window closes
// or the user logs off) ends them within a bounded time.

#include "data/AbsDataBase.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TSysCfgBancoAbs;

class TTrd_Base : public QThread {
    Q_OBJECT
public:
    explicit TTrd_Base(const TConexao &pConexao = {});
    ~TTrd_Base() override;

    // Asks the loop to end and wakes every wait.
    void Terminar();
    bool Terminated() const { return FTerminar || isInterruptionRequested(); }

    // The class name given to the crash reporter.
    QString ClassName() const { return QString::fromLatin1(metaObject()->className()); }

    // The main connection's last parameters, read in the calling (main)
    // thread.
    static TConexao ConexaoPrincipal();

protected:
    // The thread's work; returns when the thread should end.
    virtual void Executar() = 0;

    // Sleeps pMs in steps of at most 500 ms; false when the thread was
    // asked to terminate (at once or meanwhile).
    bool Esperar(qint64 pMs);
    // Wakes a thread sleeping in Esperar or AguardarSinal (without asking it
    // to end).
    void Acordar();
    // Waits until Acordar; false when asked to terminate.
    bool AguardarSinal();

    // Runs pTrabalho in the main thread and waits for it. When the thread is
    // asked to terminate meanwhile it stops waiting and the work, not yet
    // run, is dropped (false). An exception of the work comes back here.
    bool Sincronizar(const std::function<void()> &pTrabalho);
    // Sends the exception to the crash reporter with the thread's class
    // name (in the main thread); pLogar writes the error log too. Nothing is
    // reported once the program is ending.
    void Reportar(const std::exception &E, bool pLogar = false);

    // The connection of one pass: connected with the copied parameters and
    // registered, with a configuration tree over it, for the thread; both
    // are unregistered and the connection closed when it goes.
    class TSessao {
    public:
        // pConfiguracao: also register a configuration tree (loaded from
        // the database).
        enum TFim { FimForcado, FimNormal, FimMantemConexao };
        TSessao(TTrd_Base &pThread, bool pConfiguracao = false, TFim pFim = FimForcado);
        ~TSessao();
        TSessao(const TSessao &) = delete;
        TSessao &operator=(const TSessao &) = delete;
        TAbsDataBase &DB() { return *FThread.FDB; }

    private:
        TTrd_Base &FThread;
        std::unique_ptr<TSysCfgBancoAbs> FBanco;
        TFim FFim;
    };

    TConexao FConexao;
    // Created in the thread on first use; lives as long as the thread.
    std::unique_ptr<TAbsDataBase> FDB;

private:
    void run() final;

    std::mutex FTrava;
    std::condition_variable FSinal;
    bool FAcordado = false;
    std::atomic<bool> FTerminar{false};
};

// The running background threads of the session.
class TTarefasSegundoPlano {
public:
    TTarefasSegundoPlano() = delete;

    // Takes the thread and starts it. Threads that ended are freed here.
    static TTrd_Base *Iniciar(std::unique_ptr<TTrd_Base> pThread);
    // Asks every thread to end and waits for them, at most pLimiteMs in
    // all; frees those that ended. Returns how many are still running
    // (they are left to the end of the process).
    static int PararTodas(int pLimiteMs = 5000);
    // Threads still running, for tests and the status of the program.
    static int Ativas();
    // The first running thread of class T (nullptr when none).
    template <class T>
    static T *Procurar()
    {
        for (TTrd_Base *t : Lista())
            if (auto *r = qobject_cast<T *>(t); r && r->isRunning())
                return r;
        return nullptr;
    }

private:
    static std::vector<TTrd_Base *> Lista();
};
