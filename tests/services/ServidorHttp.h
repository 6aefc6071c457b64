#pragma once
// A small HTTP/1.1 server on loopback for the tests: each request (its
// head) is kept, and the handler gives the raw answer for its path. With a
// certificate and key it speaks TLS.

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

class ServidorHttp {
public:
    using TResposta = std::function<QByteArray(const QByteArray &pCaminho, const QByteArray &pPedido)>;

    explicit ServidorHttp(TResposta pResposta, const QSslConfiguration *pTls = nullptr) : FResposta(std::move(pResposta))
    {
        if (pTls) {
            auto *s = new QSslServer;
            s->setSslConfiguration(*pTls);
            FServidor.reset(s);
        } else {
            FServidor = std::make_unique<QTcpServer>();
        }
        FServidor->listen(QHostAddress::LocalHost);
        QObject::connect(FServidor.get(), &QTcpServer::pendingConnectionAvailable, [this] { aceitar(); });
    }

    quint16 Porta() const { return FServidor->serverPort(); }
    QString Url(const QString &pCaminho, bool pTls = false) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(pTls ? "https" : "http").arg(Porta()).arg(pCaminho);
    }
    QList<QByteArray> Pedidos;
    // In an answer: what follows is sent 300 ms later.
    static inline const QByteArray kAtraso = QByteArray("\0ATRASO\0", 8);

    static QByteArray Resposta(const QByteArray &pCorpo, const QByteArray &pCabecalhos = {}, int pCodigo = 200)
    {
        return "HTTP/1.1 " + QByteArray::number(pCodigo) + " X\r\n" + pCabecalhos
             + (pCabecalhos.contains("Content-Length") || pCabecalhos.contains("Connection: close")
                    ? QByteArray()
                    : "Content-Length: " + QByteArray::number(pCorpo.size()) + "\r\n")
             + "\r\n" + pCorpo;
    }

private:
    void aceitar()
    {
        while (QTcpSocket *s = FServidor->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                buffer->append(s->readAll());
                for (qsizetype fim; (fim = buffer->indexOf("\r\n\r\n")) >= 0;) {
                    const QByteArray pedido = buffer->left(fim + 4);
                    buffer->remove(0, fim + 4);
                    Pedidos << pedido;
                    const QByteArray caminho = pedido.split(' ').value(1);
                    const QByteArray resposta = FResposta(caminho, pedido);
                    const qsizetype atraso = resposta.indexOf(kAtraso);
                    s->write(atraso < 0 ? resposta : resposta.left(atraso));
                    const bool fechar = resposta.contains("Connection: close");
                    if (atraso >= 0) {
                        QTimer::singleShot(300, s, [s, resto = resposta.mid(atraso + kAtraso.size()), fechar] {
                            s->write(resto);
                            if (fechar)
                                s->disconnectFromHost();
                        });
                    } else if (fechar) {
                        s->disconnectFromHost();
                    }
                }
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    }

    TResposta FResposta;
    std::unique_ptr<QTcpServer> FServidor;
};
