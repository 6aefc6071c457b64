#include "common/Notificador.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <thread>

namespace {

class NotificadorFalso : public INotificador {
public:
    void Aviso(const QString &pTexto) override { chamadas << QStringLiteral("aviso:") + pTexto; }
    bool Confirmacao(const QString &pTexto, bool pPadraoSim) override
    {
        chamadas << QStringLiteral("confirmacao:%1:%2").arg(pTexto).arg(pPadraoSim);
        return resposta;
    }
    void Log(const QString &pTitulo, const QString &pTexto) override
    {
        chamadas << QStringLiteral("log:%1:%2").arg(pTitulo, pTexto);
    }

    QStringList chamadas;
    bool resposta = false;
};

// Captures the messages Qt logs while alive.
class LogCapturado {
public:
    LogCapturado() { FAnterior = qInstallMessageHandler(&LogCapturado::Guardar); }
    ~LogCapturado() { qInstallMessageHandler(FAnterior); }
    static QStringList &Linhas()
    {
        static QStringList linhas;
        return linhas;
    }

private:
    static void Guardar(QtMsgType, const QMessageLogContext &, const QString &pMensagem) { Linhas() << pMensagem; }
    QtMessageHandler FAnterior;
};

class NotificadorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FAnterior = TNotificador::Instalar(nullptr);
        LogCapturado::Linhas().clear();
    }
    void TearDown() override { TNotificador::Instalar(FAnterior); }

    INotificador *FAnterior = nullptr;
};

TEST_F(NotificadorTest, InstalledNotifierAnswersOnTheGuiThread)
{
    NotificadorFalso falso;
    EXPECT_EQ(TNotificador::Instalar(&falso), nullptr);
    EXPECT_EQ(TNotificador::Instalado(), &falso);

    TNotificador::Aviso(QStringLiteral("salvo"));
    falso.resposta = true;
    EXPECT_TRUE(TNotificador::Confirmacao(QStringLiteral("excluir?")));
    falso.resposta = false;
    EXPECT_FALSE(TNotificador::Confirmacao(QStringLiteral("sair?"), false));
    TNotificador::Log(QStringLiteral("Verificar"), QStringLiteral("linha"));

    EXPECT_EQ(falso.chamadas, QStringList({QStringLiteral("aviso:salvo"), QStringLiteral("confirmacao:excluir?:1"),
                                           QStringLiteral("confirmacao:sair?:0"),
                                           QStringLiteral("log:Verificar:linha")}));
    EXPECT_EQ(TNotificador::Instalar(nullptr), &falso);
}

// Without a notifier, and on a worker even with one, a notice or a question
// is logged and raised; a log is only logged.
TEST_F(NotificadorTest, WithoutGuiNoticeAndQuestionAreLoggedAndRaised)
{
    NotificadorFalso falso;
    for (const bool instalado : {false, true}) {
        TNotificador::Instalar(instalado ? &falso : nullptr);
        LogCapturado log;
        QStringList erros;
        bool logSemErro = false;
        auto rodar = [&] {
            try {
                TNotificador::Aviso(QStringLiteral("aviso do lote"));
            } catch (const TExceptionNotificacao &e) {
                erros << e.message();
            }
            try {
                TNotificador::Confirmacao(QStringLiteral("continuar?"));
            } catch (const TExceptionNotificacao &e) {
                erros << e.message();
            }
            TNotificador::Log(QStringLiteral("Lote"), QStringLiteral("registro"));
            logSemErro = true;
        };
        if (instalado) {
            std::thread trabalhador(rodar);
            trabalhador.join();
        } else {
            rodar();
        }
        EXPECT_EQ(erros, QStringList({QStringLiteral("aviso do lote"), QStringLiteral("continuar?")})) << instalado;
        EXPECT_TRUE(logSemErro);
        EXPECT_TRUE(falso.chamadas.isEmpty()) << "a worker never reaches the windows";
        const QString registrado = LogCapturado::Linhas().join(QLatin1Char('\n'));
        for (const char *texto : {"aviso do lote", "continuar?", "registro"})
            EXPECT_TRUE(registrado.contains(QLatin1String(texto))) << texto << " in " << registrado.toStdString();
        LogCapturado::Linhas().clear();
    }
}

} // namespace
