#pragma once
// Shared pieces of the background-task tests: the installation's service
// settings, a utility-API client that records its calls, and a loopback
// HTTP(S) server that keeps each request's body.

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/tarefas/ServicosTarefas.h"

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace tarefastest {

// Writes (or, with an empty value, clears) a key of [SERVICOS].
inline void Servico(const char *pChave, const QString &pValor)
{
    nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
        .WriteString(QStringLiteral("SERVICOS"), QLatin1String(pChave), pValor);
}

struct TApiFalsa : IApiUtilTarefas {
    QList<TJson> Lotes;
    bool Aceitar = true;
    TJson Notificacoes = TJson::array();
    QList<QDateTime> Desde;
    TJson Calendario;
    QStringList Cidades;

    bool logBaseLegal(const TJson &pDados) override
    {
        Lotes << pDados;
        return Aceitar;
    }
    bool NotificacaoCliente(int, int, const QDateTime &pDataHora, TJson &pResultado) override
    {
        Desde << pDataHora;
        pResultado = Notificacoes;
        return Aceitar;
    }
    bool ConsultaFeriados(int, const QString &pEstado, const QString &pCidade, TJson &pResultado) override
    {
        Cidades << pEstado + QLatin1Char('/') + pCidade;
        pResultado = Calendario;
        return Aceitar;
    }
};

// One request as received.
struct TPedido {
    QByteArray Metodo, Caminho, Cabecalho, Corpo;
};

// HTTP/1.1 on loopback (TLS with a configuration), one request per
// connection, answered by pResponder (status and body).
class TServidorCaptura {
public:
    using TResponder = std::function<QPair<int, QByteArray>(const TPedido &)>;

    explicit TServidorCaptura(TResponder pResponder, const QSslConfiguration *pTls = nullptr)
        : FResponder(std::move(pResponder))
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
    QString Url(bool pTls = false) const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(pTls ? "https" : "http").arg(Porta());
    }
    QList<TPedido> Pedidos;

private:
    void aceitar()
    {
        while (QTcpSocket *s = FServidor->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                buffer->append(s->readAll());
                const qsizetype fim = buffer->indexOf("\r\n\r\n");
                if (fim < 0)
                    return;
                TPedido p;
                p.Cabecalho = buffer->left(fim);
                const QList<QByteArray> linha = p.Cabecalho.left(p.Cabecalho.indexOf("\r\n")).split(' ');
                p.Metodo = linha.value(0);
                p.Caminho = linha.value(1);
                qsizetype tamanho = 0;
                for (const QByteArray &h : p.Cabecalho.split('\n'))
                    if (h.toLower().startsWith("content-length:"))
                        tamanho = h.mid(15).trimmed().toLongLong();
                if (buffer->size() - fim - 4 < tamanho)
                    return;
                p.Corpo = buffer->mid(fim + 4, tamanho);
                Pedidos << p;
                const auto [status, corpo] = FResponder(p);
                s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
                         + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
                s->disconnectFromHost();
            });
        }
    }

    TResponder FResponder;
    std::unique_ptr<QTcpServer> FServidor;
};

} // namespace tarefastest
