#pragma once
// One HTTP request that blocks its caller until the answer, the time limit
// or a transport failure, usable from any thread (a background thread runs
// a local event loop for it). The client is configured by
// THttpClientConfig: redirects only to equally safe addresses, no cookies,
// the server's certificate verified. Only http and https addresses are
// requested. Nothing here raises: the answer says what happened.

#include "services/net/HttpCliente.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class THttpSincrono {
public:
    using TCabecalhos = QList<QPair<QByteArray, QByteArray>>;

    THttpSincrono() = delete;

    // pTempoMs bounds the connection and the whole transfer.
    static THttpResposta Enviar(const QByteArray &pVerbo, const QUrl &pUrl, const TCabecalhos &pCabecalhos = {},
                                const QByteArray &pCorpo = {}, int pTempoMs = 30000);
};
