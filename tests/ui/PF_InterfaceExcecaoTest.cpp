// The exception handler: routing per class and family, the error log's
// entries and the crash-report rule.

#include "DialogosTeste.h"

#include "common/Exceptions.h"
#include "platform/db/DbTypes.h"
#include "platform/rtl/RtlErrors.h"
#include "ui/PF_Interface.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/ExceptionForm.h"

#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QRegularExpression>
#include <QThread>
#include <QtTest/QTest>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

class ExceptionHandlerTest : public teste::Sessao {
protected:
    void SetUp() override
    {
        teste::Sessao::SetUp();
        TExcecaoAplicacao::SetCrashReporter([this](const std::exception &E, const QString &) {
            relatorios.append(TExcecaoAplicacao::ClassName(E));
            threadRelatorio = QThread::currentThread();
        });
    }

    // Shows E through the handler, closing whatever dialog opens; returns
    // the title of that dialog (empty when none opened).
    QString Mostrar(const std::exception &E)
    {
        QString titulo;
        teste::NoProximoModal([&](QWidget *w) {
            titulo = w->windowTitle();
            if (auto *d2 = qobject_cast<Tf_ExceptionDashboard2 *>(w))
                titulo = d2->L.Lbl_Titulo->text();
            w->close();
        });
        TPF_Interface::ExceptionShow(nullptr, E);
        return titulo;
    }

    QStringList relatorios;
    QThread *threadRelatorio = nullptr;
};

TEST_F(ExceptionHandlerTest, EachClassIsShownLoggedAndReportedAsItsRuleSays)
{
    struct Caso {
        std::function<void()> lancar;
        QString titulo;
        bool registrado;
        bool relatado;
    };
    const QList<Caso> casos = {
        {[] { throw TExceptionValidacao(QStringLiteral("Informe o cliente!")); }, QStringLiteral("Validação"), false, false},
        {[] { throw TExceptionErroInterno(QStringLiteral("contador")); }, QStringLiteral("Erro Interno:"), true, true},
        {[] { throw TExceptionRecursoNaoDisponivel(QStringLiteral("tema")); }, QStringLiteral("Erro Interno:"), true, true},
        {[] { throw TExceptionPDVMsg(QStringLiteral("Pedido não encontrado!")); }, QStringLiteral("Erro não identificado:"), true, false},
        {[] { throw TExceptionTravaVendaSemEstoque(QStringLiteral("Produto sem Estoque")); }, QStringLiteral("Validação"), true, false},
        {[] { throw TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("Produto sem estoque!")); }, QStringLiteral("Validação"), true, false},
        {[] { throw std::runtime_error("falhou"); }, QStringLiteral("Erro não identificado:"), true, true},
    };
    for (const Caso &c : casos) {
        QFile::remove(nx::Paths::ErrorLogFile());
        relatorios.clear();
        try {
            c.lancar();
        } catch (const std::exception &e) {
            SCOPED_TRACE(TExcecaoAplicacao::ClassName(e).toStdString());
            EXPECT_EQ(Mostrar(e), c.titulo);
            EXPECT_EQ(!Log().isEmpty(), c.registrado);
            EXPECT_EQ(Log().contains(TExcecaoAplicacao::ClassName(e)), c.registrado);
            EXPECT_EQ(relatorios.size(), c.relatado ? 1 : 0);
        }
    }
}

TEST_F(ExceptionHandlerTest, LogEntryHasFiveWin1252LinesEndingInCrLf)
{
    TPF_Interface::ExceptionSave(nullptr, TExceptionErroInterno(QStringLiteral("Falha na gravação")));
    const QByteArray bytes = LogBytes();
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 6); // five lines and the empty rest after the last LF
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(linhas[i].endsWith('\r')) << i;
    EXPECT_EQ(linhas[0], QByteArray("Janela Indispon\xEDvel\r"));
    const QString data = QString::fromLatin1(linhas[1].chopped(1));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(
                    R"(^Data/Hora: \d\d/\d\d/\d{4}( \d\d:\d\d:\d\d)? - \d+\.\d+\.\d+\.\d+$)"))
                    .match(data)
                    .hasMatch())
        << data.toStdString();
    EXPECT_EQ(linhas[2], QByteArray("TExceptionErroInterno\r"));
    EXPECT_EQ(linhas[3], QByteArray("Falha na grava\xE7\xE3o\r"));
    EXPECT_EQ(linhas[4], QByteArray(60, '-') + '\r');
}

TEST_F(ExceptionHandlerTest, LogKeepsMessageLinesAndEntriesAppend)
{
    TPF_Interface::ExceptionSave(nullptr, nx::Exception(QStringLiteral("um\r\ndois\r\ntrês")));
    TPF_Interface::ExceptionSave(nullptr, nx::Exception(QStringLiteral("outra")));
    const QStringList linhas = Log().split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.size(), 7 + 5 + 1);
    EXPECT_EQ(linhas[3], QStringLiteral("um"));
    EXPECT_EQ(linhas[6], QString(60, u'-'));
    EXPECT_EQ(linhas[10], QStringLiteral("outra"));
}

TEST_F(ExceptionHandlerTest, CharacterOutsideTheCodePageBecomesQuestionMarkOnly)
{
    TPF_Interface::ExceptionSave(nullptr, nx::Exception(QStringLiteral("pedido 12 ✓ gravado às 10h")));
    EXPECT_TRUE(LogBytes().contains(QByteArray("pedido 12 ? gravado \xE0s 10h\r\n")));
}

TEST_F(ExceptionHandlerTest, AbortIsNeverLoggedAndLogFailureRaises)
{
    TPF_Interface::ExceptionSave(nullptr, nx::db::EAbort(QStringLiteral("abort")));
    EXPECT_TRUE(Log().isEmpty());

    nx::Paths::SetBaseFolder(pasta.filePath(QStringLiteral("nao/existe")));
    EXPECT_THROW(TPF_Interface::ExceptionSave(nullptr, nx::Exception(QStringLiteral("x"))), nx::rtl::EInOutError);
}

TEST_F(ExceptionHandlerTest, NoCrashReportWhileTerminatingOrForVersion2099ButLogStillWritten)
{
    TExcecaoAplicacao::SetTerminando(true);
    TPF_Interface::SendException(TExceptionErroInterno(QStringLiteral("a")));
    TExcecaoAplicacao::SetTerminando(false);
    TExcecaoAplicacao::SetFonteVersaoMaior([] { return 2099u; });
    Mostrar(TExceptionErroInterno(QStringLiteral("b")));
    EXPECT_TRUE(relatorios.isEmpty());
    EXPECT_TRUE(Log().contains(QStringLiteral("TExceptionErroInterno")));

    TExcecaoAplicacao::SetFonteVersaoMaior([] { return 3u; });
    TPF_Interface::SendException(TExceptionErroInterno(QStringLiteral("c")));
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("TExceptionErroInterno")});
}

TEST_F(ExceptionHandlerTest, ReporterFailureNeverReachesTheCaller)
{
    TExcecaoAplicacao::SetCrashReporter([](const std::exception &, const QString &) {
        throw std::runtime_error("sem rede");
    });
    EXPECT_NO_THROW(TPF_Interface::SendException(TExceptionErroInterno(QStringLiteral("a"))));
}

TEST_F(ExceptionHandlerTest, SecondExceptionWhileDialogIsOpenIsLoggedNotShown)
{
    int dialogos = 0;
    teste::NoProximoModal([&](QWidget *w) {
        ++dialogos;
        TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("segunda")));
        TPF_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("validação durante")));
        w->close();
    });
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("primeira")));
    EXPECT_EQ(dialogos, 1);
    const QString log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("primeira")));
    EXPECT_TRUE(log.contains(QStringLiteral("segunda")));
    EXPECT_FALSE(log.contains(QStringLiteral("durante")));
    EXPECT_EQ(relatorios.size(), 2);
    // The guard is released: the next exception is shown again.
    EXPECT_EQ(Mostrar(TExceptionErroInterno(QStringLiteral("terceira"))), QStringLiteral("Erro Interno:"));
}

TEST_F(ExceptionHandlerTest, Dashboard2FamilyShowsItsDialogAndLogsAllButValidation)
{
    Familia(TSysTheme_Dashboard2, false, false);
    EXPECT_EQ(Mostrar(TExceptionValidacao(QStringLiteral("v"))), QStringLiteral("Validação"));
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Mostrar(std::runtime_error("x")), QStringLiteral("Erro não identificado:"));
    EXPECT_TRUE(Log().contains(QStringLiteral("std::runtime_error")));
}

TEST_F(ExceptionHandlerTest, NewTouchFamilyLogsAllButValidation)
{
    Familia(TSysTheme_Padrao, false, true);
    ASSERT_TRUE(DadosGerais->SistemaTouchNew());
    Mostrar(TExceptionValidacao(QStringLiteral("v")));
    EXPECT_TRUE(Log().isEmpty());
    Mostrar(TExceptionErroInterno(QStringLiteral("i")));
    EXPECT_TRUE(Log().contains(QStringLiteral("TExceptionErroInterno")));
}

TEST_F(ExceptionHandlerTest, GuardedCallbackHandsItsExceptionToTheHandler)
{
    QString titulo;
    teste::NoProximoModal([&](QWidget *w) {
        titulo = w->windowTitle();
        w->close();
    });
    QTimer timer;
    timer.setSingleShot(true);
    bool chamado = false;
    QObject::connect(&timer, &QTimer::timeout, TExcecaoAplicacao::Protegido(&timer, [&] {
                         chamado = true;
                         throw TExceptionErroInterno(QStringLiteral("no timer"));
                     }));
    timer.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(chamado && !titulo.isEmpty(), 5000);
    EXPECT_EQ(titulo, QStringLiteral("Erro Interno:"));
    EXPECT_TRUE(Log().contains(QStringLiteral("no timer")));

    teste::NoProximoModal([](QWidget *w) { w->close(); });
    EXPECT_FALSE(TExcecaoAplicacao::Despachar(nullptr, []() -> bool { throw TExceptionValidacao(QStringLiteral("v")); }));
    EXPECT_TRUE(TExcecaoAplicacao::Despachar(nullptr, [] { return true; }));
}

TEST_F(ExceptionHandlerTest, WorkerReportsThroughTheMainThreadAndTouchesNoWidget)
{
    QString titulo;
    teste::NoProximoModal([&](QWidget *w) {
        titulo = w->windowTitle();
        w->close();
    });
    std::atomic<bool> pronto{false};
    QThread *workerThread = nullptr;
    std::thread worker([&] {
        workerThread = QThread::currentThread();
        try {
            throw TExceptionErroInterno(QStringLiteral("na thread"));
        } catch (const std::exception &e) {
            TPF_Interface::SendException(e, QStringLiteral("Trd"));
            TPF_Interface::ExceptionSave(nullptr, e);
            TExcecaoAplicacao::MostrarNaThreadPrincipal(e);
        }
        pronto = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(pronto.load() && !titulo.isEmpty(), 5000);
    worker.join();
    EXPECT_EQ(threadRelatorio, QCoreApplication::instance()->thread());
    EXPECT_EQ(titulo, QStringLiteral("Erro Interno:"));
    // The worker's own entry names no window; the main thread's does too
    // here, as no form is active.
    EXPECT_EQ(Log().count(QStringLiteral("na thread")), 2);
}

} // namespace
