#pragma once
// Work in a background task of the process-wide pool, optionally after a
// delay, optionally handed back to the user-interface thread. The caller
// returns at once. Work run off the user-interface thread must not touch
// controls; exceptions of the work stay inside its task (they are logged).

#include <functional>

using TAbsRunnable = std::function<void()>;

class TPF_Threads {
public:
    TPF_Threads() = delete;

    static void Run(TAbsRunnable pRun);
    static void RunfterDelay(TAbsRunnable pRun, int pDelayMiliseconds);
    // After the delay the work is queued to the user-interface thread (the
    // task does not wait for it); queued calls run in their order.
    static void RunAfterDelayInUIThread(TAbsRunnable pRun, int pDelayMiliseconds);
};
