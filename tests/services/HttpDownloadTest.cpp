#include "services/ServidorHttp.h"
#include "services/http/Download.h"
#include "services/http/HttpClientConfig.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

QByteArray ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravar(const QString &pArquivo, const QByteArray &pDados)
{
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pDados);
}

QByteArray conteudo()
{
    QByteArray r;
    for (int i = 0; i < 5000; ++i)
        r += "linha " + QByteArray::number(i) + "\n";
    return r;
}

QByteArray responder(const QByteArray &pCaminho, const QByteArray &)
{
    if (pCaminho == "/arquivo.txt")
        return ServidorHttp::Resposta(conteudo());
    if (pCaminho == "/sem-tamanho")
        return ServidorHttp::Resposta(conteudo() + ServidorHttp::kAtraso + conteudo(), "Connection: close\r\n");
    if (pCaminho == "/desvio")
        return ServidorHttp::Resposta({}, "Location: /arquivo.txt\r\n", 302);
    if (pCaminho == "/biscoito")
        return ServidorHttp::Resposta("ok", "Set-Cookie: sessao=abc; Path=/\r\n");
    return ServidorHttp::Resposta("nao ha", {}, 404);
}

class Download : public ::testing::Test {
protected:
    void SetUp() override { T_Download::Confirmar() = [this](const QString &) { ++FPerguntas; return FResposta; }; }
    void TearDown() override { T_Download::Confirmar() = nullptr; }
    QString arquivo(const QString &n) const { return FPasta.filePath(n); }
    ServidorHttp FServidor{&responder};
    QTemporaryDir FPasta;
    int FPerguntas = 0;
    bool FResposta = true;
};

TEST_F(Download, SavesTheWholeAnswerAndReportsProgress)
{
    T_Download d;
    int maximo = -1, posicao = -1, chamadas = 0;
    QObject *remetente = nullptr;
    QString titulo;
    const bool ok = d.DownloadFile(FServidor.Url(QStringLiteral("/arquivo.txt")), arquivo(QStringLiteral("a.txt")),
                                   [&](QObject *s, const QString &t, int pMin, int pMax, int pPos) {
                                       EXPECT_EQ(pMin, 0);
                                       remetente = s, titulo = t, maximo = pMax, posicao = pPos, ++chamadas;
                                   },
                                   true);
    ASSERT_TRUE(ok) << d.UltimoErro().toStdString();
    EXPECT_EQ(ler(arquivo(QStringLiteral("a.txt"))), conteudo());
    EXPECT_GT(chamadas, 0);
    EXPECT_EQ(remetente, &d);
    EXPECT_EQ(maximo, conteudo().size());
    EXPECT_EQ(posicao, conteudo().size());
    EXPECT_EQ(FPerguntas, 0) << "nothing to replace";

    // No size from the server: maximum 100, position 0 while it arrives.
    QList<QPair<int, int>> relatos;
    ASSERT_TRUE(d.DownloadFile(FServidor.Url(QStringLiteral("/sem-tamanho")), arquivo(QStringLiteral("b.txt")),
                               [&](QObject *, const QString &, int, int pMax, int pPos) { relatos << qMakePair(pMax, pPos); },
                               false));
    EXPECT_EQ(ler(arquivo(QStringLiteral("b.txt"))), conteudo().repeated(2));
    ASSERT_FALSE(relatos.isEmpty());
    EXPECT_EQ(relatos.first(), qMakePair(100, 0));

    // With the progress window.
    EXPECT_TRUE(d.DownloadFile(FServidor.Url(QStringLiteral("/arquivo.txt")), arquivo(QStringLiteral("c.txt")), false,
                               QStringLiteral("Baixando"), true));
    EXPECT_EQ(ler(arquivo(QStringLiteral("c.txt"))), conteudo());
}

TEST_F(Download, ExistingFilesAndFailuresKeepWhatWasThere)
{
    T_Download d;
    gravar(arquivo(QStringLiteral("x.txt")), "antigo");
    FResposta = false;
    EXPECT_FALSE(d.DownloadFile(FServidor.Url(QStringLiteral("/arquivo.txt")), arquivo(QStringLiteral("x.txt")), true,
                                QString(), false));
    EXPECT_EQ(FPerguntas, 1);
    EXPECT_EQ(ler(arquivo(QStringLiteral("x.txt"))), QByteArray("antigo"));
    EXPECT_TRUE(FServidor.Pedidos.isEmpty()) << "refused before any request";

    EXPECT_FALSE(d.DownloadFile(FServidor.Url(QStringLiteral("/falta")), arquivo(QStringLiteral("x.txt")), false,
                                QString(), false));
    EXPECT_EQ(ler(arquivo(QStringLiteral("x.txt"))), QByteArray("antigo"));
    EXPECT_FALSE(d.DownloadFile(QStringLiteral("file:///etc/hostname"), arquivo(QStringLiteral("y.txt")), false,
                                QString(), false));
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("y.txt"))));

    FResposta = true;
    EXPECT_TRUE(d.DownloadFile(FServidor.Url(QStringLiteral("/arquivo.txt")), arquivo(QStringLiteral("x.txt")), true,
                               QString(), false));
    EXPECT_EQ(ler(arquivo(QStringLiteral("x.txt"))), conteudo());
}

QNetworkReply *esperar(QNetworkReply *pResposta)
{
    QEventLoop laco;
    QObject::connect(pResposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    if (!pResposta->isFinished())
        laco.exec();
    return pResposta;
}

TEST(HttpClientConfig, CommonSettingsOfTheQtClient)
{
    ServidorHttp servidor(&responder);
    QNetworkAccessManager rede;
    THttpClientConfig::ConfiguraHttpNetClient(&rede);
    std::unique_ptr<QNetworkReply> r(esperar(rede.get(QNetworkRequest(QUrl(servidor.Url(QStringLiteral("/desvio")))))));
    EXPECT_EQ(r->error(), QNetworkReply::NoError);
    EXPECT_EQ(r->readAll(), conteudo()) << "redirect followed";
    const QByteArray primeiro = servidor.Pedidos.first().toLower();
    // The transport's own list (it decompresses what it asked for).
    EXPECT_TRUE(primeiro.contains("accept-encoding:") && primeiro.contains("gzip, deflate")) << primeiro.constData();
    EXPECT_TRUE(primeiro.contains("connection: keep-alive")) << primeiro.constData();

    r.reset(esperar(rede.get(QNetworkRequest(QUrl(servidor.Url(QStringLiteral("/biscoito")))))));
    r.reset(esperar(rede.get(QNetworkRequest(QUrl(servidor.Url(QStringLiteral("/biscoito")))))));
    EXPECT_FALSE(servidor.Pedidos.last().toLower().contains("cookie:")) << "no cookie is kept";

    THttpClientConfig::ConfiguraHttpNetClient(&rede);
    EXPECT_EQ(rede.findChildren<THttpClientConfigValidade *>().size(), 2);
}

TEST(HttpClientConfig, UntrustedCertificatesStayRejected)
{
    QTemporaryDir pasta;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-keyout"), pasta.filePath(QStringLiteral("k.pem")),
                   QStringLiteral("-out"), pasta.filePath(QStringLiteral("c.pem"))});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(ler(pasta.filePath(QStringLiteral("c.pem")))));
    tls.setPrivateKey(QSslKey(ler(pasta.filePath(QStringLiteral("k.pem"))), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    ServidorHttp servidor(&responder, &tls);

    QNetworkAccessManager rede;
    THttpClientConfig::ConfiguraHttpNetClient(&rede);
    std::unique_ptr<QNetworkReply> r(
        esperar(rede.get(QNetworkRequest(QUrl(servidor.Url(QStringLiteral("/arquivo.txt"), true))))));
    EXPECT_EQ(r->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_GT(rede.findChild<THttpClientConfigValidade *>()->Recusas(), 0);
    EXPECT_TRUE(r->readAll().isEmpty());

    // libcurl: peer and host checked.
    CURL *c = curl_easy_init();
    THttpClientConfig::ConfiguraHttpClient(c);
    const QByteArray url = servidor.Url(QStringLiteral("/arquivo.txt"), true).toLatin1();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 20L);
    // The server answers only while this thread runs its event loop.
    std::atomic<bool> feito{false};
    CURLcode resultado = CURLE_OK;
    std::thread t([&] {
        resultado = curl_easy_perform(c);
        feito = true;
    });
    while (!feito)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    t.join();
    curl_easy_cleanup(c);
    EXPECT_TRUE(resultado == CURLE_PEER_FAILED_VERIFICATION || resultado == CURLE_SSL_CACERT) << resultado;
}

} // namespace
