#include "util/PF_Threads.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtDebug>

namespace {

void executarContido(const TAbsRunnable &pRun)
{
    try {
        pRun();
    } catch (const nx::Exception &e) {
        qWarning("Tarefa em segundo plano: %s", qUtf8Printable(e.message()));
    } catch (const std::exception &e) {
        qWarning("Tarefa em segundo plano: %s", e.what());
    } catch (...) {
        qWarning("Tarefa em segundo plano: exceção desconhecida");
    }
}

void iniciar(TAbsRunnable pRun, int pDelay, bool pInterface)
{
    if (!pRun)
        return;
    QThreadPool::globalInstance()->start([run = std::move(pRun), pDelay, pInterface] {
        if (pDelay > 0)
            QThread::msleep(ulong(pDelay));
        if (!pInterface) {
            executarContido(run);
            return;
        }
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [run] { executarContido(run); }, Qt::QueuedConnection);
    });
}

} // namespace

void TPF_Threads::Run(TAbsRunnable pRun)
{
    iniciar(std::move(pRun), 0, false);
}

void TPF_Threads::RunfterDelay(TAbsRunnable pRun, int pDelayMiliseconds)
{
    iniciar(std::move(pRun), pDelayMiliseconds, false);
}

void TPF_Threads::RunAfterDelayInUIThread(TAbsRunnable pRun, int pDelayMiliseconds)
{
    iniciar(std::move(pRun), pDelayMiliseconds, true);
}
