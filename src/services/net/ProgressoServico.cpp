#include "services/net/ProgressoServico.h"

#include "ui/dialogs/f_Progress.h"

#include <QCoreApplication>
#include <QThread>

namespace {

bool naThreadPrincipal()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

TProgressoServico::TProgressoServico() = default;

TProgressoServico::~TProgressoServico() = default;

void TProgressoServico::Exibir(const QString &pMensagem, bool pExibir)
{
    if (!pExibir || !naThreadPrincipal())
        return;
    if (!FProgress) {
        FProgress = std::make_unique<Tf_Progress>();
        FProgress->setProgressBarVisivel(false);
    }
    FProgress->setMensagem(pMensagem);
    FProgress->Show();
}

void TProgressoServico::Ocultar(bool pExibir)
{
    if (pExibir && naThreadPrincipal() && FProgress)
        FProgress->Hide();
}
