#pragma once
// The HTTP client of the web-service clients (mail providers, Google, the
// maker's API, the upload and postal services): one libcurl handle, used
// synchronously by the thread that owns the object.
//
// Every request verifies the server's certificate and host name against the
// system's trust store (or the file ArquivoCA() names); redirects are
// followed, never from HTTPS down to HTTP; "gzip, deflate" are accepted;
// cookies are kept only when asked. A request never raises for network or
// HTTP failures: the answer carries the status (0 when no answer came) and
// the transport's error text.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

using TCabecalhosHttp = QList<QPair<QByteArray, QByteArray>>;

struct THttpResposta {
    int Status = 0;          // 0: no answer (see Erro)
    QString StatusTexto;     // the reason phrase, or the status number when the server gives none
    QByteArray Corpo;
    TCabecalhosHttp Cabecalhos;
    QString Erro;            // the transport's error text when Status is 0

    // The first header of that name (case ignored); empty when absent.
    QByteArray Cabecalho(const QByteArray &pNome) const;
    bool Sucesso() const { return Status >= 200 && Status < 300; }
    // An answer arrived, whatever its status.
    bool Respondeu() const { return Status != 0; }
};

class THttpCliente {
public:
    THttpCliente();
    ~THttpCliente();
    THttpCliente(const THttpCliente &) = delete;
    THttpCliente &operator=(const THttpCliente &) = delete;

    // Headers sent with every request (a later value replaces an earlier
    // one of the same name); an empty value removes the header.
    void setCabecalho(const QByteArray &pNome, const QByteArray &pValor);
    QByteArray Cabecalho(const QByteArray &pNome) const;

    // Time limits in milliseconds (0: none).
    void setTempoConexao(int pMs) { FTempoConexao = pMs; }
    int TempoConexao() const { return FTempoConexao; }
    void setTempoResposta(int pMs) { FTempoResposta = pMs; }
    int TempoResposta() const { return FTempoResposta; }
    // Keep the cookies the servers set, for the object's life.
    void setCookies(bool pValor) { FCookies = pValor; }
    // Ignore the proxies of the environment.
    void setConexaoDireta(bool pValor) { FConexaoDireta = pValor; }

    // Called while a body is sent: bytes sent so far and the total.
    std::function<void(qint64 pEnviados, qint64 pTotal)> OnProgressoEnvio;

    THttpResposta Enviar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo = {},
                         const TCabecalhosHttp &pCabecalhos = {});
    THttpResposta Get(const QString &pUrl, const TCabecalhosHttp &pCabecalhos = {})
    {
        return Enviar("GET", pUrl, {}, pCabecalhos);
    }
    // The bytes of a file as the body.
    THttpResposta EnviarArquivo(const QByteArray &pMetodo, const QString &pUrl, const QString &pArquivo,
                                const TCabecalhosHttp &pCabecalhos = {});
    // A multipart form with one file field.
    THttpResposta EnviarFormulario(const QString &pUrl, const QString &pCampo, const QString &pArquivo,
                                   const QByteArray &pTipoConteudo, const TCabecalhosHttp &pCabecalhos = {});

    // libcurl's global start, once per process (any libcurl user calls it
    // before its first handle).
    static void IniciarBiblioteca();
    // Trust anchors used in place of the system's (empty: the system's).
    static QString &ArquivoCA();
    // A query or form value percent-encoded (unreserved characters kept).
    static QString Codificar(const QString &pValor);
    // "name=value&..." with both sides percent-encoded.
    static QByteArray Formulario(const QList<QPair<QString, QString>> &pCampos);

private:
    struct TEnvio;
    THttpResposta executar(const QByteArray &pMetodo, const QString &pUrl, const TCabecalhosHttp &pCabecalhos,
                           TEnvio &pEnvio);

    void *FCurl = nullptr;
    TCabecalhosHttp FCabecalhos;
    int FTempoConexao = 0;
    int FTempoResposta = 0;
    bool FCookies = false;
    bool FConexaoDireta = false;
};
