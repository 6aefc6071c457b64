#include "shell/forms/SinaisEncerramento.h"

#include "platform/firebird/ClientLibrary.h"
#include "ui/ExcecaoAplicacao.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int GPar[2] = {-1, -1};
std::atomic<int> GSinal{0};

void aoSinal(int pSinal)
{
    // Only async-signal-safe calls here.
    const char byte = char(pSinal);
    [[maybe_unused]] const ssize_t n = ::write(GPar[0], &byte, 1);
}

} // namespace

void TSinaisEncerramento::Instalar()
{
    if (GPar[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, GPar) != 0)
        return;
    ::fcntl(GPar[0], F_SETFL, O_NONBLOCK);
    auto *notificador = new QSocketNotifier(GPar[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificador, &QSocketNotifier::activated, notificador, [] {
        char byte = 0;
        if (::read(GPar[1], &byte, 1) == 1 && GSinal.load() == 0)
            GSinal.store(int(byte));
        TExcecaoAplicacao::SetTerminando(true);
        QCoreApplication::exit(0);
    });
    // The database client puts handlers of its own in place at its first
    // attach; ours go in after them and stay (see ClientLibrary.h).
    nx::fb::initializeClientLibrary();
    struct sigaction acao = {};
    acao.sa_handler = aoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, nullptr);
    ::sigaction(SIGINT, &acao, nullptr);
}

int TSinaisEncerramento::SinalRecebido()
{
    return GSinal.load();
}
