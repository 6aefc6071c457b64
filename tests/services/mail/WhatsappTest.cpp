// WhatsApp sending: uploads to a local upload service, the click-to-chat
// address, and the failures of the service.

#include "SuporteMensageria.h"

#include "common/Exceptions.h"
#include "services/net/NavegadorExterno.h"
#include "services/whatsapp/Otr_WhatsappSend.h"

#include <QFile>

namespace teste {
namespace {

class WhatsappTest : public ConfiguracaoTest {
protected:
    void SetUp() override
    {
        ConfiguracaoTest::SetUp();
        Configurar(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_UPLOAD_URL"), FServidor.Base());
        Configurar(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_URL"), QStringLiteral("https://chat.exemplo"));
        AbrirNoNavegador() = [this](const QUrl &pUrl) { FAbertos << pUrl.toString(QUrl::FullyEncoded); };
        FEnvio = makeUnique<TOtr_WhatsappSend>();
    }
    void TearDown() override
    {
        AbrirNoNavegador() = nullptr;
        ConfiguracaoTest::TearDown();
    }

    ServidorHttp FServidor{&Certificado::Servidor()};
    QStringList FAbertos;
    std::unique_ptr<TOtr_WhatsappSend> FEnvio;
};

TEST_F(WhatsappTest, FilesAreUploadedAndTheirLinksFollowTheText)
{
    int n = 0;
    FServidor.Responder([&](const RequisicaoHttp &) {
        return RespostaHttp::Json(200, "{\"result\":\"true\",\"link\":\"https://arquivos.exemplo/" + QByteArray::number(++n) + "\"}");
    });
    const QString primeiro = Arquivo(QStringLiteral("pedido.pdf"), "%PDF-1");
    const QString segundo = Arquivo(QStringLiteral("boleto.pdf"), "%PDF-2");
    FEnvio->Anexos = {primeiro, segundo};
    FEnvio->Numero = QStringLiteral("11987654321");
    FEnvio->Mensagem = QStringLiteral("Olá, segue o pedido.");
    FEnvio->Execute();

    const QList<RequisicaoHttp> envios = FServidor.Requisicoes();
    ASSERT_EQ(envios.size(), 2);
    EXPECT_EQ(envios[0].Caminho, QStringLiteral("/uploader/WEBService/rest.php"));
    EXPECT_EQ(envios[0].Query.toString(), QStringLiteral("class=UploadService&method=ExecuteUpload"));
    EXPECT_TRUE(envios[0].Cabecalho("Content-Type").startsWith("multipart/form-data"));
    EXPECT_TRUE(envios[0].Corpo.contains("name=\"file\"; filename=\"pedido.pdf\""));
    EXPECT_TRUE(envios[0].Corpo.contains("Content-Type: application/octet-stream\r\n\r\n%PDF-1"));
    EXPECT_FALSE(QFile::exists(primeiro));
    EXPECT_FALSE(QFile::exists(segundo));
    ASSERT_EQ(FAbertos.size(), 1);
    EXPECT_EQ(FAbertos[0], QStringLiteral("https://chat.exemplo/send?phone=5511987654321&text=Ol%C3%A1%2C%20segue%20o%20pedido."
                                          "%0Ahttps%3A%2F%2Farquivos.exemplo%2F1%0Ahttps%3A%2F%2Farquivos.exemplo%2F2"));
}

TEST_F(WhatsappTest, TheTextIsEncodedWholeAndOnlyElevenDigitsNameTheNumber)
{
    const std::tuple<const char *, const char *, const char *> casos[] = {
        {"11987654321", "100% & $5 #1 +2", "phone=5511987654321&text=100%25%20%26%20%245%20%231%20%2B2"},
        {"1133334444", "linha 1\r\nlinha 2", "text=linha%201%0Alinha%202"},
        {"", "a?b=c", "text=a%3Fb%3Dc"},
    };
    for (const auto &[numero, texto, esperado] : casos) {
        FAbertos.clear();
        FEnvio->Anexos.clear();
        FEnvio->Numero = QLatin1String(numero);
        FEnvio->Mensagem = QString::fromUtf8(texto);
        FEnvio->Execute();
        ASSERT_EQ(FAbertos.size(), 1);
        EXPECT_EQ(FAbertos[0], QStringLiteral("https://chat.exemplo/send?") + QLatin1String(esperado)) << texto;
    }
    EXPECT_TRUE(FServidor.Requisicoes().isEmpty());
}

TEST_F(WhatsappTest, AFailedUploadStopsTheSendAndOpensNothing)
{
    struct Caso {
        int status;
        QByteArray corpo;
        QString retorno;
    };
    const Caso casos[] = {
        {200, R"({"result":false,"error":"cota excedida"})", QStringLiteral("cota excedida")},
        {200, "   ", QStringLiteral("Retorno vazio")},
        {500, R"({"result":true,"link":"x"})", QStringLiteral("HTTP 500 Error")},
        {403, "", QStringLiteral("HTTP 403 Error")},
    };
    for (const Caso &c : casos) {
        FServidor.Responder([&c](const RequisicaoHttp &) { return RespostaHttp::Json(c.status, c.corpo); });
        const QString arquivo = Arquivo(QStringLiteral("nota.pdf"), "x");
        FEnvio->Anexos = {arquivo};
        try {
            FEnvio->Execute();
            ADD_FAILURE() << c.status;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possivel enviar arquivo!\rErro: ") + c.retorno);
        }
        EXPECT_TRUE(QFile::exists(arquivo));
    }
    FServidor.Responder([](const RequisicaoHttp &) { return RespostaHttp::Json(200, "<html>erro</html>"); });
    FEnvio->Anexos = {Arquivo(QStringLiteral("nota.pdf"), "x")};
    EXPECT_THROW(FEnvio->Execute(), nx::Exception);
    EXPECT_TRUE(FAbertos.isEmpty());
}

} // namespace
} // namespace teste
