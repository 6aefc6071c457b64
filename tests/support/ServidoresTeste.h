#pragma once
// Local peers of the web-service and mail tests: an HTTP(S) server and an
// SMTP server (plain, STARTTLS or TLS from the start) on 127.0.0.1, each on
// a thread of its own, so a client may block the test's thread while they
// answer. TLS uses a certificate made for the test run by openssl.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace teste {

// A self-signed certificate for 127.0.0.1 and localhost, made once per
// test program. Outro() is another one, which nobody trusts.
struct Certificado {
    QString Arquivo;
    QString Chave;
    static const Certificado &Servidor();
    static const Certificado &Outro();
};

struct RequisicaoHttp {
    QByteArray Metodo;
    QString Alvo; // path and query as sent
    QString Caminho;
    QUrlQuery Query;
    QMap<QByteArray, QByteArray> Cabecalhos; // names in lower case
    QByteArray Corpo;
    QByteArray Cabecalho(const QByteArray &pNome) const { return Cabecalhos.value(pNome.toLower()); }
};

struct RespostaHttp {
    int Status = 200;
    QByteArray Texto = "OK";
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;
    QByteArray Corpo;
    static RespostaHttp Json(int pStatus, const QByteArray &pCorpo);
};

class ServidorBase;
struct EstadoHttp;
struct EstadoSmtp;

class ServidorHttp {
public:
    using TResponder = std::function<RespostaHttp(const RequisicaoHttp &)>;
    // pCertificado empty: plain HTTP.
    explicit ServidorHttp(const Certificado *pCertificado = nullptr);
    ~ServidorHttp();

    QString Base() const; // "http(s)://127.0.0.1:<port>"
    int Porta() const;
    void Responder(TResponder pResponder);
    QList<RequisicaoHttp> Requisicoes() const;
    // Requests whose path starts with pCaminho.
    QList<RequisicaoHttp> Em(const QString &pCaminho) const;
    void Limpar();

private:
    std::shared_ptr<EstadoHttp> FEstado;
    std::unique_ptr<ServidorBase> FServidor;
    bool FTls = false;
};

struct MensagemSmtp {
    QString De;
    QStringList Para; // the envelope's recipients
    QByteArray Dados; // the message as received (dot-stuffing removed)
    bool Tls = false;
    QString Usuario; // who logged in, empty without login
};

class ServidorSmtp {
public:
    enum class Modo { Simples, StartTls, Implicito };
    // Without a user no login is asked for; with one, MAIL needs it.
    ServidorSmtp(Modo pModo, const QString &pUsuario = QString(), const QString &pSenha = QString());
    ~ServidorSmtp();

    int Porta() const;
    QList<MensagemSmtp> Mensagens() const;
    // Every command received, in order (AUTH lines without their data).
    QStringList Comandos() const;

private:
    std::shared_ptr<EstadoSmtp> FEstado;
    std::unique_ptr<ServidorBase> FServidor;
};

} // namespace teste
