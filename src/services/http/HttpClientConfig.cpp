#include "services/http/HttpClientConfig.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSslError>

#include <curl/curl.h>

namespace {

// Accepts no cookie, so none is ever sent back.
class TSemCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

} // namespace

THttpClientConfigValidade::THttpClientConfigValidade(QNetworkAccessManager *pClient) : QObject(pClient)
{
    connect(pClient, &QNetworkAccessManager::sslErrors, this, &THttpClientConfigValidade::validar);
}

void THttpClientConfigValidade::validar(QNetworkReply *, const QList<QSslError> &pErros)
{
    // The errors are not ignored: the platform's verdict stands.
    FRecusas += int(pErros.size());
}

void THttpClientConfig::ConfiguraHttpNetClient(QNetworkAccessManager *pClient)
{
    pClient->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    pClient->setCookieJar(new TSemCookies(pClient));
    new THttpClientConfigValidade(pClient);
}

void THttpClientConfig::ConfiguraHttpClient(CURL *pClient)
{
    curl_easy_setopt(pClient, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(pClient, CURLOPT_SSL_VERIFYHOST, 2L);
}
