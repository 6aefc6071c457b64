#include "services/http/HttpSincrono.h"

#include "services/http/HttpClientConfig.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

THttpResposta THttpSincrono::Enviar(const QByteArray &pVerbo, const QUrl &pUrl, const TCabecalhos &pCabecalhos,
                                    const QByteArray &pCorpo, int pTempoMs)
{
    THttpResposta r;
    if (!pUrl.isValid() || (pUrl.scheme() != QLatin1String("http") && pUrl.scheme() != QLatin1String("https"))) {
        r.Erro = QStringLiteral("Endereço não suportado: %1").arg(pUrl.toDisplayString(QUrl::RemoveQuery));
        return r;
    }
    QNetworkAccessManager rede;
    THttpClientConfig::ConfiguraHttpNetClient(&rede);
    QNetworkRequest pedido(pUrl);
    pedido.setTransferTimeout(pTempoMs);
    for (const auto &[nome, valor] : pCabecalhos)
        pedido.setRawHeader(nome, valor);
    QBuffer corpo;
    corpo.setData(pCorpo);
    corpo.open(QIODevice::ReadOnly);
    std::unique_ptr<QNetworkReply> resposta(rede.sendCustomRequest(pedido, pVerbo, pCorpo.isNull() ? nullptr : &corpo));
    QEventLoop espera;
    QObject::connect(resposta.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
    if (!resposta->isFinished())
        espera.exec();
    r.Status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.Corpo = resposta->readAll();
    if (r.Status == 0)
        r.Erro = resposta->errorString().isEmpty() ? QStringLiteral("Sem resposta") : resposta->errorString();
    return r;
}
