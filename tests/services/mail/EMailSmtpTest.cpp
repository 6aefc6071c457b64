// Sending over SMTP to a local server: the security kinds, the recipient
// rules, the message as written, the failures and the background send.

#include "MimeTeste.h"
#include "SuporteMensageria.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "services/net/HttpCliente.h"
#include "services/mail/Cad_Email.h"
#include "services/mail/EMail.h"
#include "util/PF_Criptografia.h"

#include <QSignalSpy>
#include <QTest>

namespace teste {
namespace {

const QString kUsuario = QStringLiteral("remetente@exemplo.com");
const QString kSenha = QStringLiteral("s3nh@ Forte");

TEMailConfig conta(const ServidorSmtp &pServidor, bool pAutenticacao, TEmailAutenticacao pTipo,
                   const QString &pSenha = kSenha)
{
    TEMailConfig c;
    c.Nome = QStringLiteral("Loja Exemplo");
    c.EMail = kUsuario;
    c.ServidorSMTP = QStringLiteral("127.0.0.1");
    c.Porta = pServidor.Porta();
    c.Usuario = kUsuario;
    c.Senha = T_EMail::getControlerC(pSenha);
    c.Autenticacao = pAutenticacao;
    c.TipoAutenticacao = pTipo;
    c.Formato = EmailFor_TEXTO;
    c.Prioridade = EmailPr_Normal;
    return c;
}

TMensagem mensagem(const QString &pAssunto = QStringLiteral("Assunto"))
{
    TMensagem m;
    m.Destinatario = {QStringLiteral("ana@exemplo.com")};
    m.Assunto = pAssunto;
    m.Mensagem = QStringLiteral("Olá");
    return m;
}

QString erroDe(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const nx::Exception &e) {
        return e.message();
    }
    return QStringLiteral("(sem erro)");
}

class EMailSmtpTest : public MensageriaTest {};

TEST_F(EMailSmtpTest, EachSecurityKindDeliversWithTheRecipientRules)
{
    struct Caso {
        const char *nome;
        ServidorSmtp::Modo modo;
        bool autenticacao;
        TEmailAutenticacao tipo;
        bool tls;
    };
    const Caso casos[] = {
        {"plain", ServidorSmtp::Modo::Simples, false, EmailAut_Nenhuma, false},
        {"STARTTLS", ServidorSmtp::Modo::StartTls, true, EmailAut_TLS, true},
        {"TLS from the start", ServidorSmtp::Modo::Implicito, true, EmailAut_Padrao, true},
    };
    for (const Caso &c : casos) {
        ServidorSmtp servidor(c.modo, kUsuario, kSenha);
        TMensagem m = mensagem();
        m.Destinatario << QStringLiteral("   ");
        m.ComCopia = {QStringLiteral("bia@exemplo.com")};
        m.ResponderPara = {QStringLiteral("resposta@exemplo.com")};
        // Blank, blanks only and an address without "@" are not blind copies.
        m.ComCopiaOculta = {QString(), QStringLiteral("   "), QStringLiteral("semarroba.com"),
                            QStringLiteral("oculto@exemplo.com")};
        T_EMail::Enviar(conta(servidor, c.autenticacao, c.tipo), {m}, false);

        const QList<MensagemSmtp> recebidas = servidor.Mensagens();
        ASSERT_EQ(recebidas.size(), 1) << c.nome;
        EXPECT_EQ(recebidas[0].Para, (QStringList{QStringLiteral("ana@exemplo.com"), QStringLiteral("bia@exemplo.com"),
                                                  QStringLiteral("oculto@exemplo.com")}))
            << c.nome;
        EXPECT_EQ(recebidas[0].De, kUsuario) << c.nome;
        EXPECT_EQ(recebidas[0].Tls, c.tls) << c.nome;
        EXPECT_EQ(recebidas[0].Usuario, kUsuario) << c.nome;
        const ParteMime lida = LerMime(recebidas[0].Dados);
        EXPECT_EQ(lida.Cabecalho("To"), QStringLiteral("ana@exemplo.com")) << c.nome;
        EXPECT_EQ(lida.Cabecalho("Cc"), QStringLiteral("bia@exemplo.com")) << c.nome;
        EXPECT_EQ(lida.Cabecalho("Reply-To"), QStringLiteral("resposta@exemplo.com")) << c.nome;
        EXPECT_FALSE(lida.Cabecalhos.contains("bcc")) << c.nome;
    }
}

TEST_F(EMailSmtpTest, FailuresAreToldApartAndNoPasswordGoesOutInClear)
{
    const QString semConexao = QStringLiteral("Não foi possível conectar no servidor para realizar o envio de e-mails!");
    {
        ServidorSmtp servidor(ServidorSmtp::Modo::StartTls, kUsuario, kSenha);
        EXPECT_EQ(erroDe([&] { T_EMail::Enviar(conta(servidor, true, EmailAut_TLS, QStringLiteral("errada")), {mensagem()}, false); }),
                  QStringLiteral("Login ou Senha Invalido!"));
        EXPECT_TRUE(servidor.Mensagens().isEmpty());
    }
    {
        // STARTTLS asked of a server that does not offer it: nothing is sent.
        ServidorSmtp servidor(ServidorSmtp::Modo::Simples, kUsuario, kSenha);
        EXPECT_TRUE(erroDe([&] { T_EMail::Enviar(conta(servidor, true, EmailAut_TLS), {mensagem()}, false); })
                        .startsWith(semConexao));
        EXPECT_FALSE(servidor.Comandos().join(QLatin1Char(' ')).contains(QLatin1String("AUTH")));
        EXPECT_TRUE(servidor.Mensagens().isEmpty());
    }
    {
        // A certificate nobody trusts.
        ServidorSmtp servidor(ServidorSmtp::Modo::Implicito, kUsuario, kSenha);
        THttpCliente::ArquivoCA() = Certificado::Outro().Arquivo;
        EXPECT_TRUE(erroDe([&] { T_EMail::Enviar(conta(servidor, true, EmailAut_Padrao), {mensagem()}, false); })
                        .startsWith(semConexao));
        THttpCliente::ArquivoCA() = Certificado::Servidor().Arquivo;
        EXPECT_TRUE(servidor.Mensagens().isEmpty());
    }
    int porta = 0;
    {
        ServidorSmtp fechado(ServidorSmtp::Modo::Simples);
        porta = fechado.Porta();
    }
    TEMailConfig semServidor;
    semServidor.ServidorSMTP = QStringLiteral("127.0.0.1");
    semServidor.Porta = porta;
    semServidor.EMail = kUsuario;
    EXPECT_TRUE(erroDe([&] { T_EMail::Enviar(semServidor, {mensagem()}, false); }).startsWith(semConexao));
}

TEST_F(EMailSmtpTest, TheMessageIsMultipartWithItsTextAndAttachmentsEncoded)
{
    ServidorSmtp servidor(ServidorSmtp::Modo::StartTls, kUsuario, kSenha);
    const QByteArray pdf("%PDF-1.4\n\x00\x01\x02 binário\n.\r\n.linha", 32);
    TMensagem m = mensagem(QStringLiteral("Cotação nº 5 — válida até sexta"));
    m.Mensagem = QStringLiteral("Prezado cliente,\r\n.\r\nsegue a cotação com preço unitário = R$ 10,00.");
    m.Anexos = {Arquivo(QStringLiteral("relatório.pdf"), pdf), QString()};
    for (const TEmailFormato formato : {EmailFor_TEXTO, EmailFor_HTML}) {
        TEMailConfig c = conta(servidor, true, EmailAut_TLS);
        c.Formato = formato;
        c.Prioridade = EmailPr_Alta;
        T_EMail::Enviar(c, {m}, false);
    }
    const QList<MensagemSmtp> recebidas = servidor.Mensagens();
    ASSERT_EQ(recebidas.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ParteMime lida = LerMime(recebidas[i].Dados);
        EXPECT_TRUE(lida.Cabecalho("Content-Type").startsWith(QLatin1String("multipart/mixed")));
        EXPECT_EQ(lida.Cabecalho("Subject"), m.Assunto);
        EXPECT_EQ(lida.Cabecalho("From"), QStringLiteral("Loja Exemplo <remetente@exemplo.com>"));
        EXPECT_EQ(lida.Cabecalho("X-Priority"), QStringLiteral("1"));
        ASSERT_EQ(lida.Partes.size(), 2);
        const ParteMime &texto = lida.Partes[0];
        EXPECT_EQ(texto.Cabecalho("Content-Type"),
                  i == 0 ? QStringLiteral("text/plain; charset=UTF-8") : QStringLiteral("text/html; charset=UTF-8"));
        EXPECT_EQ(texto.Cabecalho("Content-Transfer-Encoding"), QStringLiteral("quoted-printable"));
        EXPECT_EQ(texto.Texto(), m.Mensagem);
        const ParteMime &anexo = lida.Partes[1];
        EXPECT_TRUE(anexo.Cabecalho("Content-Type").startsWith(QLatin1String("application/pdf")));
        EXPECT_TRUE(anexo.Cabecalho("Content-Disposition").contains(QLatin1String("filename*=UTF-8''relat%C3%B3rio.pdf")));
        EXPECT_EQ(anexo.Corpo, pdf);
    }
}

TEST_F(EMailSmtpTest, ABackgroundSendReportsProgressCompletionAndErrors)
{
    ServidorSmtp servidor(ServidorSmtp::Modo::StartTls, kUsuario, kSenha);
    TMensagens lista;
    for (int i = 1; i <= 12; ++i)
        lista << mensagem(QStringLiteral("Assunto %1").arg(i));
    QList<int> posicoes;
    QStringList finais;
    TEventosEmailsSegundoPlano eventos;
    eventos.FOnProgress = [&](QObject *, const QString &pTexto, int pPos, int pMax, TProgressOperacao) {
        EXPECT_EQ(pTexto, QStringLiteral("Enviando E-mails "));
        EXPECT_EQ(pMax, 12);
        posicoes << pPos;
    };
    eventos.FOnFinalizado = [&](QObject *, const QString &pTexto, TMensageTipo pTipo) {
        EXPECT_EQ(pTipo, MsgTp_Sucesso);
        finais << pTexto;
    };
    eventos.FOnError = [&](QObject *, const QString &pTexto, TMensageTipo) { finais << pTexto; };
    TEMailConfig html = conta(servidor, true, EmailAut_TLS);
    html.Formato = EmailFor_HTML;
    T_EMail::EnviarSegundoPlano(html, lista, eventos);
    T_EMail::AguardarSegundoPlano();
    EXPECT_EQ(posicoes, (QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12}));
    EXPECT_EQ(finais, QStringList{QStringLiteral("Envio de E-mails Finalizado")});
    ASSERT_EQ(servidor.Mensagens().size(), 12);
    // In the background an HTML body also goes as the plain alternative.
    const ParteMime lida = LerMime(servidor.Mensagens()[0].Dados);
    ASSERT_EQ(lida.Partes.size(), 1);
    const ParteMime &alternativa = lida.Partes[0];
    EXPECT_TRUE(alternativa.Cabecalho("Content-Type").startsWith(QLatin1String("multipart/alternative")));
    ASSERT_EQ(alternativa.Partes.size(), 2);
    EXPECT_EQ(alternativa.Partes[0].Texto(), QStringLiteral("Olá"));
    EXPECT_EQ(alternativa.Partes[1].Texto(), QStringLiteral("Olá"));

    // A refused login stops the send and reports the first subject.
    finais.clear();
    T_EMail::EnviarSegundoPlano(conta(servidor, true, EmailAut_TLS, QStringLiteral("errada")),
                                {mensagem(QStringLiteral("Primeiro")), mensagem(QStringLiteral("Segundo"))}, eventos);
    T_EMail::AguardarSegundoPlano();
    EXPECT_EQ(finais, QStringList{QStringLiteral("Erro ao enviar E-Mail:Primeiro\r\nErro :Login ou Senha Invalido!")});
    EXPECT_EQ(servidor.Mensagens().size(), 12);
}

TEST_F(EMailSmtpTest, TheConnectionTestLogsInWithoutSending)
{
    ServidorSmtp servidor(ServidorSmtp::Modo::Implicito, kUsuario, kSenha);
    EXPECT_TRUE(T_EMail::TestarConexao(conta(servidor, true, EmailAut_Padrao)));
    EXPECT_TRUE(servidor.Comandos().contains(QStringLiteral("NOOP")));
    EXPECT_EQ(erroDe([&] { T_EMail::TestarConexao(conta(servidor, true, EmailAut_Padrao, QStringLiteral("x"))); }),
              QStringLiteral("Login ou Senha Invalido!"));
    EXPECT_TRUE(servidor.Mensagens().isEmpty());
}

TEST_F(EMailSmtpTest, AnAccountOfTheTableSendsInTheFormatAskedAndKeepsItsPasswordEnciphered)
{
    ServidorSmtp servidor(ServidorSmtp::Modo::StartTls, kUsuario, kSenha);
    auto cadastro = makeUnique<TCad_Email>();
    cadastro->LoadFromDB({0});
    cadastro->Incluir();
    const auto campo = [&](const char *pNome) { return cadastro->Campo(QLatin1String(pNome)); };
    campo("NOME")->setAsString(QStringLiteral("Vendas"));
    campo("EMAIL")->setAsString(kUsuario);
    campo("PROVEDOR")->setAsString(QStringLiteral("127.0.0.1"));
    campo("PORTA")->setAsInteger(servidor.Porta());
    campo("USUARIO")->setAsString(kUsuario);
    campo("FORMATO")->setAsInteger(EmailFor_HTML);
    cadastro->DefinirSenha(kSenha);
    cadastro->Gravar();
    cadastro->SendToDB();
    const int id = campo("ID")->AsInteger();
    ASSERT_GT(id, 0);

    TPF_Criptografia::Config().ConstanteSubstituicao = &GetConstanteSubstituicao;
    const QString guardada = Consultar(QStringLiteral("SELECT SENHA FROM EMAIL WHERE ID = ?"), {id}).toString();
    EXPECT_FALSE(guardada.contains(kSenha));
    EXPECT_NE(guardada, TPF_Criptografia::Criptografar(kSenha));
    EXPECT_EQ(T_EMail::getController(T_EMail::GetConfig(id, nullptr).Senha), kSenha);

    T_EMail::Enviar(id, {mensagem()}, false, EmailFor_TEXTO);
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    EXPECT_EQ(LerMime(servidor.Mensagens()[0].Dados).Partes.value(0).Cabecalho("Content-Type"),
              QStringLiteral("text/plain; charset=UTF-8"));

    // A password stored by an older version in the one-byte cipher still reads.
    Executar(QStringLiteral("UPDATE EMAIL SET SENHA = ? WHERE ID = ?"), {TPF_Criptografia::Criptografar(kSenha), id});
    EXPECT_EQ(T_EMail::getController(T_EMail::GetConfig(id, nullptr).Senha), kSenha);
}

TEST_F(EMailSmtpTest, ThePredefinedAccountsComeFromTheInstallationSettings)
{
    Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("HOST"), QStringLiteral("smtp.exemplo.com"));
    Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("EMAIL"), QStringLiteral("naoresponder@exemplo.com"));
    Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("SENHA"), QStringLiteral("segredo"));
    Configurar(QStringLiteral("EMAIL_PONTO"), QStringLiteral("EMAIL"), QStringLiteral("ponto@exemplo.com"));
    TBaseDadosPadrao::Padrao()->Desconectar(true); // id 0 needs no database
    const TEMailConfig padrao = T_EMail::GetConfig(0, nullptr);
    EXPECT_EQ(padrao.Nome, QStringLiteral("Nolvex Não Responder"));
    EXPECT_EQ(padrao.EMail, QStringLiteral("naoresponder@exemplo.com"));
    EXPECT_EQ(padrao.Usuario, padrao.EMail);
    EXPECT_EQ(padrao.ServidorSMTP, QStringLiteral("smtp.exemplo.com"));
    EXPECT_EQ(padrao.Porta, 587);
    EXPECT_EQ(T_EMail::getController(padrao.Senha), QStringLiteral("segredo"));
    EXPECT_TRUE(padrao.Autenticacao);
    EXPECT_EQ(padrao.TipoAutenticacao, EmailAut_Padrao);
    EXPECT_EQ(padrao.Formato, EmailFor_TEXTO_HTML);
    EXPECT_TRUE(padrao.CopiaEmpresa);
    EXPECT_EQ(T_EMail::GetConfigPadrao(QStringLiteral("Loja Exemplo")).Nome, QStringLiteral("Loja Exemplo"));
    const TEMailConfig ponto = T_EMail::GetConfigPonto(QStringLiteral("Loja Exemplo"));
    EXPECT_EQ(ponto.EMail, QStringLiteral("ponto@exemplo.com"));
    EXPECT_EQ(ponto.TipoAutenticacao, EmailAut_TLS);
    EXPECT_EQ(ponto.Nome, QStringLiteral("Loja Exemplo"));
}

TEST(EMailEnderecoTest, AddressCheck)
{
    const std::pair<const char *, bool> casos[] = {
        {"ana.silva@exemplo.com.br", true},   {"ana.silva@exemplo.com.br.", false}, {"@exemplo.com", false},
        {"ana@.exemplo.com", false},          {"ana.@exemplo.com", false},          {"ana@@exemplo.com", false},
        {"ana@exemplo.com,bia@exemplo.com", false}, {"", false},                    {"semarroba.com", false},
        {"ana@semponto", false},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(T_EMail::ValidarEmail(QString::fromUtf8(texto)), esperado) << texto;
}

} // namespace
} // namespace teste
