#pragma once
// The configuration tree and loader of the calling thread. The main thread
// has one of each for the session; any other thread registers its own on
// its own connection and unregisters them when it ends. A thread that asks
// without having registered gets TExceptionRecursoNaoDisponivel, also sent
// to the crash reporter.

#include "config/SysCfg.h"
#include "config/SysCfgLoader.h"

#include <QString>

#include <functional>

namespace nx {
class Exception;
}

TSysCfg *GSysCfg();
TSysCfgLoader *GSysCfgLoader();

// Registers a tree and a loader on pDataBase (not owned; it must outlive
// the registration) under the key and loads the tree. True when the key is
// already registered or the load succeeded; false when a step failed
// (what was registered before the failure stays registered).
bool GSysCfgRegister(const QString &pKey, ISysCfgBanco *pDataBase);
bool GSysCfgRegisterTThread(qint64 pThreadId, ISysCfgBanco *pDataBase);
// Frees the key's tree and loader. True also for a key never registered.
bool GSysCfgUnRegister(const QString &pKey);
bool GSysCfgUnRegisterTThread(qint64 pThreadId);

class TSysCfgGlobals {
public:
    // Creates the main tree and the registries; the main loader is made on
    // first use over BancoPadrao().
    static void INICIALIZAR();
    // Frees the main tree and loader and everything still registered.
    static void FINALIZAR();

    // The id of the calling thread, as the registration functions take it:
    // the same key as the per-thread connections (nx::rtl::CurrentThreadId).
    static qint64 IdThreadAtual();

    // The default connection of the main thread: unless set, a bank over
    // the session's connection (TBaseDadosPadrao::Padrao()).
    static std::function<ISysCfgBanco *()> &BancoPadrao();
    // The crash reporter: (exception, code, text).
    static std::function<void(const nx::Exception &, int, const QString &)> &EnviarErro();
};
