#pragma once
// The one place where the HTTP clients the program creates get their common
// settings. A Qt network client: redirects followed (never from HTTPS to
// HTTP), no cookies kept, the transport's own "Accept-Encoding: gzip,
// deflate" and keep-alive, and a validation component (a child of the
// client) that watches the server-certificate check and leaves its result
// standing: a certificate the platform rejects stays rejected. A libcurl
// handle: peer and host verification on, nothing else.

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;
class QSslError;
typedef void CURL;

// Carries the certificate-validation handler of one configured client.
class THttpClientConfigValidade : public QObject {
    Q_OBJECT
public:
    explicit THttpClientConfigValidade(QNetworkAccessManager *pClient);
    // Certificate errors seen (the request fails on them).
    int Recusas() const { return FRecusas; }

private:
    void validar(QNetworkReply *pReply, const QList<QSslError> &pErros);
    int FRecusas = 0;
};

class THttpClientConfig {
public:
    THttpClientConfig() = delete;

    static void ConfiguraHttpNetClient(QNetworkAccessManager *pClient);
    static void ConfiguraHttpClient(CURL *pClient);
};
