#include "support/ServidorLocal.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <zip.h>

#include <stdexcept>

namespace nx::test {

ServidorLocal::ServidorLocal()
{
    if (!FServidor.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no loopback port");
    connect(&FServidor, &QTcpServer::newConnection, this, &ServidorLocal::aceitar);
    QTimer::singleShot(60000, this, [this] { FServidor.close(); });
}

QString ServidorLocal::url(const QString &pCaminho) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServidor.serverPort()).arg(pCaminho);
}

void ServidorLocal::aceitar()
{
    while (QTcpSocket *s = FServidor.nextPendingConnection()) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { ler(s); });
    }
}

void ServidorLocal::ler(QTcpSocket *s)
{
    QByteArray &buffer = FBuffers[s];
    buffer += s->readAll();
    if (buffer.indexOf("\r\n\r\n") < 0)
        return;
    const QList<QByteArray> linha = buffer.left(buffer.indexOf("\r\n")).split(' ');
    FBuffers.remove(s);
    if (++FPedidos >= 32)
        FServidor.close();
    QList<Resposta> &fila = FRespostas[QString::fromLatin1(linha.value(1))];
    const Resposta r = fila.isEmpty() ? Resposta{404, "nada"} : fila.size() > 1 ? fila.takeFirst() : fila.first();
    s->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Length: %2\r\nConnection: close\r\n\r\n")
                 .arg(r.status)
                 .arg(r.corpo.size())
                 .toLatin1());
    s->write(r.corpo);
    s->disconnectFromHost();
}

QByteArray Zipar(const QString &pNome, const QByteArray &pConteudo)
{
    QTemporaryDir pasta;
    const QByteArray caminho = QFile::encodeName(pasta.filePath(QStringLiteral("a.zip")));
    int erro = 0;
    zip_t *z = zip_open(caminho.constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    zip_source_t *fonte = zip_source_buffer(z, pConteudo.constData(), zip_uint64_t(pConteudo.size()), 0);
    zip_file_add(z, pNome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8);
    zip_close(z);
    QFile f(QString::fromLocal8Bit(caminho));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace nx::test
