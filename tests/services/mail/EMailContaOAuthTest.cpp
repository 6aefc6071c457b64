// OAuth2 accounts of table EMAIL: their tokens are checked when the account
// is loaded, renewals are saved enciphered, and a check that could not
// reach the provider leaves them as they were.

#include "ProvedoresFalsos.h"
#include "SuporteMensageria.h"

#include "services/mail/EMail.h"
#include "services/mail/SegredosConta.h"

namespace teste {
namespace {

class EMailContaOAuthTest : public MensageriaTest {
protected:
    void conta(const QString &pAcesso, const QString &pRenovacao)
    {
        Executar(QStringLiteral("DELETE FROM EMAIL"));
        Executar(QStringLiteral("INSERT INTO EMAIL (ID, NOME, EMAIL, COM_AUTENTICACAO, TIPO_AUTENTICACAO, TIPO_OAUTH, "
                                "FORMATO, ACCESS_TOKEN, REFRESH_TOKEN) VALUES (3, 'Outlook', 'conta@outlook.com', 'S', 4, 0, 1, ?, ?)"),
                 {CifrarSegredo(pAcesso), CifrarSegredo(pRenovacao)});
    }
    QString guardado(const char *pColuna)
    {
        return Consultar(QStringLiteral("SELECT %1 FROM EMAIL WHERE ID = 3").arg(QLatin1String(pColuna))).toString();
    }
};

TEST_F(EMailContaOAuthTest, LoadingAnAccountRenewsItsTokensAndKeepsThemOnlyEnciphered)
{
    ProvedoresFalsos provedores;
    ApiUtilFalsa api;
    conta(QStringLiteral("   "), QStringLiteral("renova-1"));
    T_EMail::GetConfig(3, nullptr);
    EXPECT_EQ(provedores.Renovacoes, 0); // a blank token is not checked

    struct Caso {
        const char *nome;
        int statusRenovacao;
        bool semRede;
        QString acesso;
        QString renovacao;
    };
    const Caso casos[] = {
        {"renewed", 200, false, QStringLiteral("acesso-renovado-1"), QStringLiteral("renova-novo")},
        {"refused", 400, false, QString(), QString()},
        {"no network", 200, true, QStringLiteral("velho"), QStringLiteral("renova-1")},
    };
    for (const Caso &c : casos) {
        provedores.Renovacoes = 0;
        provedores.StatusRenovacao = c.statusRenovacao;
        Configurar(QStringLiteral("SERVICOS"), QStringLiteral("MICROSOFT_LOGIN_URL"),
                   c.semRede ? QStringLiteral("https://127.0.0.1:1") : provedores.Servidor.Base());
        conta(QStringLiteral("velho"), QStringLiteral("renova-1"));
        const TEMailConfig config = T_EMail::GetConfig(3, nullptr);
        EXPECT_EQ(config.AccessToken, c.acesso) << c.nome;
        EXPECT_EQ(config.RefreshToken, c.renovacao) << c.nome;
        EXPECT_EQ(DecifrarToken(guardado("ACCESS_TOKEN")), c.acesso) << c.nome;
        EXPECT_EQ(DecifrarToken(guardado("REFRESH_TOKEN")), c.renovacao) << c.nome;
        if (!c.acesso.isEmpty()) {
            EXPECT_FALSE(guardado("ACCESS_TOKEN").contains(c.acesso)) << c.nome;
        }
    }
}

TEST_F(EMailContaOAuthTest, ATokenRenewedWhileSendingIsSaved)
{
    ProvedoresFalsos provedores;
    ApiUtilFalsa api;
    conta(QStringLiteral("velho"), QStringLiteral("renova-1"));
    TEMailConfig config = T_EMail::GetConfig(3, nullptr);
    ASSERT_EQ(config.AccessToken, QStringLiteral("acesso-renovado-1"));
    provedores.StatusEnvio = {401};
    TMensagem m;
    m.Destinatario = {QStringLiteral("ana@exemplo.com")};
    m.Assunto = QStringLiteral("Assunto");
    m.Mensagem = QStringLiteral("Texto");
    T_EMail::Enviar(config, {m, m}, false);
    const QList<RequisicaoHttp> envios = provedores.Servidor.Em(QStringLiteral("/v1.0/me/sendMail"));
    ASSERT_EQ(envios.size(), 3);
    EXPECT_EQ(envios[2].Cabecalho("Authorization"), QByteArray("Bearer acesso-renovado-2"));
    EXPECT_EQ(DecifrarToken(guardado("ACCESS_TOKEN")), QStringLiteral("acesso-renovado-2"));

    // A send the provider refuses is an error of the caller's.
    provedores.StatusEnvio = {500};
    EXPECT_THROW(T_EMail::Enviar(config, {m}, false), TExceptionErroInterno);
}

} // namespace
} // namespace teste
