#include "shell/tarefas/EnviosPendentes.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct TEnviosPendentes::TEstado {
    std::mutex Trava;
    std::condition_variable Fim;
    int Ativos = 0;
};

TEnviosPendentes::TEnviosPendentes() : FEstado(std::make_shared<TEstado>()) {}

void TEnviosPendentes::Iniciar(std::function<void()> pTrabalho)
{
    {
        std::lock_guard l(FEstado->Trava);
        ++FEstado->Ativos;
    }
    std::thread([e = FEstado, trabalho = std::move(pTrabalho)] {
        try {
            trabalho();
        } catch (...) {
            nx::logSwallowed("TEnviosPendentes");
        }
        {
            std::lock_guard l(e->Trava);
            --e->Ativos;
        }
        e->Fim.notify_all();
    }).detach();
}

int TEnviosPendentes::Ativos() const
{
    TEstado &e = *FEstado;
    std::lock_guard l(e.Trava);
    return e.Ativos;
}

bool TEnviosPendentes::Aguardar(int pLimiteMs)
{
    TEstado &e = *FEstado;
    const QDeadlineTimer prazo(pLimiteMs);
    auto *app = QCoreApplication::instance();
    const bool principal = app && QThread::currentThread() == app->thread();
    std::unique_lock l(e.Trava);
    while (e.Ativos > 0 && !prazo.hasExpired()) {
        if (principal) {
            l.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            l.lock();
        } else {
            e.Fim.wait_for(l, std::chrono::milliseconds(50));
        }
    }
    return e.Ativos == 0;
}
