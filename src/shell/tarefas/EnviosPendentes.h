#pragma once
// Fire-and-forget work on threads of their own (posts to the maker's
// services), counted so that the end of the program and the tests can wait
// for what is still running, within a limit.

#include <functional>
#include <memory>

class TEnviosPendentes {
public:
    TEnviosPendentes();
    TEnviosPendentes(const TEnviosPendentes &) = delete;
    TEnviosPendentes &operator=(const TEnviosPendentes &) = delete;

    // Runs pTrabalho on a new thread; its exceptions end it silently.
    void Iniciar(std::function<void()> pTrabalho);
    // Waits until nothing runs, at most pLimiteMs; in the main thread the
    // queued calls of the workers keep running meanwhile. True when all
    // ended.
    bool Aguardar(int pLimiteMs);
    int Ativos() const;

private:
    struct TEstado;
    // Shared with the threads, which may end after the object.
    std::shared_ptr<TEstado> FEstado;
};
