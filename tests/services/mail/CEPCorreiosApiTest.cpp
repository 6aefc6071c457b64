// The postal CEP lookup against a local HTTPS server playing the postal
// service's token and address endpoints.

#include "SuporteMensageria.h"

#include "common/Exceptions.h"
#include "services/api/CEPCorreiosApi.h"

namespace teste {
namespace {

class CEPCorreiosApiTest : public ConfiguracaoTest {
protected:
    void SetUp() override
    {
        ConfiguracaoTest::SetUp();
        Configurar(QStringLiteral("CEP_CORREIOS"), QStringLiteral("URL"), FServidor.Base() + QStringLiteral("/correios/"));
        Configurar(QStringLiteral("CEP_CORREIOS"), QStringLiteral("CREDENCIAL"), QStringLiteral("dXN1YXJpbzpzZW5oYQ=="));
        Configurar(QStringLiteral("CEP_CORREIOS"), QStringLiteral("CONTRATO"), QStringLiteral("9912345678"));
    }

    void responder(int pStatusToken, int pStatusEndereco, const QByteArray &pEndereco)
    {
        FServidor.Responder([=](const RequisicaoHttp &r) {
            if (r.Caminho == QLatin1String("/correios/token/v1/autentica/contrato"))
                return RespostaHttp::Json(pStatusToken, R"({"token":"tk-123","expiraEm":"2030-01-01"})");
            return RespostaHttp::Json(pStatusEndereco, pEndereco);
        });
    }

    ServidorHttp FServidor{&Certificado::Servidor()};
};

TEST_F(CEPCorreiosApiTest, TheAddressComesInUpperCaseWithTheCityWithoutAccents)
{
    responder(201, 200,
              R"({"cep":"01310100","tipoLogradouro":"Avenida","nomeLogradouro":"Brigadeiro Luís Antônio",)"
              R"("bairro":"Bela Vista","localidade":"São Paulo","uf":"sp"})");
    const TEndereco e = T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("01310-100"));
    EXPECT_EQ(e.Tipo, QStringLiteral("AVENIDA"));
    EXPECT_EQ(e.Endereco, QStringLiteral("BRIGADEIRO LUÍS ANTÔNIO"));
    EXPECT_EQ(e.Bairro, QStringLiteral("BELA VISTA"));
    EXPECT_EQ(e.Cidade, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(e.UF, QStringLiteral("SP"));

    const QList<RequisicaoHttp> feitas = FServidor.Requisicoes();
    ASSERT_EQ(feitas.size(), 2);
    EXPECT_EQ(feitas[0].Metodo, QByteArray("POST"));
    EXPECT_EQ(feitas[0].Cabecalho("Authorization"), QByteArray("Basic dXN1YXJpbzpzZW5oYQ=="));
    EXPECT_EQ(feitas[0].Cabecalho("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(feitas[0].Corpo, QByteArray(R"({"numero":"9912345678"})"));
    EXPECT_EQ(feitas[1].Metodo, QByteArray("GET"));
    EXPECT_EQ(feitas[1].Alvo, QStringLiteral("/correios/cep/v2/enderecos/01310-100"));
    EXPECT_EQ(feitas[1].Cabecalho("Authorization"), QByteArray("Bearer tk-123"));
    EXPECT_EQ(feitas[1].Cabecalho("Accept"), QByteArray("*/*"));
}

TEST_F(CEPCorreiosApiTest, AMissingMemberIsEmptyAndAFailedLookupKeepsWhatTheCallerHad)
{
    responder(201, 200, R"({"nomeLogradouro":"Rua Um","localidade":"Campinas","uf":"SP"})");
    EXPECT_TRUE(T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("13000000")).Bairro.isEmpty());

    TEndereco anterior;
    anterior.Endereco = QStringLiteral("RUA ANTIGA");
    anterior.Cidade = QStringLiteral("CAMPINAS");
    anterior.UF = QStringLiteral("SP");
    // The token is refused: the lookup still goes out, and fails.
    responder(401, 401, R"({"msgs":["token ausente"]})");
    EXPECT_TRUE(T_CEPCorreiosApi::getBearerToken().isEmpty());
    const TEndereco e = T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("13000000"), anterior);
    EXPECT_TRUE(e.Endereco.isEmpty());
    EXPECT_EQ(e.Cidade, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(e.UF, QStringLiteral("SP"));
    EXPECT_EQ(FServidor.Requisicoes().last().Cabecalho("Authorization"), QByteArray("Bearer"));

    Configurar(QStringLiteral("CEP_CORREIOS"), QStringLiteral("URL"), QStringLiteral("https://127.0.0.1:1/"));
    EXPECT_THROW(T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("13000000")), TExceptionErroInterno);
}

} // namespace
} // namespace teste
