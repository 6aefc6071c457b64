// The connectivity watcher against local servers: any HTTP answer counts as
// online, a refused probe falls back to a TCP connect, and a running
// watcher ends within a bounded time when the session stops its threads.

#include "shell/tarefas/TarefasTeste.h"
#include "shell/tarefas/Trd_InternetStatus.h"
#include "support/DatabaseFixtures.h"

#include <QDeadlineTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using tarefastest::Servico;

// A loopback port nothing listens on.
quint16 portaFechada()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

class ConectividadeTest : public ::testing::Test {
protected:
    void SetUp() override { nx::test::useInstallFolder(); }
    void TearDown() override
    {
        Servico("INTERNET_TESTE_URL", {});
        Servico("INTERNET_TESTE_TCP", {});
    }
};

TEST_F(ConectividadeTest, ProbeAndFallbackDecideTheFlag)
{
    tarefastest::TServidorCaptura http([](const tarefastest::TPedido &) { return qMakePair(500, QByteArray("erro")); });
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost));
    const QString fechada = QStringLiteral("127.0.0.1:%1").arg(portaFechada());
    struct Caso {
        const char *nome;
        QString url, tcp;
        std::optional<bool> esperado;
    };
    const QList<Caso> casos = {
        {"an error status is an answer", http.Url() + QStringLiteral("/generate_204"), {}, true},
        {"refused probe, open TCP port", QStringLiteral("http://") + fechada + QStringLiteral("/generate_204"),
         QStringLiteral("127.0.0.1:%1").arg(tcp.serverPort()), true},
        {"nothing answers", QStringLiteral("http://") + fechada + QStringLiteral("/generate_204"), fechada, false},
        {"only TCP, closed", {}, fechada, false},
        {"nothing configured", {}, {}, std::nullopt},
    };
    TTrd_InternetStatus watcher;
    for (const Caso &c : casos) {
        Servico("INTERNET_TESTE_URL", c.url);
        Servico("INTERNET_TESTE_TCP", c.tcp);
        EXPECT_EQ(watcher.Testar(), c.esperado) << c.nome;
    }
}

TEST_F(ConectividadeTest, TheFlagAndItsHandlersFollowTheWatcher)
{
    T_SysControlledInicializationInternetStatus::INICIALIZAR();
    EXPECT_TRUE(GetGInternetStatus()) << "online before the first probe";
    QList<bool> vistos;
    T_SysControlledInicializationInternetStatus::RegistrarHandler(QStringLiteral("teste"),
                                                                  [&](QObject *, bool pOnline) { vistos << pOnline; });
    Servico("INTERNET_TESTE_TCP", QStringLiteral("127.0.0.1:%1").arg(portaFechada()));
    auto watcher = std::make_unique<TTrd_InternetStatus>();
    watcher->FTempoConexao = 200;
    watcher->FIntervaloOffline = 60000;
    TTarefasSegundoPlano::Iniciar(std::move(watcher));
    const QDeadlineTimer prazo(10000);
    while (GetGInternetStatus() && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(GetGInternetStatus());
    QCoreApplication::processEvents();
    EXPECT_TRUE(vistos.contains(false));
    EXPECT_EQ(TTarefasSegundoPlano::Ativas(), 1);
    // Sleeping a minute, the watcher still ends at once.
    EXPECT_EQ(TTarefasSegundoPlano::PararTodas(3000), 0);
    EXPECT_EQ(TTarefasSegundoPlano::Ativas(), 0);
    T_SysControlledInicializationInternetStatus::RemoverHandler(QStringLiteral("teste"));
}

} // namespace
