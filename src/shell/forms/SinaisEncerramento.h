#pragma once
// SIGTERM and SIGINT end the program as closing its windows would: the
// signal handler only writes to a pipe; in the event loop a notifier reads
// it, marks the program as ending and makes every event loop return (a
// modal dialog counts as cancelled), so the start-up sequence closes the
// connections and ends normally. Nothing is written half-way: work running
// in the main thread finishes before the loop sees the signal. The database
// client's own handlers for these signals are set aside: they would shut
// its engine down in another thread while the main thread still closes the
// connections.

class TSinaisEncerramento {
public:
    TSinaisEncerramento() = delete;

    // Installs the handlers and the notifier (once; needs the application
    // object).
    static void Instalar();
    // The signal that asked the program to end, 0 when none did.
    static int SinalRecebido();
};
