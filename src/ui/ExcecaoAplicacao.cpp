#include "ui/ExcecaoAplicacao.h"

#include "platform/rtl/RtlErrors.h"
#include "ui/PF_Interface.h"
#include "util/PF_Versao.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <cxxabi.h>
#include <typeinfo>

namespace {
QMutex g_lock;
TExcecaoAplicacao::TCrashReporter g_reporter;
std::function<quint32()> g_fonteVersao;
std::atomic<bool> g_terminando{false};

QString NomeDoTipo(const std::type_info &tipo)
{
    int status = 0;
    char *nome = abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &status);
    const QString texto = QString::fromLatin1(status == 0 && nome ? nome : tipo.name());
    std::free(nome);
    return texto;
}
} // namespace

QString TExcecaoAplicacao::ClassName(const std::exception &E)
{
    if (const auto *nx = dynamic_cast<const nx::Exception *>(&E))
        return QString::fromLatin1(nx->className());
    return NomeDoTipo(typeid(E));
}

QString TExcecaoAplicacao::Mensagem(const std::exception &E)
{
    if (const auto *nx = dynamic_cast<const nx::Exception *>(&E))
        return nx->message();
    return QString::fromUtf8(E.what());
}

void TExcecaoAplicacao::SetCrashReporter(TCrashReporter pReporter)
{
    QMutexLocker lock(&g_lock);
    g_reporter = std::move(pReporter);
}

bool TExcecaoAplicacao::CrashReporterLigado()
{
    QMutexLocker lock(&g_lock);
    return bool(g_reporter);
}

void TExcecaoAplicacao::EnviarRelatorio(const std::exception &E, const QString &pClassName)
{
    TCrashReporter reporter;
    {
        QMutexLocker lock(&g_lock);
        reporter = g_reporter;
    }
    if (reporter)
        reporter(E, pClassName);
}

void TExcecaoAplicacao::SetFonteVersaoMaior(std::function<quint32()> pFonte)
{
    QMutexLocker lock(&g_lock);
    g_fonteVersao = std::move(pFonte);
}

quint32 TExcecaoAplicacao::VersaoMaior()
{
    std::function<quint32()> fonte;
    {
        QMutexLocker lock(&g_lock);
        fonte = g_fonteVersao;
    }
    return fonte ? fonte() : TPF_Versao::GetCurrentVersion().MajorVersion;
}

void TExcecaoAplicacao::SetTerminando(bool pTerminando)
{
    g_terminando = pTerminando;
}

bool TExcecaoAplicacao::Terminando()
{
    return g_terminando || QCoreApplication::closingDown();
}

bool TExcecaoAplicacao::Despachar(QObject *pReceptor, const std::function<bool()> &pDespachar)
{
    try {
        return pDespachar();
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionShow(pReceptor, e);
    } catch (...) {
        TPF_Interface::ExceptionShow(pReceptor, nx::rtl::EExcecaoExterna(QStringLiteral("Exceção desconhecida"), "Unknown"));
    }
    return false;
}

std::shared_ptr<nx::Exception> TExcecaoAplicacao::Copiar(const std::exception &E)
{
    if (const auto *nx = dynamic_cast<const nx::Exception *>(&E))
        return std::shared_ptr<nx::Exception>(nx->clone());
    return std::make_shared<nx::rtl::EExcecaoExterna>(Mensagem(E), ClassName(E).toLatin1());
}

void TExcecaoAplicacao::MostrarNaThreadPrincipal(const std::exception &E)
{
    auto copia = Copiar(E);
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [copia] { TPF_Interface::ExceptionShow(nullptr, *copia); }, Qt::QueuedConnection);
}

TAplicacaoNolvex::TAplicacaoNolvex(int &argc, char **argv) : QApplication(argc, argv)
{
    connect(this, &QCoreApplication::aboutToQuit, this, [] { TExcecaoAplicacao::SetTerminando(true); });
}

bool TAplicacaoNolvex::notify(QObject *receiver, QEvent *event)
{
    return TExcecaoAplicacao::Despachar(receiver, [&] { return QApplication::notify(receiver, event); });
}
