// The OAuth2 browser login on 127.0.0.1 and the two mail providers (Gmail,
// Microsoft Graph) against local peers.

#include "MimeTeste.h"
#include "ProvedoresFalsos.h"
#include "SuporteMensageria.h"

#include "common/Exceptions.h"
#include "services/mail/Otr_GoogleEmailAPI.h"
#include "services/mail/Otr_MicrosoftAPI.h"
#include "services/net/HttpCliente.h"
#include "services/oauth/LoginNavegador.h"
#include "services/oauth/fOtr_GoogleAPILoginCallBack.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace teste {
namespace {

// A GET from another thread while this one serves the listener.
THttpResposta buscar(const QString &pUrl)
{
    THttpResposta r;
    std::atomic<bool> pronto{false};
    std::thread t([&] {
        THttpCliente cliente;
        r = cliente.Get(pUrl);
        pronto = true;
    });
    (void)QTest::qWaitFor([&] { return pronto.load(); }, 10000);
    t.join();
    return r;
}

QString s256(const QString &pVerificador)
{
    return QString::fromLatin1(QCryptographicHash::hash(pVerificador.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

class OAuthTest : public ConfiguracaoTest {};

TEST_F(OAuthTest, TheListenerAnswersOnlyItsOwnStateAndStopsAfterTheLogin)
{
    QTcpServer ocupada1;
    QTcpServer ocupada2;
    ocupada1.listen(QHostAddress::LocalHost, 3000);
    ocupada2.listen(QHostAddress::LocalHost, 3001);
    TLoginNavegador login;
    const int porta = login.Abrir();
    EXPECT_GT(porta, 3001);
    EXPECT_LE(porta, TLoginNavegador::UltimaPorta);
    const QString base = login.Redirecionamento();
    EXPECT_EQ(base, QStringLiteral("http://127.0.0.1:%1").arg(porta));
    const QUrlQuery seguranca(login.ParametrosSeguranca().mid(1));
    EXPECT_EQ(seguranca.queryItemValue(QStringLiteral("state")), login.Estado());
    EXPECT_EQ(seguranca.queryItemValue(QStringLiteral("code_challenge")), s256(login.Verificador()));
    EXPECT_EQ(seguranca.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    EXPECT_GE(login.Verificador().size(), 43);

    int chamadas = 0;
    login.OnRetorno = [&](const TRetornoLogin &r) {
        ++chamadas;
        EXPECT_EQ(r.Valor(QStringLiteral("code")), QStringLiteral("codigo-certo"));
        login.Concluir();
        return TPaginaRetorno::Sucesso;
    };
    const QString erroProvedor = QStringLiteral("Houve um problema ao capturar o código de autorização. Tente novamente.");
    EXPECT_TRUE(QString::fromUtf8(buscar(base + QStringLiteral("/?state=outro&code=codigo-certo")).Corpo).contains(erroProvedor));
    EXPECT_TRUE(QString::fromUtf8(buscar(base + QStringLiteral("/?error=access_denied&state=") + login.Estado()).Corpo)
                    .contains(erroProvedor));
    EXPECT_EQ(buscar(base + QStringLiteral("/favicon.ico")).Status, 404);
    EXPECT_EQ(chamadas, 0);

    {
        NavegadorFalso navegador;
        EXPECT_TRUE(login.Executar(QUrl(QStringLiteral("https://provedor.invalid/auth?redirect_uri=")
                                        + THttpCliente::Codificar(base) + login.ParametrosSeguranca())));
        navegador.Aguardar();
        EXPECT_EQ(navegador.Status, 200);
        EXPECT_TRUE(QString::fromUtf8(navegador.Pagina).contains(QStringLiteral("Autenticação Concluída!")));
    }
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(buscar(base + QStringLiteral("/?state=") + login.Estado() + QStringLiteral("&code=x")).Status, 0);
}

TEST_F(OAuthTest, CancellingTheWaitEndsTheLoginAndALateBrowserFindsNobody)
{
    TLoginNavegador login;
    login.Abrir();
    bool chamado = false;
    login.OnRetorno = [&](const TRetornoLogin &) {
        chamado = true;
        return TPaginaRetorno::Sucesso;
    };
    NavegadorFalso navegador;
    navegador.Responder = false;
    QTimer::singleShot(200, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TfOtr_GoogleAPILoginCallBack *>(w); d && d->isVisible())
                d->Btn_Cancelar->click();
    });
    const QString base = login.Redirecionamento();
    EXPECT_FALSE(login.Executar(QUrl(QStringLiteral("https://provedor.invalid/auth"))));
    EXPECT_EQ(buscar(base + QStringLiteral("/?state=") + login.Estado() + QStringLiteral("&code=codigo-certo")).Status, 0);
    EXPECT_FALSE(chamado);
}

TEST_F(OAuthTest, EachProviderLogsInThroughTheBrowserWithPkce)
{
    struct Caso {
        TEmailProvedor provedor;
        const char *caminhoToken;
    };
    for (const Caso &c : {Caso{EEmailPrv_GMail, "/token"}, Caso{EEmailPrv_Outlook, "/consumers/oauth2/v2.0/token"}}) {
        ProvedoresFalsos provedores;
        ApiUtilFalsa api;
        auto cliente = TOtr_EmailApiBase::getInstance(c.provedor);
        QString acesso;
        QString renovacao;
        {
            NavegadorFalso navegador;
            navegador.Desafio = &provedores.Desafio;
            ASSERT_TRUE(cliente->Autenticar(acesso, renovacao)) << cliente->Erro().toStdString();
            const QUrlQuery q = navegador.Query();
            const QString redirecionamento = QStringLiteral("http://127.0.0.1:%1").arg(cliente->Port());
            EXPECT_EQ(q.queryItemValue(QStringLiteral("client_id")), QStringLiteral("id-do-cliente"));
            EXPECT_EQ(q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), redirecionamento);
            EXPECT_EQ(q.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
            EXPECT_EQ(q.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
            if (c.provedor == EEmailPrv_GMail) {
                EXPECT_EQ(navegador.Aberto.path(), QStringLiteral("/o/oauth2/auth"));
                EXPECT_EQ(q.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded),
                          TOtr_GoogleEmailAPI::Escopos().join(QLatin1Char(' ')) + QLatin1Char(' '));
                EXPECT_EQ(q.queryItemValue(QStringLiteral("prompt")), QStringLiteral("consent"));
                EXPECT_EQ(q.queryItemValue(QStringLiteral("access_type")), QStringLiteral("offline"));
            } else {
                EXPECT_EQ(navegador.Aberto.path(), QStringLiteral("/consumers/oauth2/v2.0/authorize"));
                EXPECT_EQ(q.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded),
                          QStringLiteral("offline_access User.Read Mail.Send"));
                EXPECT_EQ(q.queryItemValue(QStringLiteral("response_mode")), QStringLiteral("query"));
                EXPECT_EQ(q.queryItemValue(QStringLiteral("prompt")), QStringLiteral("login"));
            }
        }
        EXPECT_EQ(acesso, QStringLiteral("acesso-1"));
        EXPECT_EQ(renovacao, QStringLiteral("renova-1"));
        const QList<RequisicaoHttp> trocas = provedores.Servidor.Em(QLatin1String(c.caminhoToken));
        ASSERT_EQ(trocas.size(), 1);
        if (c.provedor == EEmailPrv_GMail) {
            const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(trocas[0].Corpo.toStdString());
            std::vector<std::string> membros;
            for (const auto &m : corpo.items())
                membros.push_back(m.key());
            EXPECT_EQ(membros, (std::vector<std::string>{"code", "client_id", "client_secret", "redirect_uri",
                                                         "grant_type", "code_verifier"}));
            EXPECT_EQ(corpo["client_secret"], "segredo-do-cliente");
        } else {
            const QUrlQuery formulario(QString::fromUtf8(trocas[0].Corpo));
            QStringList nomes;
            for (const auto &[nome, valor] : formulario.queryItems())
                nomes << nome;
            EXPECT_EQ(nomes, (QStringList{QStringLiteral("client_id"), QStringLiteral("grant_type"), QStringLiteral("code"),
                                          QStringLiteral("redirect_uri"), QStringLiteral("code_verifier")}));
        }
    }
}

TEST_F(OAuthTest, AMissingCodeOrAWrongVerifierIsNoLogin)
{
    ProvedoresFalsos provedores;
    ApiUtilFalsa api;
    auto cliente = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    QString acesso;
    QString renovacao;
    {
        // The provider sends back no code: the page says so and the wait
        // goes on until the user cancels.
        NavegadorFalso navegador(QStringLiteral("scope=x"));
        QTimer::singleShot(1500, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TfOtr_GoogleAPILoginCallBack *>(w); d && d->isVisible())
                    d->Btn_Cancelar->click();
        });
        EXPECT_FALSE(cliente->Autenticar(acesso, renovacao));
        navegador.Aguardar();
        EXPECT_TRUE(QString::fromUtf8(navegador.Pagina).contains(QStringLiteral("Não foi possível capturar o código de autorização.")));
    }
    EXPECT_TRUE(acesso.isEmpty());
    // A code exchanged without the login's verifier is refused by the provider.
    {
        NavegadorFalso navegador;
        QString outro = QStringLiteral("desafio-de-outro-login");
        navegador.Desafio = &outro;
        provedores.Desafio = QStringLiteral("diferente");
        EXPECT_FALSE(cliente->Autenticar(acesso, renovacao));
        EXPECT_TRUE(cliente->Erro().startsWith(QLatin1String("Erro ao tentar autenticar: ")));
    }
}

TEST_F(OAuthTest, GmailSendsTheMessageAsBase64UrlInRaw)
{
    ProvedoresFalsos provedores;
    auto cliente = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    const QString anexo = Arquivo(QStringLiteral("nota.xml"), "<nfe>1</nfe>");
    ASSERT_TRUE(cliente->SendEmail(QStringLiteral("acesso-1"), QStringLiteral("renova-1"), QStringLiteral("Nota fiscal nº 10"),
                                   QStringLiteral("<p>Olá</p>"), true, EmailPr_Media, {QStringLiteral("ana@exemplo.com")},
                                   {QStringLiteral("resposta@exemplo.com")}, {QStringLiteral("bia@exemplo.com")},
                                   {QStringLiteral("oculto@exemplo.com")}, {anexo}))
        << cliente->Erro().toStdString();
    const QList<RequisicaoHttp> envios = provedores.Servidor.Em(QStringLiteral("/gmail/v1/users/me/messages/send"));
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].Cabecalho("Authorization"), QByteArray("Bearer acesso-1"));
    const nlohmann::json corpo = nlohmann::json::parse(envios[0].Corpo.toStdString());
    const QByteArray raw = QByteArray::fromStdString(corpo["raw"].get<std::string>());
    EXPECT_FALSE(raw.contains('+') || raw.contains('/') || raw.contains('\n'));
    const ParteMime lida = LerMime(QByteArray::fromBase64(raw, QByteArray::Base64UrlEncoding));
    EXPECT_EQ(lida.Cabecalho("To"), QStringLiteral("ana@exemplo.com"));
    EXPECT_EQ(lida.Cabecalho("Cc"), QStringLiteral("bia@exemplo.com"));
    EXPECT_EQ(lida.Cabecalho("Bcc"), QStringLiteral("oculto@exemplo.com"));
    EXPECT_EQ(lida.Cabecalho("Reply-To"), QStringLiteral("resposta@exemplo.com"));
    EXPECT_EQ(lida.Cabecalho("Subject"), QStringLiteral("Nota fiscal nº 10"));
    EXPECT_EQ(lida.Cabecalho("X-Priority"), QStringLiteral("3"));
    ASSERT_EQ(lida.Partes.size(), 2);
    EXPECT_EQ(lida.Partes[0].Cabecalho("Content-Type"), QStringLiteral("text/html; charset=UTF-8"));
    EXPECT_EQ(lida.Partes[1].Corpo, QByteArray("<nfe>1</nfe>"));

    provedores.StatusEnvio = {403};
    EXPECT_FALSE(cliente->SendEmail(QStringLiteral("acesso-1"), {}, QStringLiteral("x"), QStringLiteral("y"), false,
                                    EmailPr_Normal, {QStringLiteral("ana@exemplo.com")}, {}, {}, {}, {}));
    EXPECT_EQ(cliente->Erro(), QStringLiteral("Erro no envio: Forbidden"));
    provedores.Servidor.Limpar();
    EXPECT_FALSE(cliente->SendEmail(QString(), {}, QStringLiteral("x"), QStringLiteral("y"), false, EmailPr_Normal,
                                    {QStringLiteral("ana@exemplo.com")}, {}, {}, {}, {}));
    EXPECT_EQ(cliente->Erro(), QStringLiteral("Access Token não informado"));
    EXPECT_TRUE(provedores.Servidor.Requisicoes().isEmpty());
}

TEST_F(OAuthTest, GraphBodiesCarryOnlyWhatTheMessageHas)
{
    const auto corpo = [](const TDestinatario &pResponder, TEMailPrioridade pPrioridade) {
        return nlohmann::ordered_json::parse(TOtr_MicrosoftAPI::CorpoEnvio(QStringLiteral("Assunto"), QStringLiteral("Texto"),
                                                                           false, pPrioridade, {QStringLiteral("ana@exemplo.com")},
                                                                           pResponder, {}, {}, {})
                                                 .toStdString());
    };
    const nlohmann::ordered_json minimo = corpo({}, EmailPr_Media);
    std::vector<std::string> membros;
    for (const auto &m : minimo["message"].items())
        membros.push_back(m.key());
    EXPECT_EQ(membros, (std::vector<std::string>{"subject", "body", "toRecipients", "importance"}));
    EXPECT_EQ(minimo["message"]["body"]["contentType"], "Text");
    EXPECT_EQ(minimo["message"]["importance"], "normal");
    EXPECT_EQ(minimo["saveToSentItems"], true);
    const nlohmann::ordered_json resposta = corpo({QStringLiteral("resposta@exemplo.com")}, EmailPr_Urgente);
    EXPECT_EQ(resposta["message"]["importance"], "high");
    EXPECT_EQ(resposta["message"]["toRecipients"].size(), 1u);
    EXPECT_EQ(resposta["message"]["toRecipients"][0]["emailAddress"]["address"], "ana@exemplo.com");
    EXPECT_EQ(resposta["message"]["replyTo"][0]["emailAddress"]["address"], "resposta@exemplo.com");
    EXPECT_EQ(corpo({}, EmailPr_Baixa)["message"]["importance"], "low");

    const QString anexo = Arquivo(QStringLiteral("a \"b\".txt"), "conteúdo");
    const nlohmann::json comAnexo = nlohmann::json::parse(
        TOtr_MicrosoftAPI::CorpoEnvio(QStringLiteral("S"), QStringLiteral("T"), true, EmailPr_Normal, {}, {}, {}, {}, {anexo})
            .toStdString());
    EXPECT_EQ(comAnexo["message"]["attachments"][0]["name"], "a \"b\".txt");
    EXPECT_EQ(comAnexo["message"]["attachments"][0]["contentBytes"], QByteArray("conteúdo").toBase64().toStdString());
    EXPECT_EQ(comAnexo["message"]["toRecipients"].size(), 0u);
}

TEST_F(OAuthTest, GraphRenewsARefusedTokenOnceAndSendsAgain)
{
    ProvedoresFalsos provedores;
    ApiUtilFalsa api;
    auto cliente = TOtr_EmailApiBase::getInstance(EEmailPrv_Outlook);
    provedores.StatusEnvio = {401};
    ASSERT_TRUE(cliente->SendEmail(QStringLiteral("vencido"), QStringLiteral("renova-1"), QStringLiteral("A"),
                                   QStringLiteral("B"), false, EmailPr_Normal, {QStringLiteral("ana@exemplo.com")}, {}, {},
                                   {}, {}));
    QList<RequisicaoHttp> envios = provedores.Servidor.Em(QStringLiteral("/v1.0/me/sendMail"));
    ASSERT_EQ(envios.size(), 2);
    EXPECT_EQ(envios[1].Cabecalho("Authorization"), QByteArray("Bearer acesso-renovado-1"));
    EXPECT_EQ(cliente->AccessToken(), QStringLiteral("acesso-renovado-1"));
    EXPECT_EQ(cliente->RefreshToken(), QStringLiteral("renova-novo"));

    // A renewed token refused again: no third attempt.
    provedores.Servidor.Limpar();
    provedores.StatusEnvio = {401, 401, 401};
    EXPECT_FALSE(cliente->SendEmail(QStringLiteral("vencido"), QStringLiteral("renova-1"), QStringLiteral("A"),
                                    QStringLiteral("B"), false, EmailPr_Normal, {QStringLiteral("ana@exemplo.com")}, {}, {},
                                    {}, {}));
    EXPECT_EQ(provedores.Servidor.Em(QStringLiteral("/v1.0/me/sendMail")).size(), 2);
}

TEST_F(OAuthTest, VerifyingAnAccountTellsARefusalFromAMissingNetwork)
{
    ProvedoresFalsos provedores;
    ApiUtilFalsa api;
    for (const TEmailProvedor p : {EEmailPrv_GMail, EEmailPrv_Outlook}) {
        auto cliente = TOtr_EmailApiBase::getInstance(p);
        QString acesso = QStringLiteral("velho");
        QString renovacao = QStringLiteral("renova-1");
        provedores.EscoposRenovacao = p == EEmailPrv_GMail ? TOtr_GoogleEmailAPI::Escopos().join(QLatin1Char(' '))
                                                           : QStringLiteral("offline_access User.Read Mail.Send");
        EXPECT_TRUE(cliente->VerificarConta(acesso, renovacao));
        EXPECT_TRUE(acesso.startsWith(QLatin1String("acesso-renovado-")));
        // Microsoft replaces the refresh token, Google keeps it.
        EXPECT_EQ(renovacao, p == EEmailPrv_GMail ? QStringLiteral("renova-1") : QStringLiteral("renova-novo"));

        // A renewal that lacks the sending scope: refused, new token taken.
        provedores.EscoposRenovacao = QStringLiteral("https://www.googleapis.com/auth/userinfo.email User.Read");
        acesso = QStringLiteral("velho");
        EXPECT_FALSE(cliente->VerificarConta(acesso, renovacao));
        EXPECT_TRUE(acesso.startsWith(QLatin1String("acesso-renovado-")));
        EXPECT_FALSE(cliente->FalhaDeRede());

        provedores.StatusRenovacao = 400;
        acesso = QStringLiteral("velho");
        EXPECT_FALSE(cliente->VerificarConta(acesso, renovacao));
        EXPECT_FALSE(cliente->FalhaDeRede());
        provedores.StatusRenovacao = 200;
    }
    for (const char *chave : {"GOOGLE_TOKEN_URL", "MICROSOFT_LOGIN_URL"})
        Configurar(QStringLiteral("SERVICOS"), QLatin1String(chave), QStringLiteral("https://127.0.0.1:1"));
    for (const TEmailProvedor p : {EEmailPrv_GMail, EEmailPrv_Outlook}) {
        auto cliente = TOtr_EmailApiBase::getInstance(p);
        QString acesso = QStringLiteral("velho");
        QString renovacao = QStringLiteral("renova-1");
        EXPECT_FALSE(cliente->VerificarConta(acesso, renovacao));
        EXPECT_TRUE(cliente->FalhaDeRede());
    }
    EXPECT_THROW(TOtr_EmailApiBase::getInstance(7), TExceptionValidacao);
}

} // namespace
} // namespace teste
