// The application exception handler, the error log and the hand-over to the
// crash reporter.

#include "ui/PF_Interface.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "platform/db/DbTypes.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlErrors.h"
#include "platform/rtl/Win1252.h"
#include "platform/settings/Paths.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_MensagemTouch.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/ExceptionForm.h"
#include "ui/dialogs/FamiliaVisual.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QMetaObject>
#include <QThread>
#include <QWidget>

namespace {

bool g_mostrando = false;

bool EhValidacao(const std::exception &E)
{
    return dynamic_cast<const TExceptionValidacao *>(&E) != nullptr;
}

bool NaThreadPrincipal()
{
    auto *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The first IPv4 address of the host name, "0.0.0.0" when it has none.
QString IPDaMaquina()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return QStringLiteral("0.0.0.0");
}

// The caption of the active window, upper-cased. Outside the main thread no
// widget is read.
QString JanelaAtiva()
{
    if (NaThreadPrincipal())
        if (QWidget *w = QApplication::activeWindow(); w && !w->windowTitle().isEmpty())
            return w->windowTitle().toUpper();
    return QStringLiteral("Janela Indisponível");
}

// The log is a WIN1252 file; a character the code page cannot hold is
// written as '?' so that the rest of the entry stays intact.
QByteArray ParaWin1252(const QString &texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (char32_t c : texto.toUcs4()) {
        const int b = nx::rtl::Win1252::byteFor(c);
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

QString CaminhoLog()
{
    return ArquivoLog.isEmpty() ? nx::Paths::ErrorLogFile() : ArquivoLog;
}

void Mostrar(QObject *Sender, const std::exception &E)
{
    if (TFamiliaVisual::Dashboard2() && !TFamiliaVisual::SistemaTouchNew()) {
        TPF_MensagemDashboard2::ExceptionShow(Sender, E);
    } else if (TFamiliaVisual::SistemaTouchNew()) {
        TPF_MensagemTouch::ExceptionShowNew(Sender, E);
    } else {
        {
            T_ExceptionForm form;
            form.SetException(E);
        }
        if (!EhValidacao(E))
            TPF_Interface::ExceptionSave(Sender, E);
    }
}

} // namespace

void TPF_Interface::ExceptionShow(QObject *Sender, const std::exception &E)
{
    if (g_mostrando) {
        // The dialog of an earlier exception is still open: this one is not
        // shown, but it is reported and logged rather than lost.
        SendException(E);
        if (!EhValidacao(E))
            ExceptionSave(Sender, E);
        return;
    }
    g_mostrando = true;
    struct Liberar {
        ~Liberar() { g_mostrando = false; }
    } liberar;
    SendException(E);
    Mostrar(Sender, E);
}

void TPF_Interface::ExceptionSave(QObject *, const std::exception &E)
{
    if (dynamic_cast<const nx::db::EAbort *>(&E))
        return;
    const QDateTime agora = QDateTime::currentDateTime();
    const QDateTime semMs(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    const QString crlf = QStringLiteral("\r\n");
    const QString entrada = JanelaAtiva() + crlf                                                      //
                            + QStringLiteral("Data/Hora: ") + nx::rtl::FormatDateTime(QStringLiteral("c"), semMs) +
                            QStringLiteral(" - ") + IPDaMaquina() + crlf                               //
                            + TExcecaoAplicacao::ClassName(E) + crlf                                   //
                            + TExcecaoAplicacao::Mensagem(E) + crlf                                    //
                            + QString(60, u'-') + crlf;
    QFile arquivo(CaminhoLog());
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível abrir o log de erros \"%1\": %2")
                              .arg(arquivo.fileName(), arquivo.errorString()));
    const QByteArray bytes = ParaWin1252(entrada);
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível gravar o log de erros \"%1\": %2")
                              .arg(arquivo.fileName(), arquivo.errorString()));
}

void TPF_Interface::SendException(const std::exception &E, const QString &pClassName)
{
    const auto pedido = [&E, &pClassName] {
        try {
            if (TExcecaoAplicacao::Terminando() || TExcecaoAplicacao::VersaoMaior() == 2099)
                return;
            if (EhValidacao(E) || dynamic_cast<const TExceptionPDVMsg *>(&E) ||
                dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E))
                return;
            TExcecaoAplicacao::EnviarRelatorio(E, pClassName);
        } catch (const std::exception &) {
            // Errors of the crash reporter never reach the user.
        }
    };
    if (NaThreadPrincipal())
        pedido();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), pedido, Qt::BlockingQueuedConnection);
}
