#include "common/Notificador.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>

Q_LOGGING_CATEGORY(lcNotificador, "nolvex.notificador")

namespace {

std::atomic<INotificador *> GNotificador{nullptr};

} // namespace

INotificador *TNotificador::Instalar(INotificador *pNotificador)
{
    return GNotificador.exchange(pNotificador);
}

INotificador *TNotificador::Instalado()
{
    return GNotificador.load();
}

INotificador *TNotificador::NaThreadDaInterface()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    return GNotificador.load();
}

void TNotificador::Aviso(const QString &pTexto)
{
    if (INotificador *n = NaThreadDaInterface())
        return n->Aviso(pTexto);
    qCWarning(lcNotificador).noquote() << pTexto;
    throw TExceptionNotificacao(pTexto);
}

bool TNotificador::Confirmacao(const QString &pTexto, bool pPadraoSim)
{
    if (INotificador *n = NaThreadDaInterface())
        return n->Confirmacao(pTexto, pPadraoSim);
    qCWarning(lcNotificador).noquote() << pTexto;
    throw TExceptionNotificacao(pTexto);
}

void TNotificador::Log(const QString &pTitulo, const QString &pTexto)
{
    if (INotificador *n = NaThreadDaInterface())
        return n->Log(pTitulo, pTexto);
    qCInfo(lcNotificador).noquote() << pTitulo << ':' << pTexto;
}
