// The maker's utility API client against a local HTTPS server: paths, verbs
// and bodies, the token cache per controller, the offline refusal and the
// error texts.

#include "SuporteMensageria.h"

#include "common/DadosGerais.h"
#include "services/api/Otr_ApiUtilNolvex.h"
#include "services/net/HttpCliente.h"
#include "util/PF_Criptografia.h"

#include <thread>

namespace teste {
namespace {

using TJson = TOtr_ApiUtilNolvex::TJson;

class ApiUtilTest : public ConfiguracaoTest {
protected:
    void SetUp() override
    {
        ConfiguracaoTest::SetUp();
        Configurar(QStringLiteral("API_UTIL"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1:%1").arg(FServidor.Porta()));
        for (const char *c : {"NOLVEX", "BASELEGAL", "CALENDARIO", "NOTIFICACAO", "REPLICACAO", "RELDINAMICO",
                              "ANALYTICS", "CONTINGENCIA", "MODULOPERFIL", "ASSINATURAAC"}) {
            const QString nome = QLatin1String(c);
            Configurar(QStringLiteral("API_UTIL"), nome + QStringLiteral("_USUARIO"), nome.toLower());
            Configurar(QStringLiteral("API_UTIL"), nome + QStringLiteral("_SENHA"), QStringLiteral("senha-") + nome.toLower());
        }
        FServidor.Responder([](const RequisicaoHttp &r) {
            if (r.Caminho == QLatin1String("/api/v2/sys/login"))
                return RespostaHttp::Json(
                    200, "{\"access_token\":\"token-" + QByteArray::fromStdString(JsonDe(r.Corpo)["username"].get<std::string>()) + "\"}");
            return RespostaHttp::Json(200, R"({"ok":true})");
        });
        TOtr_ApiUtilNolvex::StatusInternet() = nullptr;
    }
    void TearDown() override
    {
        TOtr_ApiUtilNolvex::StatusInternet() = nullptr;
        ConfiguracaoTest::TearDown();
    }

    static TJson JsonDe(const QByteArray &p) { return TJson::parse(p.toStdString()); }

    QList<RequisicaoHttp> chamadas() const
    {
        QList<RequisicaoHttp> r;
        for (const RequisicaoHttp &q : FServidor.Requisicoes())
            if (q.Caminho != QLatin1String("/api/v2/sys/login"))
                r << q;
        return r;
    }
    int logins() const { return int(FServidor.Em(QStringLiteral("/api/v2/sys/login")).size()); }

    ServidorHttp FServidor{&Certificado::Servidor()};
};

TEST_F(ApiUtilTest, EachCallGoesToItsPathWithItsVerbBodyAndToken)
{
    TJson dados;
    dados["cnpj"] = "11222333000181";
    dados["texto"] = "aspas \" e barra \\";
    struct Caso {
        std::function<bool(TOtr_ApiUtilNolvex &)> chamar;
        const char *metodo;
        const char *alvo;
        QByteArray corpo;
    };
    TJson saida;
    const QByteArray corpoDados = QByteArray::fromStdString(dados.dump());
    const Caso casos[] = {
        {[&](TOtr_ApiUtilNolvex &a) { return a.analyticsConfiguracaoMobile(TApUtlUsr_Analytics, dados); }, "POST",
         "/api/v2/analytics/configuracaomobile", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.analyticsControleTerminal(TApUtlUsr_Analytics, dados); }, "POST",
         "/api/v2/analytics/configuracaoterminal", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.analyticsParametros(TApUtlUsr_Analytics, dados); }, "POST",
         "/api/v2/analytics/parametros", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.analyticsParametrosImpresso(TApUtlUsr_Analytics, dados); }, "POST",
         "/api/v2/analytics/parametrosimpresso", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.analyticsTerminalKiosk(TApUtlUsr_Analytics, dados); }, "POST",
         "/api/v2/analytics/terminalkiosk", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.logBaseLegal(TApUtlUsr_BaseLegal, dados); }, "POST",
         "/api/v2/baselegal/logbaselegal", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ReplicadorAtualizacaoBase(TApUtlUsr_Replicacao, dados); }, "POST",
         "/api/v1/replicacao/replicadoratualizacaobase", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.AtualizaReplicadorSatelite(TApUtlUsr_Replicacao, dados, saida); }, "POST",
         "/api/v1/replicacao/atualizareplicadorsatelite", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.CadastraAtualizacao(TApUtlUsr_Replicacao, dados, saida); }, "POST",
         "/api/v2/replicacao/cadastroatualiza", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.AtualizaOperacao(TApUtlUsr_Replicacao, dados, saida); }, "POST",
         "/api/v1/replicacao/atualizaoperacao", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.generateAssinaturaAC(TApUtlUsr_AssinaturaAC, dados, saida); }, "POST",
         "/api/v3/assinaturas/assinaturasat", corpoDados},
        {[&](TOtr_ApiUtilNolvex &a) { return a.AtualizarLayoutCliente(TApUtlUsr_RelDinamico, QStringLiteral("{\"a\":1}"), saida); },
         "POST", "/api/v2/relatorio/atualizar_cliente", "{\"a\":1}"},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ConsultarRelatorios(TApUtlUsr_RelDinamico, QStringLiteral("{\"b\":2}"), saida); },
         "POST", "/api/v2/relatorio/modificacao", "{\"b\":2}"},
        {[&](TOtr_ApiUtilNolvex &a) {
             return a.ConsultarRelatoriosCliente(TApUtlUsr_RelDinamico, QStringLiteral("9999"),
                                                 QStringLiteral("2024-05-01 10:00"), saida);
         },
         "GET", "/api/v2/relatorio/modificacao_cliente?id_cliente=9999&date_time=2024-05-01%2010%3A00", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.CambioDolar(TApUtlUsr_Nolvex, saida); }, "GET", "/api/v1/cambio/cambiodolar", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ConsultaAliquota(TApUtlUsr_Nolvex, QStringLiteral("2025-01-01"), saida); },
         "GET", "/api/v1/reformatributaria/aliquota?update_at=2025-01-01", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ConsultacClassTrib(TApUtlUsr_Nolvex, QStringLiteral("2025-01-01"), saida); },
         "GET", "/api/v2/reformatributaria/cclasstrib?update_at=2025-01-01", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ConsultaIBSMunicipal(TApUtlUsr_Nolvex, QStringLiteral("x"), saida); }, "GET",
         "/api/v1/reformatributaria/ibsmunicipal?update_at=x", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ConsultaListaServicoNacional(TApUtlUsr_Nolvex, QStringLiteral("x"), saida); },
         "GET", "/api/v1/reformatributaria/listaserviconacional?update_at=x", {}},
        {[&](TOtr_ApiUtilNolvex &a) {
             return a.ConsultaFeriados(TApUtlUsr_Calendario, 2024, QStringLiteral("SP"), QStringLiteral("São Paulo"), saida);
         },
         "GET", "/api/v1/calendario/feriados?ano=2024&estado=SP&cidade=S%C3%A3o%20Paulo", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ContingenciaFiscal(TApUtlUsr_Contingencia, QStringLiteral("SP"), saida); },
         "GET", "/api/v1/contingencia/contingenciafiscal?UF=SP", {}},
        {[&](TOtr_ApiUtilNolvex &a) {
             return a.NotificacaoCliente(TApUtlUsr_Notificacao, QStringLiteral("12"), QStringLiteral("3001"),
                                         QDateTime(QDate(2024, 5, 7), QTime(14, 30, 5, 9)), saida);
         },
         "GET", "/api/v3/notificacao/notificacao?empresa_id=12&sistema_id=3001&data_hora=07.05.2024%2014%3A30%3A05.009", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.ReplicadorCentral(TApUtlUsr_Replicacao, 2, 77, saida); }, "GET",
         "/api/v1/replicacao/replicador_central?tipo=2&id_cliente=77", {}},
        {[&](TOtr_ApiUtilNolvex &a) {
             return a.GeraCoordenada(TApUtlUsr_Nolvex, QStringLiteral("Av. Paulista, 1000 & cia"), QStringLiteral("ana"), saida);
         },
         "GET", "/api/v1/util/localizacao?endereco=Av.%20Paulista%2C%201000%20%26%20cia&user=ana", {}},
        {[&](TOtr_ApiUtilNolvex &a) { return a.moduloPorPerfil(TApUtlUsr_ModuloPerfil, saida); }, "GET",
         "/api/v2/modulos/modulosporperfil", {}},
    };
    TOtr_ApiUtilNolvex api;
    for (const Caso &c : casos) {
        FServidor.Limpar();
        EXPECT_TRUE(c.chamar(api)) << c.alvo << ": " << api.Erro().toStdString();
        const QList<RequisicaoHttp> feitas = chamadas();
        ASSERT_EQ(feitas.size(), 1) << c.alvo;
        EXPECT_EQ(feitas[0].Metodo, QByteArray(c.metodo)) << c.alvo;
        EXPECT_EQ(feitas[0].Alvo, QLatin1String(c.alvo));
        EXPECT_EQ(feitas[0].Corpo, c.corpo) << c.alvo;
        EXPECT_TRUE(feitas[0].Cabecalho("Authorization").startsWith("bearer token-")) << c.alvo;
        EXPECT_EQ(feitas[0].Cabecalho("Content-Type"), QByteArray("application/json")) << c.alvo;
    }
    EXPECT_EQ(saida["ok"], true);
}

TEST_F(ApiUtilTest, TokensAreKeptFiftyFiveMinutesPerController)
{
    QDateTime agora(QDate(2024, 5, 1), QTime(8, 0));
    TOtr_ApiUtilNolvex api;
    api.Relogio = [&] { return agora; };
    TJson saida;
    ASSERT_TRUE(api.CambioDolar(TApUtlUsr_Nolvex, saida));
    const QList<RequisicaoHttp> login = FServidor.Em(QStringLiteral("/api/v2/sys/login"));
    ASSERT_EQ(login.size(), 1);
    EXPECT_EQ(login[0].Corpo, QByteArray(R"({"username":"nolvex","password":"senha-nolvex"})"));
    EXPECT_TRUE(login[0].Cabecalho("Authorization").isEmpty());

    agora = agora.addSecs(55 * 60);
    ASSERT_TRUE(api.CambioDolar(TApUtlUsr_Nolvex, saida));
    EXPECT_EQ(logins(), 1);
    // A second controller logs in with its own pair and keeps its own token.
    ASSERT_TRUE(api.ConsultaFeriados(TApUtlUsr_Calendario, 2024, QStringLiteral("SP"), QString(), saida));
    EXPECT_EQ(logins(), 2);
    EXPECT_EQ(chamadas().last().Cabecalho("Authorization"), QByteArray("bearer token-calendario"));

    agora = agora.addSecs(1);
    ASSERT_TRUE(api.CambioDolar(TApUtlUsr_Nolvex, saida));
    EXPECT_EQ(logins(), 3);
    EXPECT_EQ(api.Tokens().value(TApUtlUsr_Nolvex).Expire, agora.addSecs(55 * 60));

    // A new client starts with no token.
    TOtr_ApiUtilNolvex outro;
    ASSERT_TRUE(outro.CambioDolar(TApUtlUsr_Nolvex, saida));
    EXPECT_EQ(logins(), 4);
}

TEST_F(ApiUtilTest, OfflineTheMainThreadSendsNothingWhileAWorkerTries)
{
    TOtr_ApiUtilNolvex::StatusInternet() = [] { return false; };
    TJson saida;
    {
        TOtr_ApiUtilNolvex api;
        EXPECT_FALSE(api.CambioDolar(TApUtlUsr_Nolvex, saida));
        EXPECT_EQ(api.ResponseCode(), 0);
        EXPECT_EQ(api.Erro(), QStringLiteral("Não foi possível se conectar com a API UTIL. Sem conexão com a internet!"));
        EXPECT_TRUE(FServidor.Requisicoes().isEmpty());
    }
    bool ok = false;
    std::thread trabalhador([&] {
        TOtr_ApiUtilNolvex api;
        ok = api.CambioDolar(TApUtlUsr_Nolvex, saida);
    });
    trabalhador.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(chamadas().size(), 1);
}

TEST_F(ApiUtilTest, ErrorRepliesAndFailedLoginsBecomeErrorTexts)
{
    struct Caso {
        int status;
        QByteArray corpo;
        QString erro;
    };
    const Caso casos[] = {
        {400, R"({"erro":"CNPJ inválido","error":"outro"})", QStringLiteral("CNPJ inválido")},
        {500, R"({"error":"falhou"})", QStringLiteral("falhou")},
        {404, R"({"mensagem":"x"})", QStringLiteral("Ocorreu um erro não identificado ao consultar API Util Nolvex!")},
        {502, "Bad gateway", QStringLiteral("Bad gateway")},
    };
    for (const Caso &c : casos) {
        FServidor.Responder([&c](const RequisicaoHttp &r) {
            if (r.Caminho == QLatin1String("/api/v2/sys/login"))
                return RespostaHttp::Json(200, R"({"access_token":"t"})");
            return RespostaHttp::Json(c.status, c.corpo);
        });
        TOtr_ApiUtilNolvex api;
        TJson saida;
        EXPECT_FALSE(api.CambioDolar(TApUtlUsr_Nolvex, saida));
        EXPECT_EQ(api.Erro(), c.erro);
        EXPECT_EQ(api.ResponseCode(), c.status);
        EXPECT_TRUE(saida.is_null());
    }
    // A refused login: the call fails with the login's error, nothing cached.
    FServidor.Responder([](const RequisicaoHttp &) { return RespostaHttp::Json(401, R"({"erro":"login recusado"})"); });
    TOtr_ApiUtilNolvex api;
    TJson saida;
    EXPECT_FALSE(api.CambioDolar(TApUtlUsr_Nolvex, saida));
    EXPECT_EQ(api.Erro(), QStringLiteral("login recusado"));
    EXPECT_TRUE(api.Tokens().isEmpty());
    // No server: the transport's error and status 0.
    Configurar(QStringLiteral("API_UTIL"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1:1"));
    TOtr_ApiUtilNolvex semServidor;
    EXPECT_FALSE(semServidor.CambioDolar(TApUtlUsr_Nolvex, saida));
    EXPECT_EQ(semServidor.ResponseCode(), 0);
    EXPECT_FALSE(semServidor.Erro().isEmpty());
}

TEST_F(ApiUtilTest, OperationQueryAddsOnlyTheGivenKeys)
{
    const std::tuple<const char *, const char *, const char *, const char *> casos[] = {
        {"", "tk", "", "/api/v1/replicacao/consultaoperacao?token=tk"},
        {"p1", "", "t2", "/api/v1/replicacao/consultaoperacao?protocolo=p1&tipo=t2"},
        {"  ", " ", "", "/api/v1/replicacao/consultaoperacao"},
        {"p1", "tk", "t2", "/api/v1/replicacao/consultaoperacao?protocolo=p1&token=tk&tipo=t2"},
    };
    TOtr_ApiUtilNolvex api;
    for (const auto &[protocolo, token, tipo, alvo] : casos) {
        FServidor.Limpar();
        TJson saida;
        ASSERT_TRUE(api.ConsultaOperacao(TApUtlUsr_Replicacao, QLatin1String(protocolo), QLatin1String(token),
                                         QLatin1String(tipo), saida));
        EXPECT_EQ(chamadas().value(0).Alvo, QLatin1String(alvo));
    }
}

TEST_F(ApiUtilTest, TaxReformLimitsStayAndTheHomologationServiceIsPlainHttp)
{
    TOtr_ApiUtilNolvex api;
    EXPECT_EQ(api.Client().TempoResposta(), 10000);
    TJson saida;
    ASSERT_TRUE(api.ConsultaAliquota(TApUtlUsr_Nolvex, QStringLiteral("x"), saida));
    ASSERT_TRUE(api.CambioDolar(TApUtlUsr_Nolvex, saida));
    EXPECT_EQ(api.Client().TempoResposta(), 120000);
    EXPECT_EQ(api.Client().TempoConexao(), 60000);
    EXPECT_EQ(api.Url(), QStringLiteral("https://127.0.0.1:%1/api").arg(FServidor.Porta()));

    ServidorHttp homologacao;
    homologacao.Responder([](const RequisicaoHttp &r) {
        return RespostaHttp::Json(200, r.Caminho.endsWith(QLatin1String("login")) ? R"({"access_token":"h"})" : "{}");
    });
    Configurar(QStringLiteral("API_UTIL"), QStringLiteral("HOST_HOMOLOGACAO"),
               QStringLiteral("127.0.0.1:%1").arg(homologacao.Porta()));
    DadosGerais->setHomologacaoAPIUtil(true);
    TOtr_ApiUtilNolvex teste;
    EXPECT_EQ(teste.Url(), homologacao.Base() + QStringLiteral("/api"));
    EXPECT_TRUE(teste.CambioDolar(TApUtlUsr_Nolvex, saida));
    EXPECT_EQ(homologacao.Em(QStringLiteral("/api/v1/cambio")).size(), 1);
    DadosGerais->setHomologacaoAPIUtil(false);
}

TEST_F(ApiUtilTest, CredentialsAreDecipheredAndPasswordsNeverTravelInTheAddress)
{
    const QString chave = QStringLiteral("uma-chave-de-credenciais-com-32-bytes!!");
    Configurar(QStringLiteral("API_UTIL"), QStringLiteral("CHAVE_CREDENCIAIS"), chave);
    const QByteArray id = TPF_Criptografia::CriptografarAES256(QStringLiteral("cliente.apps"), chave).toUtf8();
    const QByteArray segredo = TPF_Criptografia::CriptografarAES256(QStringLiteral("s3gr3d0"), chave).toUtf8();
    FServidor.Responder([&](const RequisicaoHttp &r) {
        if (r.Caminho.endsWith(QLatin1String("login")))
            return RespostaHttp::Json(200, R"({"access_token":"t"})");
        return RespostaHttp::Json(200, "{\"client_id\":\"" + id + "\",\"client_secret\":\"" + segredo + "\"}");
    });
    TOtr_ApiUtilNolvex api;
    QString clienteId;
    QString clienteSegredo;
    ASSERT_TRUE(api.ConsultaTokenGoogle(TApUtlUsr_Nolvex, clienteId, clienteSegredo));
    EXPECT_EQ(clienteId, QStringLiteral("cliente.apps"));
    EXPECT_EQ(clienteSegredo, QStringLiteral("s3gr3d0"));
    EXPECT_EQ(chamadas().last().Caminho, QStringLiteral("/api/v1/tokens/googletoken"));
    ASSERT_TRUE(api.ConsultaTokenMicrosoft(TApUtlUsr_Nolvex, clienteId, clienteSegredo));
    EXPECT_EQ(chamadas().last().Caminho, QStringLiteral("/api/v1/tokens/microsofttoken"));

    EXPECT_TRUE(api.ValidaUsuario(TApUtlUsr_Nolvex, QStringLiteral("ana"), QStringLiteral("p@ss&word")));
    const RequisicaoHttp validacao = chamadas().last();
    EXPECT_EQ(validacao.Alvo, QStringLiteral("/api/v1/nolvex/validausuario"));
    EXPECT_EQ(validacao.Corpo, QByteArray(R"({"user":"ana","password":"p@ss&word"})"));
}

} // namespace
} // namespace teste
