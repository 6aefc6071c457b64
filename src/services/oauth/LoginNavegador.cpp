#include "services/oauth/LoginNavegador.h"

#include "common/Exceptions.h"
#include "services/net/NavegadorExterno.h"
#include "services/oauth/fOtr_GoogleAPILoginCallBack.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QString aleatorio(int pBytes)
{
    QByteArray b(pBytes, Qt::Uninitialized);
    for (char &c : b)
        c = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

struct TDadosPagina {
    const char *Titulo;
    const char *Cabecalho;
    const char *Paragrafo;
    const char *CorPagina;
    const char *CorCabecalho;
    bool Voltar;
};

TDadosPagina dadosPagina(TPaginaRetorno pPagina)
{
    switch (pPagina) {
    case TPaginaRetorno::Sucesso:
        return {"Autenticação Concluída", "Autenticação Concluída!", "Você pode fechar esta janela com segurança.",
                "#d4edda", "#155724", false};
    case TPaginaRetorno::ErroProvedor:
        return {"Erro de Autenticação", "Erro de Autenticação",
                "Houve um problema ao capturar o código de autorização. Tente novamente.", "#f8d7da", "#721c24", false};
    case TPaginaRetorno::SemCodigo:
        return {"Erro de Autenticação", "Erro de Autenticação", "Não foi possível capturar o código de autorização.",
                "#f8d7da", "#721c24", false};
    case TPaginaRetorno::Consentimento:
        return {"Consentimento Necessário", "Consentimento Necessário",
                "Você não aceitou todos os consentimentos necessários. Tente novamente.", "#fff3cd", "#856404", true};
    }
    return {};
}

} // namespace

TLoginNavegador::TLoginNavegador(QObject *AOwner) : QObject(AOwner) {}

TLoginNavegador::~TLoginNavegador()
{
    Fechar();
}

int TLoginNavegador::Abrir()
{
    Fechar();
    FEstado = aleatorio(24);
    FVerificador = aleatorio(48);
    FPorta = -1;
    for (int porta = PrimeiraPorta; porta <= UltimaPorta; ++porta) {
        auto servidor = std::make_unique<QTcpServer>();
        if (servidor->listen(QHostAddress::LocalHost, quint16(porta))) {
            FServidor = std::move(servidor);
            FPorta = porta;
            connect(FServidor.get(), &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket *s = FServidor->nextPendingConnection())
                    atender(s);
            });
            break;
        }
        if (servidor->serverError() != QAbstractSocket::AddressInUseError)
            throw TExceptionErroInterno(QStringLiteral("Não foi possível aguardar o retorno do login: ")
                                        + servidor->errorString());
    }
    return FPorta;
}

QString TLoginNavegador::Redirecionamento() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(FPorta);
}

QString TLoginNavegador::ParametrosSeguranca() const
{
    const QByteArray desafio = QCryptographicHash::hash(FVerificador.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QStringLiteral("&state=") + FEstado + QStringLiteral("&code_challenge=") + QString::fromLatin1(desafio)
           + QStringLiteral("&code_challenge_method=S256");
}

QString TLoginNavegador::TextoDe(const QUrlQuery &pParametros)
{
    QStringList linhas;
    for (const auto &[nome, valor] : pParametros.queryItems(QUrl::FullyDecoded))
        linhas << nome + QLatin1Char('=') + valor;
    return linhas.join(QLatin1Char('\n'));
}

bool TLoginNavegador::Executar(const QUrl &pAutorizacao)
{
    FConcluido = false;
    TfOtr_GoogleAPILoginCallBack dialogo(QApplication::activeWindow());
    FDialogo = &dialogo;
    AbrirNoNavegador()(pAutorizacao);
    dialogo.ShowModal();
    FDialogo = nullptr;
    Fechar();
    return FConcluido;
}

bool TLoginNavegador::Login(std::unique_ptr<TLoginNavegador> &pListener, int &pPorta,
                            const std::function<QString(const TLoginNavegador &)> &pEndereco,
                            std::function<TPaginaRetorno(const TRetornoLogin &)> pRetorno,
                            const std::function<void(const QString &)> &pErro)
{
    pListener = std::make_unique<TLoginNavegador>();
    pPorta = pListener->Abrir();
    if (pPorta < 0) {
        pListener.reset();
        pErro(QStringLiteral("Não foi possível aguardar o retorno do login: nenhuma porta livre de %1 a %2.")
                  .arg(PrimeiraPorta)
                  .arg(UltimaPorta));
        return false;
    }
    pListener->OnRetorno = std::move(pRetorno);
    const bool ok = pListener->Executar(QUrl(pEndereco(*pListener) + pListener->ParametrosSeguranca()));
    pListener.reset();
    return ok;
}

TPaginaRetorno TLoginNavegador::TrocarCodigo(const TRetornoLogin &pRetorno,
                                             const std::function<void(const QString &)> &pTrocar)
{
    const QString codigo = pRetorno.Valor(QStringLiteral("code"));
    if (codigo.isEmpty())
        return TPaginaRetorno::SemCodigo;
    pTrocar(codigo);
    Concluir();
    return TPaginaRetorno::Sucesso;
}

void TLoginNavegador::Concluir()
{
    if (!FDialogo)
        return;
    FConcluido = true;
    FDialogo->CallBackLogin();
}

void TLoginNavegador::Fechar()
{
    if (FServidor) {
        FServidor->close();
        FServidor.reset();
    }
}

void TLoginNavegador::atender(QTcpSocket *pSocket)
{
    pSocket->setParent(nullptr);
    connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
    connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] {
        // Only the request line matters; the rest of the request is read
        // and dropped.
        if (!pSocket->canReadLine() || pSocket->property("nx_atendido").toBool())
            return;
        pSocket->setProperty("nx_atendido", true);
        const QList<QByteArray> linha = pSocket->readLine().trimmed().split(' ');
        pSocket->readAll();
        const QUrl url(QString::fromLatin1(linha.value(1)));
        if (linha.value(0) != "GET" || !url.hasQuery()) {
            responder(pSocket, "404 Not Found", {});
            return;
        }
        TRetornoLogin retorno;
        retorno.Parametros = QUrlQuery(url);
        retorno.TextoParametros = TextoDe(retorno.Parametros);
        TPaginaRetorno pagina = TPaginaRetorno::ErroProvedor;
        if (!retorno.TextoParametros.startsWith(QLatin1String("error")) && retorno.Valor(QStringLiteral("state")) == FEstado
            && OnRetorno)
            pagina = OnRetorno(retorno);
        responder(pSocket, "200 OK", Pagina(pagina));
    });
}

void TLoginNavegador::responder(QTcpSocket *pSocket, const QByteArray &pLinhaStatus, const QByteArray &pCorpo)
{
    pSocket->write("HTTP/1.1 " + pLinhaStatus + "\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: "
                   + QByteArray::number(pCorpo.size()) + "\r\nConnection: close\r\n\r\n" + pCorpo);
    // The page goes out now: the listener may stop right after this.
    pSocket->waitForBytesWritten(2000);
    pSocket->disconnectFromHost();
}

QByteArray TLoginNavegador::Pagina(TPaginaRetorno pPagina)
{
    const TDadosPagina d = dadosPagina(pPagina);
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"UTF-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n<title>%1</title>\n<style>\n"
        "body { font-family: \"Segoe UI\", Tahoma, Geneva, Verdana, sans-serif; background-color: %4; display: flex; "
        "justify-content: center; align-items: center; height: 100vh; margin: 0; }\n"
        ".card { background: #fff; padding: 20px 40px; border-radius: 10px; box-shadow: 0 4px 8px rgba(0,0,0,0.1); "
        "text-align: center; }\n"
        "h1 { color: %5; }\np { color: #666; font-size: 14px; }\n"
        "button { background-color: #856404; color: #fff; font-size: 14px; padding: 10px 20px; border-radius: 5px; "
        "border: none; margin-top: 15px; cursor: pointer; }\nbutton:hover { background-color: #704a02; }\n"
        "</style>\n</head>\n<body>\n<div class=\"card\">\n<h1>%2</h1>\n<p>%3</p>\n%6</div>\n</body>\n</html>\n");
    html = html.arg(QString::fromUtf8(d.Titulo), QString::fromUtf8(d.Cabecalho), QString::fromUtf8(d.Paragrafo),
                    QLatin1String(d.CorPagina), QLatin1String(d.CorCabecalho),
                    d.Voltar ? QStringLiteral("<button onclick=\"history.back()\">Voltar</button>\n") : QString());
    return html.toUtf8();
}
