#pragma once
// A web service on loopback for the tests of clients: HTTP/1.1, one request
// per connection. Each path answers from its list of responses in turn, the
// last one repeating (404 for a path without responses). It closes after 32
// requests or a minute, whichever comes first. Also the zip archive of one
// file, as services publish documents.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace nx::test {

class ServidorLocal : public QObject {
public:
    struct Resposta {
        int status;
        QByteArray corpo;
    };

    ServidorLocal();
    void responder(const QString &pCaminho, QList<Resposta> pRespostas) { FRespostas[pCaminho] = std::move(pRespostas); }
    QString url(const QString &pCaminho) const;
    int pedidos() const { return FPedidos; }

private:
    void aceitar();
    void ler(QTcpSocket *s);

    QTcpServer FServidor;
    QHash<QString, QList<Resposta>> FRespostas;
    QHash<QTcpSocket *, QByteArray> FBuffers;
    int FPedidos = 0;
};

// A zip archive holding one file pNome with pConteudo.
QByteArray Zipar(const QString &pNome, const QByteArray &pConteudo);

} // namespace nx::test
