// The Google link of the user against a local server playing Google's
// token, profile, Drive, People and Calendar endpoints.

#include "ProvedoresFalsos.h"
#include "SuporteMensageria.h"

#include "common/TipoComum.h"
#include "services/google/Otr_GoogleAPI.h"
#include "services/google/forms/fOtr_GoogleDriveSend.h"
#include "shell/ModalVigia.h"
#include "services/mail/SegredosConta.h"
#include "services/net/NavegadorExterno.h"
#include "services/oauth/fOtr_GoogleAPILoginCallBack.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <nlohmann/json.hpp>

namespace teste {
namespace {

using Json = nlohmann::ordered_json;

class GoogleAPITest : public MensageriaTest {
protected:
    void SetUp() override
    {
        MensageriaTest::SetUp();
        FProvedores = std::make_unique<ProvedoresFalsos>();
        FProvedores->EscoposRenovacao = TOtr_GoogleAPI::Escopos().join(QLatin1Char(' '));
        FApi = std::make_unique<ApiUtilFalsa>();
        FGoogle = TOtr_GoogleAPI::getInstance();
        FGoogle->ExibirProgress = false;
        AbrirNoNavegador() = [this](const QUrl &pUrl) { FAbertos << pUrl; };
    }
    void TearDown() override
    {
        AbrirNoNavegador() = nullptr;
        FApi.reset();
        FProvedores.reset();
        MensageriaTest::TearDown();
    }

    // The Google server answers with pResponder, tokens as ProvedoresFalsos.
    void responder(std::function<RespostaHttp(const RequisicaoHttp &)> pResponder)
    {
        FServidor.Responder(std::move(pResponder));
        for (const char *chave : {"GOOGLE_API_URL", "GOOGLE_PEOPLE_URL", "GOOGLE_DRIVE_WEB_URL"})
            Configurar(QStringLiteral("SERVICOS"), QLatin1String(chave), FServidor.Base());
    }

    void vincular()
    {
        FGoogle->UsuarioVinculado(1);
        FGoogle->SalvarTokens(QStringLiteral("acesso-1"), QStringLiteral("renova-1"));
    }

    std::unique_ptr<ProvedoresFalsos> FProvedores;
    std::unique_ptr<ApiUtilFalsa> FApi;
    ServidorHttp FServidor{&Certificado::Servidor()};
    TOtr_GoogleAPI *FGoogle = nullptr;
    QList<QUrl> FAbertos;
};

TEST_F(GoogleAPITest, TheLinkIsStoredEncipheredAndReusedWithoutARequest)
{
    EXPECT_FALSE(FGoogle->UsuarioVinculado(1));
    {
        // The user unticks the contacts: the consent page, and the wait goes on.
        NavegadorFalso navegador(QStringLiteral("code=codigo-certo&scope=") +
                                 THttpCliente::Codificar(QStringLiteral("https://www.googleapis.com/auth/drive.file")));
        navegador.Desafio = &FProvedores->Desafio;
        QTimer::singleShot(1500, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TfOtr_GoogleAPILoginCallBack *>(w); d && d->isVisible())
                    d->Btn_Cancelar->click();
        });
        EXPECT_FALSE(FGoogle->Autenticar(1));
        navegador.Aguardar();
        EXPECT_TRUE(QString::fromUtf8(navegador.Pagina).contains(QStringLiteral("Consentimento Necessário")));
    }
    {
        NavegadorFalso navegador(QStringLiteral("code=codigo-certo&scope=") +
                                 THttpCliente::Codificar(TOtr_GoogleAPI::Escopos().join(QLatin1Char(' '))));
        navegador.Desafio = &FProvedores->Desafio;
        EXPECT_TRUE(FGoogle->Autenticar(1));
        EXPECT_EQ(QUrlQuery(navegador.Aberto).queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded),
                  TOtr_GoogleAPI::Escopos().join(QLatin1Char(' ')) + QLatin1Char(' '));
    }
    const QString guardado =
        Consultar(QStringLiteral("SELECT ACCESS_TOKEN FROM SYS_USUARIO_INTEGRACAO WHERE FK_SYS_USUARIO = 1 AND TIPO = 0")).toString();
    EXPECT_FALSE(guardado.contains(QLatin1String("acesso-1")));
    EXPECT_EQ(DecifrarToken(guardado), QStringLiteral("acesso-1"));

    // Stored: no request at all, expired or not.
    FProvedores->Servidor.Limpar();
    TOtr_GoogleAPI::FINALIZAR();
    EXPECT_TRUE(TOtr_GoogleAPI::getInstance()->Autenticar(1));
    EXPECT_EQ(TOtr_GoogleAPI::getInstance()->AccessToken(), QStringLiteral("acesso-1"));
    EXPECT_TRUE(FProvedores->Servidor.Requisicoes().isEmpty());

    Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA, FK_USUARIO) VALUES (1, 'X', CURRENT_TIMESTAMP, 1)"));
    Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA, FK_USUARIO) VALUES (2, 'Y', CURRENT_TIMESTAMP, 2)"));
    TOtr_GoogleAPI::getInstance()->Deslogar();
    EXPECT_FALSE(TOtr_GoogleAPI::getInstance()->UsuarioVinculado(1));
    EXPECT_EQ(Consultar(QStringLiteral("SELECT LIST(NOME) FROM EMAIL_GOOGLE_MASTER")).toString(), QStringLiteral("Y"))
        << "only the user's own contacts go";
    EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_USUARIO_INTEGRACAO")).toInt(), 0);
}

TEST_F(GoogleAPITest, UploadsGoToTheSystemFolderWithTheirTypeAndRange)
{
    vincular();
    QList<QByteArray> pastas;
    responder([&](const RequisicaoHttp &r) {
        if (r.Caminho == QLatin1String("/drive/v3/files") && r.Metodo == "GET")
            return RespostaHttp::Json(200, pastas.isEmpty() ? R"({"files":[]})" : R"({"files":[{"id":"pasta-1","name":"Nolvex"}]})");
        if (r.Caminho == QLatin1String("/drive/v3/files") && r.Metodo == "POST") {
            pastas << r.Corpo;
            return RespostaHttp::Json(200, R"({"id":"pasta-1"})");
        }
        if (r.Caminho == QLatin1String("/upload/drive/v3/files") && r.Metodo == "POST") {
            RespostaHttp resposta = RespostaHttp::Json(200, "{}");
            resposta.Cabecalhos << qMakePair(QByteArray("Location"), (FServidor.Base() + QStringLiteral("/sessao/1")).toUtf8());
            return resposta;
        }
        if (r.Caminho == QLatin1String("/sessao/1"))
            return RespostaHttp::Json(200, R"({"id":"arquivo-9"})");
        return RespostaHttp::Json(404, "{}");
    });
    const QString arquivo = Arquivo(QStringLiteral("Boleto \"5\".PDF"), "12345");
    FGoogle->SendFile(arquivo, QStringLiteral("Boleto \"5\".PDF"), true);

    ASSERT_EQ(pastas.size(), 1);
    EXPECT_EQ(pastas[0], QByteArray(R"({"name":"Nolvex","mimeType":"application/vnd.google-apps.folder"})"));
    const QList<RequisicaoHttp> consultas = FServidor.Em(QStringLiteral("/drive/v3/files"));
    EXPECT_EQ(consultas[0].Query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("mimeType=\"application/vnd.google-apps.folder\" and name=\"Nolvex\""));
    const QList<RequisicaoHttp> sessao = FServidor.Em(QStringLiteral("/upload/drive/v3/files"));
    ASSERT_EQ(sessao.size(), 1);
    EXPECT_EQ(sessao[0].Query.queryItemValue(QStringLiteral("uploadType")), QStringLiteral("resumable"));
    EXPECT_EQ(sessao[0].Corpo, QByteArray(R"({"name":"Boleto \"5\".PDF","parents":["pasta-1"],"mimeType":"application/pdf"})"));
    const QList<RequisicaoHttp> envio = FServidor.Em(QStringLiteral("/sessao/1"));
    ASSERT_EQ(envio.size(), 1);
    EXPECT_EQ(envio[0].Metodo, QByteArray("PUT"));
    EXPECT_EQ(envio[0].Corpo, QByteArray("12345"));
    EXPECT_EQ(envio[0].Cabecalho("Content-Range"), QByteArray("bytes 0-4/5"));
    EXPECT_EQ(envio[0].Cabecalho("Content-Type"), QByteArray("application/pdf"));
    EXPECT_EQ(envio[0].Cabecalho("Authorization"), QByteArray("Bearer acesso-1"));
    ASSERT_EQ(FAbertos.size(), 1);
    EXPECT_EQ(FAbertos[0].toString(), FServidor.Base() + QStringLiteral("/file/d/arquivo-9/view?usp=sharing"));

    // Without the browser the link goes to the clipboard; an unknown
    // extension is sent as octet-stream.
    FServidor.Limpar();
    FGoogle->SendFile(Arquivo(QStringLiteral("dados.abc"), "x"), QStringLiteral("dados.abc"), false);
    EXPECT_TRUE(FServidor.Em(QStringLiteral("/upload")).value(0).Corpo.contains("\"mimeType\":\"application/octet-stream\""));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), FServidor.Base() + QStringLiteral("/file/d/arquivo-9/view?usp=sharing"));
    EXPECT_EQ(FAbertos.size(), 1);
}

TEST_F(GoogleAPITest, ARefusedRequestRenewsTheTokenAndIsRepeatedOnlyOnce)
{
    vincular();
    responder([](const RequisicaoHttp &) { return RespostaHttp::Json(401, R"({"error":"expired"})"); });
    EXPECT_TRUE(FGoogle->ObterPastaDrive(QStringLiteral("Nolvex")).isEmpty());
    const QList<RequisicaoHttp> tentativas = FServidor.Em(QStringLiteral("/drive/v3/files"));
    ASSERT_EQ(tentativas.size(), 2);
    EXPECT_EQ(tentativas[0].Cabecalho("Authorization"), QByteArray("Bearer acesso-1"));
    EXPECT_EQ(tentativas[1].Cabecalho("Authorization"), QByteArray("Bearer acesso-renovado-1"));
    // The renewal was saved for the user.
    EXPECT_EQ(DecifrarToken(Consultar(QStringLiteral("SELECT ACCESS_TOKEN FROM SYS_USUARIO_INTEGRACAO")).toString()),
              QStringLiteral("acesso-renovado-1"));
}

TEST_F(GoogleAPITest, TheProfileReadsNameEmailAndPicture)
{
    vincular();
    QImage png(3, 2, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    png.setPixelColor(0, 0, Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    bool existe = true;
    responder([&](const RequisicaoHttp &r) {
        if (r.Caminho == QLatin1String("/oauth2/v1/userinfo"))
            return RespostaHttp::Json(200, "{\"email\":\"ana@gmail.com\",\"name\":\"Ana\",\"picture\":\"" +
                                               (FServidor.Base() + QStringLiteral("/foto.png")).toUtf8() + "\"}");
        if (!existe)
            return RespostaHttp::Json(404, "");
        RespostaHttp foto;
        foto.Corpo = bytes;
        return foto;
    });
    ASSERT_TRUE(FGoogle->LoadPerfil());
    EXPECT_EQ(FGoogle->Name(), QStringLiteral("Ana"));
    EXPECT_EQ(FGoogle->Email(), QStringLiteral("ana@gmail.com"));
    EXPECT_EQ(FGoogle->Picture().size(), QSize(3, 2));
    EXPECT_EQ(FGoogle->Picture().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(FGoogle->Picture().pixelColor(1, 1), QColor(Qt::white));

    existe = false;
    TOtr_GoogleAPI::FINALIZAR();
    FGoogle = TOtr_GoogleAPI::getInstance();
    FGoogle->UsuarioVinculado(1);
    EXPECT_FALSE(FGoogle->LoadPerfil());
    EXPECT_EQ(FGoogle->Name(), QStringLiteral("Ana"));
    EXPECT_EQ(FGoogle->Email(), QStringLiteral("ana@gmail.com"));
}

TEST_F(GoogleAPITest, ContactsAreCopiedPageByPageWithThePhonesInTheSystemsMask)
{
    vincular();
    // Without a configured default company the area code is 11.
    responder([](const RequisicaoHttp &r) {
        if (r.Query.queryItemValue(QStringLiteral("pageToken")) == QLatin1String("p2"))
            return RespostaHttp::Json(200, R"({"connections":[
                {"names":[{"displayName":"Bia"}],"emailAddresses":[{"value":"bia@exemplo.com"}],
                 "phoneNumbers":[{"value":"+55 11987654321"},{"value":"3333-4444"},{"value":"5511987654321"}]}]})");
        return RespostaHttp::Json(200, R"({"connections":[
                {"names":[{"displayName":"Ana"}],"emailAddresses":[{"value":"ana@exemplo.com"},{"value":""}]},
                {"names":[{"displayName":"Só Endereço"}],"addresses":[{"city":"Campinas"}]},
                {"emailAddresses":[{"value":"semnome@exemplo.com"}]}],
              "nextPageToken":"p2"})");
    });
    // Another user's copy is not touched.
    Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA, FK_USUARIO) VALUES (100, 'Dora', "
                            "CURRENT_TIMESTAMP, 2)"));
    ASSERT_TRUE(FGoogle->SincronizarContatos());
    const QList<RequisicaoHttp> paginas = FServidor.Em(QStringLiteral("/v1/people/me/connections"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0].Query.queryItemValue(QStringLiteral("personFields"), QUrl::FullyDecoded),
              QStringLiteral("names,emailAddresses,phoneNumbers"));
    EXPECT_EQ(Consultar(QStringLiteral("SELECT LIST(ID || ':' || NOME || ':' || FK_USUARIO, '|') FROM (SELECT ID, NOME, "
                                       "FK_USUARIO FROM EMAIL_GOOGLE_MASTER ORDER BY ID)"))
                  .toString(),
              QStringLiteral("1:Ana:1|2:Bia:1|100:Dora:2"));
    EXPECT_EQ(Consultar(QStringLiteral("SELECT LIST(FK_EMAIL_GOOGLE_MASTER || '/' || TIPO || '/' || DADO, '|') FROM "
                                       "(SELECT * FROM EMAIL_GOOGLE_DETALHE ORDER BY ID)"))
                  .toString(),
              QStringLiteral("1/0/ana@exemplo.com|2/0/bia@exemplo.com|2/1/(11)98765-4321|2/1/(11) 3333-4444"));

    // Within six hours nothing is asked again.
    FServidor.Limpar();
    EXPECT_TRUE(FGoogle->SincronizarContatos());
    EXPECT_TRUE(FServidor.Requisicoes().isEmpty());
    FGoogle->Relogio = [] { return QDateTime::currentDateTime().addSecs(6 * 3600 + 60); };
    EXPECT_TRUE(FGoogle->SincronizarContatos());
    EXPECT_EQ(FServidor.Requisicoes().size(), 2);
}

TEST_F(GoogleAPITest, CalendarEventsAreReplacedAndContactsCreatedOrUpdated)
{
    vincular();
    int eventos = 0;
    responder([&](const RequisicaoHttp &r) {
        if (r.Caminho == QLatin1String("/calendar/v3/calendars/primary/events/ev-1"))
            return RespostaHttp::Json(r.Metodo == "GET" ? 200 : 204, r.Metodo == "GET" ? R"({"id":"ev-1"})" : "");
        if (r.Caminho.startsWith(QLatin1String("/calendar/v3/calendars/primary/events/")))
            return RespostaHttp::Json(404, "{}");
        if (r.Caminho == QLatin1String("/calendar/v3/calendars/primary/events"))
            return RespostaHttp::Json(200, "{\"id\":\"ev-novo-" + QByteArray::number(++eventos) + "\"}");
        if (r.Caminho == QLatin1String("/v1/people/me/connections"))
            return RespostaHttp::Json(200, R"({"connections":[{"resourceName":"people/c7","etag":"e7",
                "userDefined":[{"key":"UUID","value":"uuid-7"}]}]})");
        return RespostaHttp::Json(200, "{}");
    });
    QString id;
    ASSERT_TRUE(FGoogle->EnviarOuAtualizarEventoCalendario(QDate(2024, 5, 7), QDate(2024, 5, 8), QTime(), QTime(),
                                                           CadAgeSt_Programado, true, QStringLiteral("Visita"), QString(),
                                                           QString(), QStringLiteral("nao-existe"), false, id));
    EXPECT_EQ(id, QStringLiteral("ev-novo-1"));
    const Json diaInteiro = Json::parse(FServidor.Em(QStringLiteral("/calendar/v3/calendars/primary/events")).last().Corpo.toStdString());
    EXPECT_EQ(diaInteiro.dump(), R"({"start":{"date":"2024-05-07"},"end":{"date":"2024-05-08"},"summary":"Visita"})");

    FServidor.Limpar();
    ASSERT_TRUE(FGoogle->EnviarOuAtualizarEventoCalendario(QDate(2024, 5, 7), QDate(2024, 5, 7), QTime(14, 30),
                                                           QTime(15, 0), CadAgeSt_Cancelado, false, QString(),
                                                           QStringLiteral("Levar catálogo"), QStringLiteral("Loja"),
                                                           QStringLiteral("ev-1"), false, id));
    EXPECT_EQ(id, QStringLiteral("ev-novo-2"));
    QList<QByteArray> metodos;
    for (const RequisicaoHttp &r : FServidor.Requisicoes())
        metodos << r.Metodo;
    EXPECT_EQ(metodos, (QList<QByteArray>{"GET", "DELETE", "POST"}));
    EXPECT_EQ(Json::parse(FServidor.Requisicoes().last().Corpo.toStdString()).dump(),
              R"({"start":{"dateTime":"2024-05-07T14:30:00","timeZone":"America/Sao_Paulo"},)"
              R"("end":{"dateTime":"2024-05-07T15:00:00","timeZone":"America/Sao_Paulo"},)"
              R"("location":"Loja","description":"Levar catálogo","status":"cancelled"})");

    FServidor.Limpar();
    ASSERT_TRUE(FGoogle->EnviarOuAtualizarContato(QStringLiteral("Ana"), QString(), QString(), QString(), QString(),
                                                  QString(), QString(), QString(), QStringLiteral("uuid-7"), QDate(1990, 3, 4),
                                                  {QStringLiteral("ana@exemplo.com")}, {}));
    const RequisicaoHttp atualizacao = FServidor.Requisicoes().last();
    EXPECT_EQ(atualizacao.Metodo, QByteArray("PATCH"));
    EXPECT_EQ(atualizacao.Caminho, QStringLiteral("/v1/people/c7:updateContact"));
    EXPECT_EQ(Json::parse(atualizacao.Corpo.toStdString()).dump(),
              R"({"names":[{"givenName":"Ana"}],"emailAddresses":[{"value":"ana@exemplo.com"}],)"
              R"("userDefined":[{"key":"UUID","value":"uuid-7"}],"birthdays":[{"date":{"year":1990,"month":3,"day":4}}],)"
              R"("resourceName":"people/c7","etag":"e7"})");
    FServidor.Limpar();
    ASSERT_TRUE(FGoogle->EnviarOuAtualizarContato(QStringLiteral("Bia"), QString(), QString(), QString(), QString(),
                                                  QString(), QString(), QString(), QStringLiteral("uuid-8"), QDate(), {}, {}));
    EXPECT_EQ(FServidor.Requisicoes().last().Caminho, QStringLiteral("/v1/people:createContact"));
}

TEST_F(GoogleAPITest, TheDriveDialogClosesByItselfWhenTheProfileCannotBeRead)
{
    vincular();
    responder([](const RequisicaoHttp &) { return RespostaHttp::Json(500, "{}"); });
    shelltest::ModalVigia vigia(nullptr, [](QWidget *w) {
        if (!qobject_cast<TfOtr_GoogleDriveSend *>(w))
            w->close();
    });
    TfOtr_GoogleDriveSendClass::SendArquivo(Arquivo(QStringLiteral("a.pdf"), "x"));
    EXPECT_TRUE(vigia.Mensagens.contains(QStringLiteral("Não foi possível realizar o login no google")));
    EXPECT_TRUE(FServidor.Em(QStringLiteral("/upload")).isEmpty());
}

} // namespace
} // namespace teste
