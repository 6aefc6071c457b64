#include "common/Exceptions.h"
#include "services/mensageria/WhatsAppGateway.h"
#include "services/net/HttpCliente.h"
#include "SuporteMensageria.h"

#include <QUrlQuery>

namespace {

using namespace teste;

class WhatsAppGatewayTest : public ConfiguracaoTest {
protected:
    void SetUp() override
    {
        ConfiguracaoTest::SetUp();
        Configurar(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_GATEWAY_HOMOLOGACAO"), FServidor.Base());
        Configurar(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_GATEWAY_PRODUCAO"),
                   FServidor.Base() + QStringLiteral("/prod"));
    }
    static TWhatsAppConfig conta(TWPConfigAmbiente pAmbiente = TWPConfigAmb_Homologacao)
    {
        TWhatsAppConfig c;
        c.Ambiente = pAmbiente;
        c.APIKey = QStringLiteral("chave-api");
        c.NomeAPI = pAmbiente == TWPConfigAmb_Homologacao ? QStringLiteral("LojaApp") : QString();
        c.TelefoneEnvio = QStringLiteral("5544999990000");
        c.UsuarioServico = QStringLiteral("servico");
        c.SenhaServico = QStringLiteral("s3nha");
        return c;
    }
    // The value of a form field of a request body, as sent.
    static QByteArray campo(const RequisicaoHttp &r, const QByteArray &pNome)
    {
        for (const QByteArray &par : r.Corpo.split('&'))
            if (par.startsWith(pNome + '='))
                return par.mid(pNome.size() + 1);
        return "<ausente>";
    }
    ServidorHttp FServidor;
};

TEST_F(WhatsAppGatewayTest, TheGatewayGetsTheRegistrationThenTheMessageWithItsHeaders)
{
    FServidor.Responder([](const RequisicaoHttp &r) {
        return r.Caminho.contains(QStringLiteral("/user/")) ? RespostaHttp::Json(200, "{}")
                                                             : RespostaHttp::Json(202, "{\"status\":\"submitted\"}");
    });
    T_WhatsApp w(nullptr, conta());
    EXPECT_TRUE(w.SendMensageText(QStringLiteral("(44) 99876-5432"), true, QStringLiteral("Olá\r\nnota 10")));
    EXPECT_EQ(w.GetNoticeMessage(), QStringLiteral("Mensagem salva em lista para envio posterior"));
    EXPECT_TRUE(w.GetErrorMessage().isEmpty());
    const QList<RequisicaoHttp> r = FServidor.Requisicoes();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].Metodo, "POST");
    EXPECT_EQ(r[0].Caminho, QStringLiteral("/whatsapp/public/api/nolvex/gupshop/user/LojaApp"));
    EXPECT_EQ(campo(r[0], "telefone"), "44998765432");
    EXPECT_EQ(r[1].Caminho, QStringLiteral("/whatsapp/public/api/nolvex/gupshop/hsm"));
    for (const RequisicaoHttp &q : r) {
        EXPECT_EQ(q.Cabecalho("apikey"), "chave-api");
        EXPECT_EQ(q.Cabecalho("x-auth-token"), "servico:s3nha");
        EXPECT_EQ(q.Cabecalho("ContentType"), "application/x-www-form-urlencoded");
    }
    EXPECT_EQ(r[1].Corpo, "channel=whatsapp&source=5544999990000&destination=44998765432&message.payload="
                          "{\"isHSM\":true,\"type\":\"text\",\"text\":\"Ol%C3%A1%5Cnnota%2010\"}&src.name=LojaApp");
}

TEST_F(WhatsAppGatewayTest, RefusalsOfTheGatewayBecomePortugueseErrors)
{
    const struct {
        int Status;
        const char *Corpo;
        bool Aceita;
        const char *Erro;
        const char *Aviso;
    } casos[] = {
        {200, "{}", true, "", ""},
        {202, "{}", true, "", "Mensagem salva em lista para envio posterior"},
        {400, "Invalid src.phone passed", false, "Telefone do Remetente inválido!", ""},
        {400, "x Portal User Not Found With APIKey x", false, "API Key inválida!", ""},
        {400, "Message Length is greater than 4096", false, "Mensagem maior que 4096 bytes!", ""},
        {400,
         "{\"type\":\"error\",\"message\":\"Dados inválidos\",\"fields\":[{\"message\":\"Payload é obrigatório.\"},"
         "{\"message\":\"Source não pode ser nulo.\"},{\"message\":\"Outra coisa\"}]}",
         false, "Dados inválidos\r\nA Mensagem é obrigatória!\r\nO Telefone Remetente não pode ser nulo!\r\nOutra coisa", ""},
        {401, "{\"message\":\"Authentication Required\"}", false, "Por favor informe o Usuário e Senha!", ""},
        {401, "{\"message\":\"Invalid credentials.\"}", false, "Senha inválida!", ""},
        {401, "{\"message\":\"Conta bloqueada\"}", false, "Conta bloqueada", ""},
        {500, "erro interno", true, "", ""},
    };
    for (const auto &c : casos) {
        FServidor.Limpar();
        FServidor.Responder([&c](const RequisicaoHttp &r) {
            if (r.Caminho.contains(QStringLiteral("/user/")))
                return RespostaHttp::Json(200, "{}");
            return RespostaHttp::Json(c.Status, c.Corpo);
        });
        T_WhatsApp w(nullptr, conta());
        EXPECT_EQ(w.SendMensageText(QStringLiteral("44998765432"), false, QStringLiteral("m")), c.Aceita) << c.Corpo;
        EXPECT_EQ(w.GetErrorMessage(), QString::fromUtf8(c.Erro)) << c.Corpo;
        EXPECT_EQ(w.GetNoticeMessage(), QString::fromUtf8(c.Aviso)) << c.Corpo;
    }
    // A refused registration raises, with its reasons kept.
    FServidor.Responder([](const RequisicaoHttp &) { return RespostaHttp::Json(401, "{\"message\":\"Invalid credentials.\"}"); });
    T_WhatsApp w(nullptr, conta());
    try {
        w.SendMensageText(QStringLiteral("44998765432"), false, QStringLiteral("m"));
        ADD_FAILURE() << "registered";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Falha ao autorizar cliente!"));
    }
    EXPECT_EQ(w.GetErrorMessage(), QStringLiteral("Senha inválida!"));
}

TEST_F(WhatsAppGatewayTest, TheConfigurationIsCheckedAndProductionPostsAnEmptySourceName)
{
    const struct {
        std::function<void(TWhatsAppConfig &)> Mudar;
        const char *Erro;
    } casos[] = {
        {[](TWhatsAppConfig &c) { c.TelefoneEnvio.clear(); }, "Por favor, necessário inserir o Telefone de Envio!"},
        {[](TWhatsAppConfig &c) { c.NomeAPI.clear(); }, "Por favor, necessário inserir o Nome da API!"},
        {[](TWhatsAppConfig &c) { c.APIKey.clear(); }, "Por favor, necessário inserir a API Key!"},
        {[](TWhatsAppConfig &c) { c.UsuarioServico.clear(); }, "Por favor, necessário inserir o Usuário do Serviço!"},
        {[](TWhatsAppConfig &c) { c.SenhaServico.clear(); }, "Por favor, necessário inserir o Senha do Serviço!"},
    };
    for (const auto &c : casos) {
        TWhatsAppConfig config = conta();
        c.Mudar(config);
        try {
            T_WhatsApp w(nullptr, config);
            ADD_FAILURE() << c.Erro;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.Erro));
        }
    }
    FServidor.Responder([](const RequisicaoHttp &) { return RespostaHttp::Json(200, "{}"); });
    T_WhatsApp producao(nullptr, conta(TWPConfigAmb_Producao));
    EXPECT_TRUE(producao.SendMensageText(QStringLiteral("44998765432"), false, QStringLiteral("m")));
    const QList<RequisicaoHttp> r = FServidor.Requisicoes();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].Caminho, QStringLiteral("/prod/api/nolvex/gupshop/user/"));
    EXPECT_EQ(r[1].Caminho, QStringLiteral("/prod/api/nolvex/gupshop/hsm"));
    EXPECT_TRUE(r[1].Corpo.endsWith("&src.name="));
    EXPECT_THROW(producao.SendMensageText(QString(), false, QStringLiteral("m")), TExceptionValidacao);
    EXPECT_THROW(producao.SendMensageText(QStringLiteral("1"), false, QString()), TExceptionValidacao);
}

} // namespace
