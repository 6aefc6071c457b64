#include "services/net/HttpCliente.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

CURL *handle(void *p)
{
    return static_cast<CURL *>(p);
}

// Frees a header list on every path.
struct TListaCurl {
    curl_slist *Lista = nullptr;
    ~TListaCurl() { curl_slist_free_all(Lista); }
    void Add(const QByteArray &pLinha) { Lista = curl_slist_append(Lista, pLinha.constData()); }
};

struct TMimeCurl {
    curl_mime *Mime = nullptr;
    ~TMimeCurl() { curl_mime_free(Mime); }
};

size_t gravarCorpo(char *pDados, size_t pTamanho, size_t pItens, void *pDestino)
{
    static_cast<QByteArray *>(pDestino)->append(pDados, qsizetype(pTamanho * pItens));
    return pTamanho * pItens;
}

size_t gravarCabecalho(char *pDados, size_t pTamanho, size_t pItens, void *pDestino)
{
    auto *resposta = static_cast<THttpResposta *>(pDestino);
    const QByteArray linha = QByteArray(pDados, qsizetype(pTamanho * pItens)).trimmed();
    if (linha.startsWith("HTTP/")) {
        // A new answer (after a redirect or an interim answer) starts over.
        resposta->Cabecalhos.clear();
        const QList<QByteArray> partes = linha.split(' ');
        resposta->StatusTexto = partes.size() > 2 ? QString::fromUtf8(linha.mid(partes[0].size() + partes[1].size() + 2))
                                                  : QString();
    } else if (const qsizetype p = linha.indexOf(':'); p > 0) {
        resposta->Cabecalhos.append({linha.left(p).trimmed(), linha.mid(p + 1).trimmed()});
    }
    return pTamanho * pItens;
}

} // namespace

// What a request sends: bytes in memory or a file, read by libcurl as it
// goes, or a multipart form.
struct THttpCliente::TEnvio {
    QByteArray Bytes;
    qsizetype Posicao = 0;
    QFile *Arquivo = nullptr;
    bool TemCorpo = false;
    qint64 Tamanho() const { return Arquivo ? Arquivo->size() : Bytes.size(); }
    curl_mime *Formulario = nullptr;

    static size_t ler(char *pDestino, size_t pTamanho, size_t pItens, void *pEnvio)
    {
        auto *e = static_cast<TEnvio *>(pEnvio);
        const qint64 maximo = qint64(pTamanho * pItens);
        if (e->Arquivo) {
            const qint64 lidos = e->Arquivo->read(pDestino, maximo);
            return lidos < 0 ? CURL_READFUNC_ABORT : size_t(lidos);
        }
        const qint64 n = qMin<qint64>(maximo, e->Bytes.size() - e->Posicao);
        memcpy(pDestino, e->Bytes.constData() + e->Posicao, size_t(n));
        e->Posicao += n;
        return size_t(n);
    }
};

namespace {

struct TProgressoCurl {
    std::function<void(qint64, qint64)> *Evento;
};

int progresso(void *pDados, curl_off_t, curl_off_t, curl_off_t pTotalEnvio, curl_off_t pEnviados)
{
    auto *p = static_cast<TProgressoCurl *>(pDados);
    if (p->Evento && *p->Evento && pTotalEnvio > 0)
        (*p->Evento)(qint64(pEnviados), qint64(pTotalEnvio));
    return 0;
}

} // namespace

QByteArray THttpResposta::Cabecalho(const QByteArray &pNome) const
{
    for (const auto &c : Cabecalhos)
        if (c.first.compare(pNome, Qt::CaseInsensitive) == 0)
            return c.second;
    return {};
}

void THttpCliente::IniciarBiblioteca()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

THttpCliente::THttpCliente()
{
    IniciarBiblioteca();
    FCurl = curl_easy_init();
}

THttpCliente::~THttpCliente()
{
    curl_easy_cleanup(handle(FCurl));
}

QString &THttpCliente::ArquivoCA()
{
    static QString arquivo;
    return arquivo;
}

void THttpCliente::setCabecalho(const QByteArray &pNome, const QByteArray &pValor)
{
    FCabecalhos.removeIf([&](const auto &c) { return c.first.compare(pNome, Qt::CaseInsensitive) == 0; });
    if (!pValor.isEmpty())
        FCabecalhos.append({pNome, pValor});
}

QByteArray THttpCliente::Cabecalho(const QByteArray &pNome) const
{
    for (const auto &c : FCabecalhos)
        if (c.first.compare(pNome, Qt::CaseInsensitive) == 0)
            return c.second;
    return {};
}

QString THttpCliente::Codificar(const QString &pValor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(pValor));
}

QByteArray THttpCliente::Formulario(const QList<QPair<QString, QString>> &pCampos)
{
    QByteArray r;
    for (const auto &c : pCampos) {
        if (!r.isEmpty())
            r += '&';
        r += QUrl::toPercentEncoding(c.first) + '=' + QUrl::toPercentEncoding(c.second);
    }
    return r;
}

THttpResposta THttpCliente::Enviar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo,
                                   const TCabecalhosHttp &pCabecalhos)
{
    TEnvio envio;
    envio.Bytes = pCorpo;
    envio.TemCorpo = !pCorpo.isEmpty() || pMetodo == "POST" || pMetodo == "PUT" || pMetodo == "PATCH";
    return executar(pMetodo, pUrl, pCabecalhos, envio);
}

THttpResposta THttpCliente::EnviarArquivo(const QByteArray &pMetodo, const QString &pUrl, const QString &pArquivo,
                                          const TCabecalhosHttp &pCabecalhos)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        THttpResposta r;
        r.Erro = QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(pArquivo);
        return r;
    }
    TEnvio envio;
    envio.Arquivo = &arquivo;
    envio.TemCorpo = true;
    return executar(pMetodo, pUrl, pCabecalhos, envio);
}

THttpResposta THttpCliente::EnviarFormulario(const QString &pUrl, const QString &pCampo, const QString &pArquivo,
                                             const QByteArray &pTipoConteudo, const TCabecalhosHttp &pCabecalhos)
{
    if (!QFile::exists(pArquivo)) {
        THttpResposta r;
        r.Erro = QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(pArquivo);
        return r;
    }
    TMimeCurl mime;
    mime.Mime = curl_mime_init(handle(FCurl));
    curl_mimepart *parte = curl_mime_addpart(mime.Mime);
    curl_mime_name(parte, pCampo.toUtf8().constData());
    curl_mime_filedata(parte, QFile::encodeName(pArquivo).constData());
    curl_mime_type(parte, pTipoConteudo.constData());
    TEnvio envio;
    envio.Formulario = mime.Mime;
    return executar("POST", pUrl, pCabecalhos, envio);
}

THttpResposta THttpCliente::executar(const QByteArray &pMetodo, const QString &pUrl,
                                     const TCabecalhosHttp &pCabecalhos, TEnvio &pEnvio)
{
    CURL *c = handle(FCurl);
    curl_easy_reset(c);
    THttpResposta resposta;
    char erro[CURL_ERROR_SIZE] = {0};
    const QByteArray url = pUrl.toUtf8();
    const bool seguro = pUrl.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, seguro ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(ArquivoCA());
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (FCookies)
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
    if (FConexaoDireta)
        curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(FTempoConexao));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(FTempoResposta));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &gravarCorpo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta.Corpo);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &gravarCabecalho);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta);

    TListaCurl cabecalhos;
    TCabecalhosHttp todos = FCabecalhos;
    for (const auto &extra : pCabecalhos) {
        todos.removeIf([&](const auto &x) { return x.first.compare(extra.first, Qt::CaseInsensitive) == 0; });
        todos.append(extra);
    }
    for (const auto &h : todos)
        cabecalhos.Add(h.first + ": " + h.second);
    cabecalhos.Add("Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.Lista);

    TProgressoCurl progressoDados{&OnProgressoEnvio};
    if (OnProgressoEnvio) {
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &progresso);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &progressoDados);
    }

    if (pEnvio.Formulario) {
        curl_easy_setopt(c, CURLOPT_MIMEPOST, pEnvio.Formulario);
    } else if (pEnvio.TemCorpo) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(pEnvio.Tamanho()));
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &TEnvio::ler);
        curl_easy_setopt(c, CURLOPT_READDATA, &pEnvio);
    }
    if (pMetodo != "GET" && pMetodo != "POST")
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, pMetodo.constData());

    const CURLcode codigo = curl_easy_perform(c);
    if (codigo != CURLE_OK) {
        resposta = THttpResposta();
        resposta.Erro = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(codigo));
        return resposta;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    resposta.Status = int(status);
    if (resposta.StatusTexto.isEmpty())
        resposta.StatusTexto = QString::number(status);
    return resposta;
}
