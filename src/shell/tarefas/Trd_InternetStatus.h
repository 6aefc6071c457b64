#pragma once
// Whether the internet is reachable: one process-wide flag that any thread
// reads (GetGInternetStatus), true until the watcher finds otherwise, and
// the watcher thread that refreshes it: every 10 s while online, every 2 s
// while offline. A probe is an HTTP GET of [SERVICOS] INTERNET_TESTE_URL;
// any answer, whatever its status, counts as online. When it gets none, a
// TCP connect to [SERVICOS] INTERNET_TESTE_TCP (host:port) decides (an ICMP
// echo needs privileges here). With neither set the flag is left as it is.

#include "common/TipoComum.h"
#include "shell/SysController.h"
#include "shell/tarefas/TrdBase.h"

#include <QString>

#include <optional>

bool GetGInternetStatus();
// Stores the flag; the registered handlers are then called in the main
// thread (queued) with the flag as it is when they run.
void SetGInternetStatus(bool pOnline);

// The start-up task of the watcher ("LoginBefore", highest priority) and
// the owner of the process-wide state.
class T_SysControlledInicializationInternetStatus : public T_SysControlled {
public:
    // The flag (true) and an empty handler registry.
    static void INICIALIZAR();
    // Starts a watcher.
    void Execute() override;
    QString ClassName() const override { return QStringLiteral("T_SysControlledInicializationInternetStatus"); }
    static void RegistrarHandler(const QString &pChave, TOnChangeInternet pHandler);
    static void RemoverHandler(const QString &pChave);

protected:
    void AfterConstruction() override;
};

class TTrd_InternetStatus : public TTrd_Base {
    Q_OBJECT
public:
    // Reports online at once, as a new watcher does.
    TTrd_InternetStatus();

    // Time limits and intervals, in milliseconds.
    int FTempoProbe = 3000;
    int FTempoConexao = 1000;
    int FIntervaloOnline = 10000;
    int FIntervaloOffline = 2000;

    // One probe with its fallback; the flag it found, or nothing when no
    // probe is configured.
    std::optional<bool> Testar();

protected:
    void Executar() override;

private:
    bool conectaTcp(const QString &pDestino);
};
