// Delivery of fiscal documents: the invoice e-mail through a local SMTP
// server with its XML and PDF, the recipients' rules, the correction
// letters, and the WhatsApp message with its links behind the publishing
// setting.
#include "MimeTeste.h"
#include "SuporteMensageria.h"
#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "services/mail/EMail.h"
#include "services/mensageria/NotaFiscalEnvio.h"

namespace teste {
namespace {

constexpr int kEmpresa = 9200;

class EntregaDocumentosTest : public MensageriaTest {
protected:
    void SetUp() override
    {
        MensageriaTest::SetUp();
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, INSCRICAO_RG, E_MAIL) VALUES (?, "
                                "'Loja Modelo', '12345678000199', '9012345678', 'loja@exemplo.com.br')"),
                 {kEmpresa});
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, E_MAIL) VALUES (9201, 'Outra Loja', "
                                "'1', 'outra@exemplo.com.br')"));
        for (int e : {kEmpresa, 9201})
            Executar(QStringLiteral("INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FONE) VALUES "
                                    "(?, ?, 0, 'PR', '4430000000')"),
                     {e, e});
        FXml = Arquivo(QStringLiteral("nota.xml"), "<nfeProc>123</nfeProc>");
        FPdf = Arquivo(QStringLiteral("danfe.pdf"), "%PDF-1.4 danfe");
        TDocumentoFiscalArquivos &a = TDocumentoFiscalArquivos::Instancia();
        a.XML = [this](int, int pTipo) {
            FXmlTipos << pTipo;
            return FXml;
        };
        a.PDF = [this](int, int pModelo, int pStatus, int, const QString &pXml) {
            FPdfs << QStringLiteral("%1/%2/%3").arg(pModelo).arg(pStatus).arg(pXml == FXml);
            return FPdf;
        };
        a.PDFCorrecao = [this](int) { return FPdf; };
        a.XMLCorrecao = [this](int, int) { return FXml; };
    }
    void TearDown() override
    {
        TDocumentoFiscalArquivos::Instancia() = {};
        MensageriaTest::TearDown();
    }
    // A customer and an invoice of the company; the invoice id.
    int nota(int pId, const QString &pEmail, const QString &pAlternativo = QString(), const QString &pTransportadora = QString(),
             int pModelo = 24, int pStatus = 1, int pEmpresa = kEmpresa)
    {
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, E_MAIL, E_MAIL_ALTERNATIVO) VALUES (?, "
                                "'Maria', '12345678909', ?, ?)"),
                 {pId, pEmail, pAlternativo});
        QVariant transportadora;
        if (!pTransportadora.isEmpty()) {
            Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, E_MAIL) VALUES (?, 'Transp', ?)"),
                     {pId + 50000, pTransportadora});
            transportadora = pId + 50000;
        }
        Executar(QStringLiteral("INSERT INTO NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TRANSPORTADORA, NRO_NOTA, SERIE, "
                                "MODELO_DOC_FISCAL, STATUS, DATA_EMISSAO, NFCE_WHATSAPP) VALUES (?, ?, ?, ?, ?, '1', ?, ?, "
                                "'2026-03-05', '(44) 99876-5432')"),
                 {pId, pEmpresa, pId, transportadora, pId % 1000, pModelo, pStatus});
        // An invoice whose XML kind was never recorded (XML_TIPO null).
        Executar(QStringLiteral("INSERT INTO NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, AMBIENTE, XML_TIPO) "
                                "VALUES (?, ?, '41260312345678000199550010000001231000001234', 0, NULL)"),
                 {pId, pId});
        return pId;
    }

    QString FXml, FPdf;
    QList<int> FXmlTipos;
    QStringList FPdfs;
};

TEST_F(EntregaDocumentosTest, TheSmtpServerGetsTheInvoiceWithItsXmlAndPdf)
{
    ServidorSmtp servidor(ServidorSmtp::Modo::Simples);
    const int id = nota(9300, QStringLiteral("maria@exemplo.com"), QStringLiteral("a@exemplo.com;b@exemplo.com"),
                        QStringLiteral("transp@exemplo.com"));
    TOtr_NotaFiscalNFESendEmail envio;
    TEMailConfig usada;
    envio.EnviarMensagens = [&](const TEMailConfig &pConta, const TMensagens &pMensagens) {
        usada = pConta;
        TEMailConfig c = pConta;
        c.ServidorSMTP = QStringLiteral("127.0.0.1");
        c.Porta = servidor.Porta();
        c.EMail = QStringLiteral("nao-responder@exemplo.com");
        c.Autenticacao = false;
        c.TipoAutenticacao = EmailAut_Nenhuma;
        T_EMail::Enviar(c, pMensagens, false);
    };
    envio.AddNFE(id, QString());
    ASSERT_EQ(envio.Mensagens().size(), 1);
    envio.Enviar();
    EXPECT_TRUE(envio.Mensagens().isEmpty());
    const QList<MensagemSmtp> recebidas = servidor.Mensagens();
    ASSERT_EQ(recebidas.size(), 1);
    QStringList para = recebidas[0].Para;
    para.sort();
    EXPECT_EQ(para, (QStringList{"a@exemplo.com", "b@exemplo.com", "maria@exemplo.com", "transp@exemplo.com"}));
    const ParteMime mime = LerMime(recebidas[0].Dados);
    EXPECT_EQ(mime.Cabecalho("Subject"), QStringLiteral("NFE Nro:300 - Loja Modelo"));
    EXPECT_TRUE(mime.Cabecalho("Reply-To").contains(QStringLiteral("loja@exemplo.com.br")));
    QList<QByteArray> anexos;
    QString corpo;
    for (const ParteMime &p : mime.Partes) {
        if (p.Cabecalho("Content-Disposition").contains(QStringLiteral("attachment")))
            anexos << p.Corpo;
        else
            corpo += p.Texto();
    }
    EXPECT_EQ(anexos, (QList<QByteArray>{"%PDF-1.4 danfe", "<nfeProc>123</nfeProc>"}));
    EXPECT_TRUE(corpo.contains(QStringLiteral("41260312345678000199550010000001231000001234")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Razão Social: Loja Modelo")));
    EXPECT_EQ(FXmlTipos, QList<int>{255});
    // No account of the company for the model: the default one, named after it.
    EXPECT_EQ(envio.MailID(), 0);
    EXPECT_EQ(usada.Nome, QStringLiteral("Loja Modelo"));
}

TEST_F(EntregaDocumentosTest, TheRecipientsFollowTheRegisteredAddresses)
{
    struct TCaso {
        const char *Nome;
        QString Email, Alternativo, Explicito;
        int Modelo, Status;
        int Mensagens;
        QStringList Para, Copia;
        const char *Erro;
    };
    const TCaso casos[] = {
        {"placeholder only", QStringLiteral("naoinformado@naoinformado.com.br"), {}, {}, 24, 1, 0, {}, {}, ""},
        {"explicit placeholder", QStringLiteral("maria@exemplo.com"), {}, QStringLiteral("NaoInformado@naoinformado.com"),
         24, 1, 0, {}, {}, "O E-Mail do destinatário não é valido!"},
        {"explicit address", QStringLiteral("maria@exemplo.com"), {}, QStringLiteral("outro@exemplo.com"), 24, 1, 1,
         {"outro@exemplo.com"}, {}, ""},
        {"alternative with a comma", QStringLiteral("maria@exemplo.com"), QStringLiteral("a@exemplo.com,b@exemplo.com"), {},
         24, 1, 1, {"maria@exemplo.com"}, {}, ""},
        {"an NF-e of model 55 is not handled", QStringLiteral("maria@exemplo.com"), {}, {}, 55, 1, 0, {}, {}, ""},
        {"denied NF-e", QStringLiteral("maria@exemplo.com"), {}, {}, 24, 4, 1, {"maria@exemplo.com"}, {}, ""},
    };
    int id = 9400;
    for (const TCaso &c : casos) {
        ++id;
        nota(id, c.Email, c.Alternativo, QString(), c.Modelo, c.Status);
        TOtr_NotaFiscalNFESendEmail envio;
        try {
            envio.AddNFE(id, c.Explicito);
            EXPECT_STREQ(c.Erro, "") << c.Nome;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.Erro)) << c.Nome;
        }
        ASSERT_EQ(envio.Mensagens().size(), c.Mensagens) << c.Nome;
        if (c.Mensagens) {
            EXPECT_EQ(envio.Mensagens()[0].Destinatario, c.Para) << c.Nome;
            EXPECT_EQ(envio.Mensagens()[0].ComCopia, c.Copia) << c.Nome;
        }
    }
    // The denied NF-e's PDF was asked for its status.
    EXPECT_TRUE(FPdfs.contains(QStringLiteral("24/4/1")));
    // Documents of two companies cannot share one send.
    TOtr_NotaFiscalNFESendEmail lote;
    lote.AddNFE(nota(9501, QStringLiteral("maria@exemplo.com")), QString());
    try {
        lote.AddNFE(nota(9502, QStringLiteral("maria@exemplo.com"), {}, {}, 24, 1, 9201), QString());
        ADD_FAILURE() << "two companies";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Não é possivel enviar, via e-mail, notas de diferentes empresa em um unico lote!"));
    }
    EXPECT_EQ(lote.Mensagens().size(), 1);
}

TEST_F(EntregaDocumentosTest, ACorrectionLetterGoesToTheCarrierWhenTheCustomerHasNoAddress)
{
    const int id = nota(9600, QString(), QStringLiteral("a@exemplo.com;b@exemplo.com"), QStringLiteral("transp@exemplo.com"));
    Executar(QStringLiteral("INSERT INTO NOTA_FISCAL_CORRECAO (ID, FK_NOTA_FISCAL, LOTE_ID) VALUES (1, ?, 77)"), {id});
    Executar(QStringLiteral("INSERT INTO NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL_CORRECAO, FK_NOTA_FISCAL, CHAVE_ACESSO) "
                            "VALUES (9601, 1, ?, 'CHAVE-CCE')"),
             {id});
    TOtr_NotaFiscalCorrecaoCCeSendEmail envio;
    envio.AddCCE(1, QString());
    ASSERT_EQ(envio.Mensagens().size(), 1);
    const TMensagem &m = envio.Mensagens()[0];
    EXPECT_EQ(m.Destinatario, QStringList{"transp@exemplo.com"});
    EXPECT_EQ(m.ComCopia, QStringList{"a@exemplo.com;b@exemplo.com"});
    EXPECT_EQ(m.ComCopiaOculta, QStringList{"loja@exemplo.com.br"});
    EXPECT_EQ(m.ResponderPara, QStringList{"loja@exemplo.com.br"});
    EXPECT_EQ(m.Assunto, QStringLiteral("Carta De Correção Eletronica (CCe) da NFE Nro:600 - Loja Modelo"));
    EXPECT_TRUE(m.Mensagem.contains(QStringLiteral("Carta de Correção de Nro:77")));
    EXPECT_EQ(m.Anexos, (QStringList{FPdf, FXml}));
    EXPECT_THROW(envio.AddCCE(99, QString()), TExceptionValidacao);
}

TEST_F(EntregaDocumentosTest, TheWhatsAppMessageFillsTheTemplateAndPublishesOnlyWhenAllowed)
{
    ServidorHttp hospedagem;
    int envios = 0;
    hospedagem.Responder([&envios](const RequisicaoHttp &) {
        ++envios;
        return RespostaHttp::Json(200, "{\"result\":\"true\",\"link\":\"https://arq.exemplo/" + QByteArray::number(envios) + "\"}");
    });
    Configurar(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_UPLOAD_URL"), hospedagem.Base());
    Executar(QStringLiteral("INSERT INTO INTEGRACAO_WP_TEMPLATE (ID, TEXTO) VALUES (1, 'Nota {{NRO_NOTA}} de "
                            "{{TOTAL_NOTA}} em {{DATA_EMISSAO}}: {{LINK_PDF}} {{LINK_PDF}}')"));
    Executar(QStringLiteral("UPDATE OR INSERT INTO PARAMETROS_IMPRESSO (FK_EMPRESA, FK_WP_TEMPLATE_NFCE) VALUES (?, 1) "
                            "MATCHING (FK_EMPRESA)"),
             {kEmpresa});
    const int nfce = nota(9700, QStringLiteral("maria@exemplo.com"), {}, {}, 33);

    TOtr_NotaFiscalNFESendWhatsApp w;
    // Without the installation's consent no document is published.
    EXPECT_THROW(w.AddNota(nfce, QString(), false), TExceptionValidacao);
    EXPECT_EQ(envios, 0);
    Configurar(QStringLiteral("WHATSAPP"), QStringLiteral("PUBLICAR_ARQUIVOS"), QStringLiteral("S"));
    w.AddNota(nfce, QString(), false);
    EXPECT_EQ(w.Mensagem(), QStringLiteral("Nota 700 de R$ 0,00 em 05/03/2026: https://arq.exemplo/1 https://arq.exemplo/1"));
    EXPECT_EQ(w.Destinatario(), QStringLiteral("44998765432"));
    EXPECT_EQ(envios, 1);
    EXPECT_FALSE(QFile::exists(FPdf)); // the PDF went after its upload
    FPdf = Arquivo(QStringLiteral("danfe1.pdf"), "%PDF");
    w.AddNota(nfce, QStringLiteral("+55 (11) 91234-0000"), false);
    EXPECT_EQ(w.Destinatario(), QStringLiteral("5511912340000"));
    // An NF-e is not sent this way.
    TOtr_NotaFiscalNFESendWhatsApp nfe;
    nfe.AddNota(nota(9701, QStringLiteral("maria@exemplo.com")), QString(), false);
    EXPECT_TRUE(nfe.Mensagem().isEmpty());
    // A failed upload stops the message.
    hospedagem.Responder([](const RequisicaoHttp &) { return RespostaHttp::Json(200, "{\"result\":\"false\",\"error\":\"cheio\"}"); });
    FPdf = Arquivo(QStringLiteral("danfe2.pdf"), "%PDF");
    try {
        w.AddNota(nfce, QString(), false);
        ADD_FAILURE() << "uploaded";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não foi possivel enviar arquivo!\rErro: cheio"));
    }
}

TEST_F(EntregaDocumentosTest, TheDeliveryNoticeNeedsTheCustomersAddressAndGoesWithoutAccents)
{
    nota(9800, QString());
    TOtr_PedidoEntregaEmailEnvio aviso;
    aviso.ClienteID = 9800;
    aviso.NroPedido = QStringLiteral("123");
    bool perguntou = false;
    aviso.EscolherConta = [&perguntou] {
        perguntou = true;
        return 7;
    };
    TMensagem enviada;
    aviso.EnviarMensagem = [&enviada](int pConta, const TMensagem &m) {
        EXPECT_EQ(pConta, 7);
        enviada = m;
        return true;
    };
    try {
        aviso.EnviarEmail(QStringLiteral("x"));
        ADD_FAILURE() << "sent";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O Cliente do pedido não possui e-mail cadastrado!"));
    }
    EXPECT_FALSE(perguntou);
    Executar(QStringLiteral("UPDATE CADASTRO SET E_MAIL = 'maria@exemplo.com' WHERE ID = 9800"));
    struct TAvisos : INotificador {
        QStringList Textos;
        void Aviso(const QString &t) override { Textos << t; }
        bool Confirmacao(const QString &, bool) override { return true; }
        void Log(const QString &, const QString &) override {}
    } avisos;
    INotificador *anterior = TNotificador::Instalar(&avisos);
    aviso.EnviarEmail(QStringLiteral("Seu pedido saiu para entrega às 10h, atenção!"));
    TNotificador::Instalar(anterior);
    EXPECT_EQ(avisos.Textos, QStringList{"E-Mail enviado com sucesso!"});
    EXPECT_EQ(enviada.Destinatario, QStringList{"maria@exemplo.com"});
    EXPECT_EQ(enviada.Assunto, QStringLiteral("[Pedido: 123] Entrega de Produtos"));
    EXPECT_EQ(enviada.Mensagem, QStringLiteral("Seu pedido saiu para entrega as 10h, atencao!"));
    aviso.EscolherConta = [] { return 0; };
    EXPECT_THROW(aviso.EnviarEmail(QStringLiteral("x")), TExceptionValidacao);
}

} // namespace
} // namespace teste
