#include "support/ServidoresTeste.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <stdexcept>

namespace teste {

namespace {

Certificado gerar(const QString &pNome)
{
    static QTemporaryDir pasta;
    Certificado c{pasta.filePath(pNome + QStringLiteral(".pem")), pasta.filePath(pNome + QStringLiteral(".key"))};
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"), c.Chave,
                   QStringLiteral("-out"), c.Arquivo});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        throw std::runtime_error("openssl req failed: " + openssl.readAllStandardError().toStdString());
    return c;
}

// A server socket source: plain, or TLS from the first byte, or TLS later
// (the SMTP server's STARTTLS).
class Escuta : public QTcpServer {
public:
    Escuta(const Certificado *pCertificado, bool pImplicito, std::function<void(QSslSocket *)> pAoConectar)
        : FCertificado(pCertificado), FImplicito(pImplicito), FAoConectar(std::move(pAoConectar))
    {
    }

protected:
    void incomingConnection(qintptr pDescritor) override
    {
        auto *s = new QSslSocket(this);
        s->setSocketDescriptor(pDescritor);
        if (FCertificado) {
            QFile cert(FCertificado->Arquivo);
            QFile chave(FCertificado->Chave);
            cert.open(QIODevice::ReadOnly);
            chave.open(QIODevice::ReadOnly);
            s->setLocalCertificate(QSslCertificate(cert.readAll()));
            s->setPrivateKey(QSslKey(chave.readAll(), QSsl::Rsa));
            s->setPeerVerifyMode(QSslSocket::VerifyNone);
        }
        QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
        FAoConectar(s);
        if (FCertificado && FImplicito)
            s->startServerEncryption();
    }

private:
    const Certificado *FCertificado;
    bool FImplicito;
    std::function<void(QSslSocket *)> FAoConectar;
};

} // namespace

// The listening socket on a thread of its own.
class ServidorBase {
public:
    ServidorBase(const Certificado *pCertificado, bool pImplicito, std::function<void(QSslSocket *)> pAoConectar)
    {
        FThread.start();
        FEscuta = new Escuta(pCertificado, pImplicito, std::move(pAoConectar));
        FEscuta->moveToThread(&FThread);
        QMetaObject::invokeMethod(
            FEscuta, [this] { FEscuta->listen(QHostAddress::LocalHost, 0); }, Qt::BlockingQueuedConnection);
        FPorta = FEscuta->serverPort();
    }
    ~ServidorBase()
    {
        QMetaObject::invokeMethod(FEscuta, [this] { delete FEscuta; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }
    int FPorta = 0;

private:
    QThread FThread;
    Escuta *FEscuta = nullptr;
};

const Certificado &Certificado::Servidor()
{
    static const Certificado c = gerar(QStringLiteral("servidor"));
    return c;
}

const Certificado &Certificado::Outro()
{
    static const Certificado c = gerar(QStringLiteral("outro"));
    return c;
}

RespostaHttp RespostaHttp::Json(int pStatus, const QByteArray &pCorpo)
{
    RespostaHttp r;
    r.Status = pStatus;
    r.Texto = pStatus == 200 ? "OK" : pStatus == 201 ? "Created" : pStatus == 202 ? "Accepted" : pStatus == 401 ? "Unauthorized"
                                                                                : pStatus == 404 ? "Not Found"
                                                                                                 : "Error";
    r.Cabecalhos = {{"Content-Type", "application/json"}};
    r.Corpo = pCorpo;
    return r;
}

// ---------------------------------------------------------------- HTTP

struct EstadoHttp {
    QMutex Trava;
    ServidorHttp::TResponder Responder;
    QList<RequisicaoHttp> Requisicoes;
};

namespace {

// Parses what arrived; answers once a whole request is there.
void atenderHttp(QSslSocket *pSocket, const std::shared_ptr<EstadoHttp> &pEstado)
{
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(pSocket, &QIODevice::readyRead, pSocket, [pSocket, pEstado, buffer] {
        buffer->append(pSocket->readAll());
        const qsizetype fim = buffer->indexOf("\r\n\r\n");
        if (fim < 0)
            return;
        RequisicaoHttp r;
        const QList<QByteArray> linhas = buffer->left(fim).split('\n');
        const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
        r.Metodo = primeira.value(0);
        r.Alvo = QString::fromUtf8(primeira.value(1));
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const qsizetype p = linhas[i].indexOf(':');
            if (p > 0)
                r.Cabecalhos.insert(linhas[i].left(p).trimmed().toLower(), linhas[i].mid(p + 1).trimmed());
        }
        const qsizetype tamanho = r.Cabecalhos.value("content-length", "0").toLongLong();
        if (buffer->size() - fim - 4 < tamanho)
            return;
        r.Corpo = buffer->mid(fim + 4, tamanho);
        buffer->clear();
        const qsizetype q = r.Alvo.indexOf(QLatin1Char('?'));
        r.Caminho = q < 0 ? r.Alvo : r.Alvo.left(q);
        r.Query = QUrlQuery(q < 0 ? QString() : r.Alvo.mid(q + 1));
        ServidorHttp::TResponder responder;
        {
            QMutexLocker trava(&pEstado->Trava);
            pEstado->Requisicoes << r;
            responder = pEstado->Responder;
        }
        const RespostaHttp resposta = responder ? responder(r) : RespostaHttp::Json(404, "{}");
        QByteArray saida = "HTTP/1.1 " + QByteArray::number(resposta.Status) + " " + resposta.Texto + "\r\n";
        for (const auto &c : resposta.Cabecalhos)
            saida += c.first + ": " + c.second + "\r\n";
        saida += "Content-Length: " + QByteArray::number(resposta.Corpo.size()) + "\r\nConnection: close\r\n\r\n"
                 + resposta.Corpo;
        pSocket->write(saida);
        pSocket->disconnectFromHost();
    });
}

} // namespace

ServidorHttp::ServidorHttp(const Certificado *pCertificado)
    : FEstado(std::make_shared<EstadoHttp>()), FTls(pCertificado != nullptr)
{
    auto estado = FEstado;
    FServidor = std::make_unique<ServidorBase>(pCertificado, true, [estado](QSslSocket *s) { atenderHttp(s, estado); });
}

ServidorHttp::~ServidorHttp() = default;

QString ServidorHttp::Base() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(FTls ? QStringLiteral("https") : QStringLiteral("http")).arg(Porta());
}

int ServidorHttp::Porta() const
{
    return FServidor->FPorta;
}

void ServidorHttp::Responder(TResponder pResponder)
{
    QMutexLocker trava(&FEstado->Trava);
    FEstado->Responder = std::move(pResponder);
}

QList<RequisicaoHttp> ServidorHttp::Requisicoes() const
{
    QMutexLocker trava(&FEstado->Trava);
    return FEstado->Requisicoes;
}

QList<RequisicaoHttp> ServidorHttp::Em(const QString &pCaminho) const
{
    QList<RequisicaoHttp> r;
    for (const RequisicaoHttp &q : Requisicoes())
        if (q.Caminho.startsWith(pCaminho))
            r << q;
    return r;
}

void ServidorHttp::Limpar()
{
    QMutexLocker trava(&FEstado->Trava);
    FEstado->Requisicoes.clear();
}

// ---------------------------------------------------------------- SMTP

struct EstadoSmtp {
    QMutex Trava;
    ServidorSmtp::Modo Modo = ServidorSmtp::Modo::Simples;
    QString Usuario;
    QString Senha;
    QList<MensagemSmtp> Mensagens;
    QStringList Comandos;
};

namespace {

// One SMTP session: a line protocol with STARTTLS, AUTH PLAIN/LOGIN and DATA.
class SessaoSmtp : public QObject {
public:
    SessaoSmtp(QSslSocket *pSocket, std::shared_ptr<EstadoSmtp> pEstado)
        : QObject(pSocket), FSocket(pSocket), FEstado(std::move(pEstado))
    {
        connect(FSocket, &QIODevice::readyRead, this, [this] { ler(); });
        if (FEstado->Modo == ServidorSmtp::Modo::Implicito)
            connect(FSocket, &QSslSocket::encrypted, this, [this] { enviar("220 teste ESMTP"); });
        else
            enviar("220 teste ESMTP");
    }

private:
    void enviar(const QByteArray &pLinha) { FSocket->write(pLinha + "\r\n"); }
    bool seguro() const { return FSocket->isEncrypted(); }
    bool exigeLogin() const { return !FEstado->Usuario.isEmpty(); }

    void ler()
    {
        while (FSocket->canReadLine()) {
            const QByteArray linha = FSocket->readLine();
            if (FDados) {
                dados(linha);
                continue;
            }
            comando(linha.trimmed());
        }
    }

    void registrar(const QByteArray &pComando)
    {
        QMutexLocker trava(&FEstado->Trava);
        FEstado->Comandos << QString::fromUtf8(pComando);
    }

    void dados(const QByteArray &pLinha)
    {
        if (pLinha == ".\r\n") {
            FDados = false;
            FMensagem.Tls = seguro();
            FMensagem.Usuario = FUsuarioLogado;
            {
                QMutexLocker trava(&FEstado->Trava);
                FEstado->Mensagens << FMensagem;
            }
            FMensagem = MensagemSmtp();
            enviar("250 2.0.0 OK queued");
            return;
        }
        FMensagem.Dados += pLinha.startsWith("..") ? pLinha.mid(1) : pLinha;
    }

    void autenticar(const QByteArray &pUsuario, const QByteArray &pSenha)
    {
        if (QString::fromUtf8(pUsuario) == FEstado->Usuario && QString::fromUtf8(pSenha) == FEstado->Senha) {
            FUsuarioLogado = FEstado->Usuario;
            enviar("235 2.7.0 Authentication successful");
        } else {
            enviar("535 5.7.8 Authentication credentials invalid");
        }
    }

    void plano(const QByteArray &pBase64)
    {
        const QList<QByteArray> partes = QByteArray::fromBase64(pBase64).split('\0');
        autenticar(partes.value(1), partes.value(2));
    }

    void comando(const QByteArray &pLinha)
    {
        if (!FPasso.isEmpty()) {
            const QByteArray passo = FPasso;
            FPasso.clear();
            if (passo == "plain")
                plano(pLinha);
            else if (passo == "login-usuario") {
                FUsuarioLogin = QByteArray::fromBase64(pLinha);
                FPasso = "login-senha";
                enviar("334 UGFzc3dvcmQ6");
            } else {
                autenticar(FUsuarioLogin, QByteArray::fromBase64(pLinha));
            }
            return;
        }
        const QByteArray verbo = pLinha.split(' ').value(0).toUpper();
        registrar(verbo == "AUTH" ? pLinha.left(10) : pLinha);
        if (verbo == "EHLO" || verbo == "HELO") {
            const bool oferecerTls = FEstado->Modo == ServidorSmtp::Modo::StartTls && !seguro();
            if (oferecerTls)
                enviar("250-STARTTLS");
            if (exigeLogin() && !oferecerTls)
                enviar("250-AUTH PLAIN LOGIN");
            enviar("250 SIZE 10240000");
        } else if (verbo == "STARTTLS") {
            enviar("220 2.0.0 Ready to start TLS");
            FSocket->flush();
            FSocket->startServerEncryption();
        } else if (verbo == "AUTH") {
            const QList<QByteArray> partes = pLinha.split(' ');
            if (partes.value(1).toUpper() == "PLAIN") {
                if (partes.size() > 2)
                    plano(partes.value(2));
                else {
                    FPasso = "plain";
                    enviar("334 ");
                }
            } else {
                FPasso = "login-usuario";
                enviar("334 VXNlcm5hbWU6");
            }
        } else if (verbo == "MAIL") {
            if (exigeLogin() && FUsuarioLogado.isEmpty()) {
                enviar("530 5.7.0 Authentication required");
                return;
            }
            FMensagem.De = QString::fromUtf8(pLinha.mid(pLinha.indexOf('<') + 1)).section(QLatin1Char('>'), 0, 0);
            enviar("250 2.1.0 OK");
        } else if (verbo == "RCPT") {
            const QString para = QString::fromUtf8(pLinha.mid(pLinha.indexOf('<') + 1)).section(QLatin1Char('>'), 0, 0);
            if (para.contains(QLatin1String("recusado"))) {
                enviar("550 5.1.1 User unknown");
                return;
            }
            FMensagem.Para << para;
            enviar("250 2.1.5 OK");
        } else if (verbo == "DATA") {
            FDados = true;
            enviar("354 End data with <CR><LF>.<CR><LF>");
        } else if (verbo == "QUIT") {
            enviar("221 2.0.0 Bye");
            FSocket->disconnectFromHost();
        } else if (verbo == "HELP") {
            enviar("214 2.0.0 Ajuda");
        } else {
            enviar("250 2.0.0 OK");
        }
    }

    QSslSocket *FSocket;
    std::shared_ptr<EstadoSmtp> FEstado;
    MensagemSmtp FMensagem;
    bool FDados = false;
    QByteArray FPasso;
    QByteArray FUsuarioLogin;
    QString FUsuarioLogado;
};

} // namespace

ServidorSmtp::ServidorSmtp(Modo pModo, const QString &pUsuario, const QString &pSenha)
    : FEstado(std::make_shared<EstadoSmtp>())
{
    FEstado->Modo = pModo;
    FEstado->Usuario = pUsuario;
    FEstado->Senha = pSenha;
    auto estado = FEstado;
    FServidor = std::make_unique<ServidorBase>(pModo == Modo::Simples ? nullptr : &Certificado::Servidor(),
                                               pModo == Modo::Implicito,
                                               [estado](QSslSocket *s) { new SessaoSmtp(s, estado); });
}

ServidorSmtp::~ServidorSmtp() = default;

int ServidorSmtp::Porta() const
{
    return FServidor->FPorta;
}

QList<MensagemSmtp> ServidorSmtp::Mensagens() const
{
    QMutexLocker trava(&FEstado->Trava);
    return FEstado->Mensagens;
}

QStringList ServidorSmtp::Comandos() const
{
    QMutexLocker trava(&FEstado->Trava);
    return FEstado->Comandos;
}

} // namespace teste
