// The e-mail send service: address texts, the company's copies and the
// choice of the sending account, delivered to a local SMTP server.

#include "MimeTeste.h"
#include "SuporteMensageria.h"

#include "common/Exceptions.h"
#include "services/mail/EMail.h"
#include "services/mail/Otr_EmailSend.h"

namespace teste {
namespace {

const QString kUsuario = QStringLiteral("vendas@exemplo.com");
const QString kSenha = QStringLiteral("senha-smtp");

class EmailSendTest : public MensageriaTest {
protected:
    void SetUp() override
    {
        MensageriaTest::SetUp();
        FServidor = std::make_unique<ServidorSmtp>(ServidorSmtp::Modo::Implicito, kUsuario, kSenha);
        // The no-reply account of the installation is the local server.
        Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
        Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("PORTA"), QString::number(FServidor->Porta()));
        Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("EMAIL"), kUsuario);
        Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("SENHA"), kSenha);
    }

    // An EMAIL row on the local server; its id.
    int conta(const QString &pCopiaEmpresa)
    {
        Executar(QStringLiteral("INSERT INTO EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                                "TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, COPIA_EMPRESA) "
                                "VALUES (7, 'Vendas', ?, '127.0.0.1', ?, ?, ?, 'S', 1, 0, 2, ?)"),
                 {kUsuario, FServidor->Porta(), kUsuario, CifrarSenha(kSenha), pCopiaEmpresa});
        return 7;
    }

    static QString CifrarSenha(const QString &pSenha);

    std::unique_ptr<ServidorSmtp> FServidor;
};

QString EmailSendTest::CifrarSenha(const QString &pSenha)
{
    return QString::fromLatin1(T_EMail::getControlerC(pSenha));
}

TEST(EmailSendEnderecosTest, AddressTextsSplitAtSemicolons)
{
    const std::pair<const char *, QStringList> casos[] = {
        {"a@x.com;b@y.com;", {QStringLiteral("a@x.com"), QStringLiteral("b@y.com")}},
        {"a@x.com", {QStringLiteral("a@x.com")}},
        {"a@x.com; b@y.com", {QStringLiteral("a@x.com"), QStringLiteral(" b@y.com")}},
        {"a@x.com;a@x.com", {QStringLiteral("a@x.com")}},
        {"a@x.com,b@y.com", {QStringLiteral("a@x.com,b@y.com")}},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(TOtr_EmailSend::SepararEnderecos(QString::fromUtf8(texto)), esperado) << texto;
}

TEST_F(EmailSendTest, WithoutAnAccountTheDefaultOneSendsUnderTheCompanysNameWithItsCopies)
{
    auto envio = makeUnique<TOtr_EmailSend>();
    envio->EMailPara = QStringLiteral("cliente@exemplo.com;outro@exemplo.com;");
    envio->CopiaPara = QStringLiteral("copia@exemplo.com; segunda@exemplo.com");
    envio->Assunto = QStringLiteral("Pedido");
    envio->Mensagem = QStringLiteral("Segue o pedido.");
    envio->Anexo << Arquivo(QStringLiteral("pedido.txt"), "pedido 1");
    EXPECT_TRUE(envio->Execute());
    EXPECT_TRUE(envio->Anexo.isEmpty());
    ASSERT_EQ(FServidor->Mensagens().size(), 1);
    const MensagemSmtp &m = FServidor->Mensagens()[0];
    // The copy text's addresses are recipients; the company is a blind copy.
    EXPECT_EQ(m.Para, (QStringList{QStringLiteral("cliente@exemplo.com"), QStringLiteral("outro@exemplo.com"),
                                   QStringLiteral("copia@exemplo.com"), QStringLiteral("segunda@exemplo.com"),
                                   QStringLiteral("demo@exemplo.com.br")}));
    const ParteMime lida = LerMime(m.Dados);
    EXPECT_EQ(lida.Cabecalho("From"), QStringLiteral("Nolvex Demonstração Ltda <vendas@exemplo.com>"));
    EXPECT_EQ(lida.Cabecalho("Reply-To"), QStringLiteral("demo@exemplo.com.br"));
    EXPECT_FALSE(lida.Cabecalho("Cc").contains(QLatin1String("demo")));
    EXPECT_EQ(lida.Partes.size(), 2);

    // A company without e-mail and without a name.
    Executar(QStringLiteral("UPDATE CADASTRO SET E_MAIL = NULL, RAZAO_SOCIAL = '   ' WHERE ID = 1"));
    auto outro = makeUnique<TOtr_EmailSend>();
    outro->EMailPara = QStringLiteral("cliente@exemplo.com");
    outro->Assunto = QStringLiteral("Aviso");
    outro->Mensagem = QStringLiteral("Texto");
    outro->Execute();
    ASSERT_EQ(FServidor->Mensagens().size(), 2);
    EXPECT_EQ(FServidor->Mensagens()[1].Para, QStringList{QStringLiteral("cliente@exemplo.com")});
    const ParteMime segunda = LerMime(FServidor->Mensagens()[1].Dados);
    EXPECT_EQ(segunda.Cabecalho("From"), QStringLiteral("Não Responder <vendas@exemplo.com>"));
    EXPECT_TRUE(segunda.Cabecalho("Reply-To").isEmpty());
}

TEST_F(EmailSendTest, AChosenAccountCopiesTheCompanyOnlyWhenItSaysSoAndNeverAsReplyAddress)
{
    for (const QString &copia : {QStringLiteral("S"), QStringLiteral("N")}) {
        Executar(QStringLiteral("DELETE FROM EMAIL"));
        auto envio = makeUnique<TOtr_EmailSend>();
        envio->EMailDeId = conta(copia);
        envio->EMailPara = QStringLiteral("cliente@exemplo.com");
        envio->Assunto = QStringLiteral("Pedido");
        envio->Mensagem = QStringLiteral("Texto");
        envio->Execute();
        const MensagemSmtp m = FServidor->Mensagens().last();
        EXPECT_EQ(m.Para.contains(QStringLiteral("demo@exemplo.com.br")), copia == QLatin1String("S")) << copia.toStdString();
        const ParteMime lida = LerMime(m.Dados);
        EXPECT_TRUE(lida.Cabecalho("Reply-To").isEmpty());
        EXPECT_EQ(lida.Cabecalho("From"), QStringLiteral("Vendas <vendas@exemplo.com>"));
    }
}

TEST_F(EmailSendTest, AnInvalidCopyStopsTheSendAndTheAttachmentsAreCleared)
{
    const QString invalida = QStringLiteral("O E-Mail de Cópia não é valido!");
    for (const char *copia : {"copia@@exemplo.com", "boa@exemplo.com, ruim@", "sem-arroba"}) {
        auto envio = makeUnique<TOtr_EmailSend>();
        envio->EMailPara = QStringLiteral("cliente@exemplo.com");
        envio->CopiaPara = QString::fromUtf8(copia);
        envio->Assunto = QStringLiteral("Pedido");
        envio->Anexo << QStringLiteral("/tmp/qualquer.pdf");
        try {
            envio->Execute();
            ADD_FAILURE() << copia;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.message(), invalida) << copia;
        }
        EXPECT_TRUE(envio->Anexo.isEmpty());
    }
    EXPECT_TRUE(FServidor->Mensagens().isEmpty());
}

TEST_F(EmailSendTest, ThePreparedListNeedsASenderAndGoesThroughTheParametersDefault)
{
    auto envio = makeUnique<TOtr_EmailSend>();
    TMensagem m;
    m.Destinatario = {QStringLiteral("cliente@exemplo.com")};
    m.Assunto = QStringLiteral("Lista");
    m.Mensagem = QStringLiteral("Texto");
    envio->FMsgEmail = {m};
    try {
        envio->ExecuteMsg();
        ADD_FAILURE() << "sent without a sender";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Selecione email do remetente!"));
    }
    Executar(QStringLiteral("UPDATE PARAMETROS SET FK_EMAIL_PADRAO = ?"), {conta(QStringLiteral("N"))});
    EXPECT_TRUE(envio->ExecuteMsg());
    ASSERT_EQ(FServidor->Mensagens().size(), 1);
    EXPECT_EQ(FServidor->Mensagens()[0].Para, QStringList{QStringLiteral("cliente@exemplo.com")});

    // GetMensagem builds the same message and account without sending.
    envio->EMailDeId = 0;
    envio->EMailPara = QStringLiteral("a@x.com;b@y.com");
    envio->Formato = EmailFor_HTML;
    const TMensagem preparada = envio->GetMensagem();
    EXPECT_EQ(preparada.Destinatario, (QStringList{QStringLiteral("a@x.com"), QStringLiteral("b@y.com")}));
    EXPECT_EQ(envio->GetConfig().Nome, QStringLiteral("Nolvex Demonstração Ltda"));
    EXPECT_EQ(envio->GetConfig().Formato, EmailFor_HTML);
    EXPECT_EQ(FServidor->Mensagens().size(), 1);
}

} // namespace
} // namespace teste
