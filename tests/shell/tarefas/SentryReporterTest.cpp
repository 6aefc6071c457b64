// Crash-report envelopes: their lines, the event's fields, the session
// counter, the address and key taken from the DSN, the rate limit instead of
// the clock, and a post over TLS to a local server.

#include "shell/SentryReporter.h"
#include "shell/tarefas/TarefasTeste.h"
#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

QList<Json> linhas(const QByteArray &pEnvelope)
{
    QList<Json> r;
    for (const QByteArray &l : pEnvelope.split('\n'))
        r << Json::parse(l.toStdString());
    return r;
}

TEST(SentryReporter, AnEventEnvelopeHasItsLinesAndFields)
{
    TSentryReporter::StartSession();
    const QString sid = TSentryReporter::Sid();
    TSentryReporter::TEvento ev;
    ev.ClassText = QStringLiteral("TTrd_Teste-TExceptionErroInterno");
    ev.Mensagem = QStringLiteral("linha 1\r\nlinha \"2\" com \\ barra\nfim");
    ev.Pilha = TSentryReporter::PilhaAtual();
    ev.ClienteID = 42;
    ev.Usuario = QStringLiteral("MARIA");
    const QList<Json> primeiro = linhas(TSentryReporter::Envelope(ev));
    ASSERT_EQ(primeiro.size(), 5);
    EXPECT_EQ(primeiro[0]["sdk"]["name"], TSentryReporter::kSdk);
    EXPECT_EQ(primeiro[1]["type"], "event");
    const Json &evento = primeiro[2];
    std::vector<std::string> chaves;
    for (auto it = evento.begin(); it != evento.end(); ++it)
        chaves.push_back(it.key());
    EXPECT_EQ(chaves, (std::vector<std::string>{"event_id", "level", "timestamp", "release", "dist", "environment",
                                                 "sdk", "user", "contexts", "exception", "tags", "extra"}));
    const Json &excecao = evento["exception"]["values"][0];
    EXPECT_EQ(excecao["type"], "TTrd_Teste-TExceptionErroInterno");
    EXPECT_EQ(excecao["value"], "linha 1  linha \"2\" com \\ barra fim");
    EXPECT_FALSE(excecao["stacktrace"]["frames"].empty());
    EXPECT_EQ(evento["user"]["id"], 42);
    EXPECT_EQ(evento["event_id"].get<std::string>().size(), 32u);
    // Without the session's data: no device, no database address.
    EXPECT_FALSE(evento["contexts"].contains("device"));
    EXPECT_FALSE(evento["extra"].contains("database_ip"));
    EXPECT_EQ(evento["extra"]["alias"], "");
    EXPECT_EQ(primeiro[3]["type"], "session");
    EXPECT_EQ(primeiro[4]["sid"], sid.toStdString());
    EXPECT_EQ(primeiro[4]["errors"], 1);
    EXPECT_EQ(primeiro[4]["status"], "crashed");
    EXPECT_EQ(linhas(TSentryReporter::Envelope(ev))[4]["errors"], 2);

    ev.Jpeg = QByteArray("\xFF\xD8\nJPEG\n\xFF\xD9", 10);
    const QByteArray comAnexo = TSentryReporter::Envelope(ev);
    EXPECT_TRUE(comAnexo.endsWith(ev.Jpeg));
    const QByteArray cabecalhoAnexo = comAnexo.left(comAnexo.size() - ev.Jpeg.size() - 1).split('\n').last();
    EXPECT_EQ(Json::parse(cabecalhoAnexo.toStdString())["length"], 10);

    const QList<Json> sessao = linhas(TSentryReporter::EnvelopeSessao());
    EXPECT_EQ(sessao[2]["init"], true);
    EXPECT_EQ(sessao[2]["did"], "NOLVEX_1313");
}

TEST(SentryReporter, TheDsnGivesTheAddressAndTheKeyStaysOutOfIt)
{
    const auto d = TSentryReporter::Destino(QStringLiteral("https://0123abcd@relatorios.exemplo:8443/11"));
    ASSERT_TRUE(d.Valido());
    EXPECT_EQ(d.Url.toString(), QStringLiteral("https://relatorios.exemplo:8443/api/11/envelope/"));
    EXPECT_TRUE(d.Autorizacao.contains("sentry_key=0123abcd"));
    EXPECT_FALSE(d.Url.toString().contains(QLatin1String("0123abcd")));
    for (const char *invalido : {"", "http://k@h/11", "https://h/11", "https://k@h/"})
        EXPECT_FALSE(TSentryReporter::Destino(QLatin1String(invalido)).Valido()) << invalido;
}

QByteArray ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(SentryReporter, ReportsArePostedOverTlsAndRateLimitedNotGatedByTheClock)
{
    nx::test::useInstallFolder();
    QTemporaryDir pasta;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-keyout"), pasta.filePath(QStringLiteral("k.pem")),
                   QStringLiteral("-out"), pasta.filePath(QStringLiteral("c.pem"))});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    const QSslCertificate certificado(ler(pasta.filePath(QStringLiteral("c.pem"))));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificado);
    tls.setPrivateKey(QSslKey(ler(pasta.filePath(QStringLiteral("k.pem"))), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // The clients of this process trust the test certificate.
    QSslConfiguration cliente = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration anterior = cliente;
    cliente.addCaCertificate(certificado);
    QSslConfiguration::setDefaultConfiguration(cliente);
    tarefastest::TServidorCaptura servidor([](const tarefastest::TPedido &) { return qMakePair(200, QByteArray("{}")); },
                                           &tls);
    tarefastest::Servico("SENTRY_DSN", QStringLiteral("https://chavepublica@127.0.0.1:%1/11").arg(servidor.Porta()));
    tarefastest::Servico("SENTRY_DSN_THREADS", QStringLiteral("https://chavethreads@127.0.0.1:%1/29").arg(servidor.Porta()));

    // Minutes 10:03 and 10:04 alike: the clock does not gate reports.
    QDateTime agora(QDate(2026, 9, 16), QTime(10, 4, 0), Qt::UTC);
    TSentryReporter::Relogio() = [&] { return agora; };
    const int descartadosAntes = TSentryReporter::Descartados();
    for (int i = 0; i < TSentryReporter::kLimitePorMinuto + 2; ++i)
        TSentryReporter::SendErrorReport(TExceptionErroInterno(QStringLiteral("falha %1").arg(i)), 9999,
                                         QStringLiteral("guarda"));
    EXPECT_EQ(TSentryReporter::Descartados() - descartadosAntes, 2);
    agora = agora.addSecs(61);
    TSentryReporter::SendErrorReport(TExceptionErroInterno(QStringLiteral("de uma thread")), QStringLiteral("TTrd_Teste"));
    EXPECT_TRUE(TSentryReporter::AguardarEnvios(30000));
    TSentryReporter::Relogio() = [] { return QDateTime::currentDateTimeUtc(); };
    QSslConfiguration::setDefaultConfiguration(anterior);
    tarefastest::Servico("SENTRY_DSN", {});
    tarefastest::Servico("SENTRY_DSN_THREADS", {});

    ASSERT_EQ(servidor.Pedidos.size(), TSentryReporter::kLimitePorMinuto + 1);
    int projeto29 = 0;
    for (const tarefastest::TPedido &p : std::as_const(servidor.Pedidos)) {
        EXPECT_EQ(p.Metodo, "POST");
        EXPECT_FALSE(p.Caminho.contains("chave")) << "the key never goes in the address";
        EXPECT_TRUE(p.Cabecalho.contains("sentry_key=chave"));
        projeto29 += p.Caminho == "/api/29/envelope/" ? 1 : 0;
        EXPECT_EQ(linhas(p.Corpo).value(1)["type"], "event");
    }
    EXPECT_EQ(projeto29, 1) << "a thread's report goes to its own project";
}

} // namespace
