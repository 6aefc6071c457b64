// The e-mail, WhatsApp and Google Drive dialogs on a database with accounts,
// parties and Google contacts; their lookups run through the lookup hook.

#include "MimeTeste.h"
#include "SuporteMensageria.h"
#include "shell/ModalVigia.h"

#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/widgets/Edits.h"
#include "services/consulta/PesquisaServicos.h"
#include "services/consulta/fOtr_PesquisaSimples.h"
#include "services/google/forms/fOtr_GoogleDriveSend.h"
#include "services/mail/EMail.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/net/NavegadorExterno.h"
#include "services/whatsapp/Otr_WhatsappSend.h"
#include "services/whatsapp/forms/fOtr_WhatsappSend.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace teste {
namespace {

// Questions are answered yes ("Deseja enviar email sem anexo?"); notices
// are closed.
void responderSim(QWidget *pJanela)
{
    if (auto *caixa = qobject_cast<QMessageBox *>(pJanela); caixa && caixa->button(QMessageBox::Yes)) {
        caixa->button(QMessageBox::Yes)->click();
        return;
    }
    pJanela->close();
}

class DialogosTest : public MensageriaTest {
protected:
    void SetUp() override
    {
        MensageriaTest::SetUp();
        Executar(QStringLiteral("INSERT INTO EMAIL (ID, NOME, EMAIL, ASSUNTO, ASSINATURA, FK_SYS_USUARIO) "
                                "VALUES (1, 'Ana', 'ana@loja.com', 'Pedido', 'Att, Ana', 1)"));
        Executar(QStringLiteral("INSERT INTO EMAIL (ID, NOME, EMAIL, ASSINATURA, FK_SYS_USUARIO) "
                                "VALUES (2, 'Outro', 'outro@loja.com', 'Att, Outro', 99)"));
        Executar(QStringLiteral("INSERT INTO EMAIL (ID, NOME, EMAIL, ASSINATURA) VALUES (3, 'Equipe', 'equipe@loja.com', 'Equipe Loja')"));
        // A Google contact with three addresses and a number, a party with a WhatsApp.
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA, FK_USUARIO) VALUES (1, 'Carla', "
                                "CURRENT_TIMESTAMP, 1)"));
        // Another user's contact never shows.
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA, FK_USUARIO) VALUES (2, 'Dora', "
                                "CURRENT_TIMESTAMP, 2)"));
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) VALUES "
                                "(5, 2, 0, 'dora@exemplo.com')"));
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) VALUES "
                                "(6, 2, 1, '(11)95555-6666')"));
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) VALUES "
                                "(1, 1, 0, 'zeta@exemplo.com')"));
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) VALUES "
                                "(2, 1, 0, 'alfa@exemplo.com')"));
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) VALUES "
                                "(3, 1, 0, 'beta@exemplo.com')"));
        Executar(QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) VALUES "
                                "(4, 1, 1, '(11)98765-4321')"));
        Executar(QStringLiteral("UPDATE CADASTRO SET STATUS = 1 WHERE ID = 1"));
        Executar(QStringLiteral("UPDATE CADASTRO_ENDERECO SET WHATSAPP = '(11)91111-2222' WHERE ID = 1"));
        AbrirNoNavegador() = [this](const QUrl &pUrl) { FAbertos << pUrl.toString(QUrl::FullyEncoded); };
    }
    void TearDown() override
    {
        TPesquisaServicos::Executor() = nullptr;
        AbrirNoNavegador() = nullptr;
        MensageriaTest::TearDown();
    }

    // The lookup picks the row whose column pCampo holds pValor, running
    // the lookup's own statement.
    void escolher(const QString &pCampo, const QString &pValor)
    {
        TPesquisaServicos::Executor() = [this, pCampo, pValor](const TPesquisaDef &pDef) -> QVariant {
            FPesquisas << pDef.Caption;
            std::unique_ptr<TAbsTransaction> tr(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
            TAbsTransactionGuard guarda(*tr);
            std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
            q->SQL().setText(pDef.SQL());
            for (auto it = pDef.Condicao.Valores.cbegin(); it != pDef.Condicao.Valores.cend(); ++it)
                q->ParamByName(it.key()).setValue(it.value());
            QVariant r;
            for (q->Open(); !q->Eof(); q->Next())
                if (q->FieldByName(pCampo).AsString() == pValor)
                    r = q->FieldByName(pDef.CampoResultado).AsVariant();
            q->Close();
            guarda.Commit();
            return r;
        };
    }

    QStringList FAbertos;
    QStringList FPesquisas;
};

TEST_F(DialogosTest, TheSenderAccountBringsItsSubjectAndSignatureAndOnlyTheUsersAccountsCount)
{
    TfOtr_EMailSend dialogo;
    dialogo.show();
    // The user's own account comes first.
    EXPECT_EQ(dialogo.BtnEd_EMailDe->text(), QStringLiteral("1"));
    EXPECT_EQ(dialogo.Lbl_Email->text(), QStringLiteral("ana@loja.com"));
    EXPECT_EQ(dialogo.Ed_Assunto->text(), QStringLiteral("Pedido"));
    EXPECT_EQ(dialogo.Mm_Mensagem->toPlainText(), QStringLiteral("Att, Ana"));

    // Another user's account is not offered.
    dialogo.BtnEd_EMailDe->setText(QStringLiteral("2"));
    dialogo.SairEMailDe();
    EXPECT_TRUE(dialogo.BtnEd_EMailDe->text().isEmpty());
    EXPECT_EQ(dialogo.Lbl_Email->text(), QStringLiteral("Caso não selecione nenhum, será usado um e-mail padrao"));
    // A shared account replaces the signature still in the memo...
    dialogo.BtnEd_EMailDe->setText(QStringLiteral("3"));
    dialogo.SairEMailDe();
    EXPECT_EQ(dialogo.Mm_Mensagem->toPlainText(), QStringLiteral("Equipe Loja"));
    // ...but never what the user typed.
    dialogo.Mm_Mensagem->setPlainText(QStringLiteral("Texto do usuário"));
    dialogo.BtnEd_EMailDe->setText(QStringLiteral("1"));
    dialogo.SairEMailDe();
    EXPECT_EQ(dialogo.Mm_Mensagem->toPlainText(), QStringLiteral("Texto do usuário"));

    // The accounts lookup lists the user's and the shared accounts.
    escolher(QStringLiteral("ID"), QStringLiteral("2"));
    EXPECT_EQ(TOtr_EMailSendClass::PesquisaEMail(), 0);
    escolher(QStringLiteral("ID"), QStringLiteral("3"));
    EXPECT_EQ(TOtr_EMailSendClass::PesquisaEMail(), 3);
    EXPECT_EQ(FPesquisas.last(), QStringLiteral("Consulta de E-Mails"));
}

TEST_F(DialogosTest, AGoogleContactFillsRecipientAndCopyWithItsFirstTwoAddresses)
{
    escolher(QStringLiteral("ID"), QStringLiteral("G1"));
    const TEmailRecord r = TOtr_EMailSendClass::PesquisaCadastroEMail();
    EXPECT_EQ(r.Email, QStringLiteral("alfa@exemplo.com"));
    EXPECT_EQ(r.EmailAlternativo, QStringLiteral("beta@exemplo.com"));
    escolher(QStringLiteral("ID"), QStringLiteral("1"));
    EXPECT_EQ(TOtr_EMailSendClass::PesquisaCadastroEMail().Email, QStringLiteral("demo@exemplo.com.br"));
    // Only active parties are offered.
    Executar(QStringLiteral("UPDATE CADASTRO SET STATUS = 2 WHERE ID = 1"));
    EXPECT_TRUE(TOtr_EMailSendClass::PesquisaCadastroEMail().Email.isEmpty());

    // Another user's Google contacts are not among the rows.
    escolher(QStringLiteral("ID"), QStringLiteral("G2"));
    EXPECT_TRUE(TOtr_EMailSendClass::PesquisaCadastroEMail().Email.isEmpty());

    escolher(QStringLiteral("ID"), QStringLiteral("G4"));
    EXPECT_EQ(TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp(), QStringLiteral("(11)98765-4321"));
    escolher(QStringLiteral("ID"), QStringLiteral("G6"));
    EXPECT_TRUE(TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp().isEmpty());
    Executar(QStringLiteral("UPDATE CADASTRO SET STATUS = 1 WHERE ID = 1"));
    escolher(QStringLiteral("ID"), QStringLiteral("1"));
    EXPECT_EQ(TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp(), QStringLiteral("(11)91111-2222"));
    EXPECT_EQ(FPesquisas.last(), QStringLiteral("Consulta de WhatsApp de Cadastros"));
}

TEST_F(DialogosTest, TheEmailDialogChecksItsFieldsAndSendsTheTemplate)
{
    ServidorSmtp servidor(ServidorSmtp::Modo::Implicito);
    Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
    Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("PORTA"), QString::number(servidor.Porta()));
    Configurar(QStringLiteral("EMAIL_PADRAO"), QStringLiteral("EMAIL"), QStringLiteral("naoresponder@loja.com"));

    EXPECT_THROW(TOtr_EMailSendClass::SendEmail(FPasta.filePath(QStringLiteral("nao-existe.pdf"))), TExceptionValidacao);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    TfOtr_EMailSend dialogo;
    shelltest::ModalVigia vigia(&dialogo, responderSim);
    dialogo.FMensagemHTML = QStringLiteral("<html><body>{{Mensagem}}<hr/>{{Mensagem}}</body></html>");
    dialogo.show();
    // No account: the default one sends, and no signature comes back.
    dialogo.BtnEd_EMailDe->clear();
    dialogo.SairEMailDe();
    const auto erro = [&] {
        try {
            dialogo.Enviar();
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return QString();
    };
    dialogo.Ed_Assunto->clear();
    EXPECT_EQ(erro(), QStringLiteral("Informe o Campo \"Para\""));
    dialogo.BtnEd_EMailPara->setText(QStringLiteral("cliente@exemplo.com"));
    EXPECT_EQ(erro(), QStringLiteral("Informe o \"Assunto\""));
    dialogo.Ed_Assunto->setText(QStringLiteral("Orçamento"));
    dialogo.Mm_Mensagem->clear();
    EXPECT_EQ(erro(), QStringLiteral("Informe o corpo da mensagem"));
    dialogo.Mm_Mensagem->setPlainText(QStringLiteral("Olá"));
    EXPECT_EQ(erro(), QString());
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const ParteMime lida = LerMime(servidor.Mensagens()[0].Dados);
    EXPECT_EQ(lida.Partes.value(0).Texto(), QStringLiteral("<html><body>Olá<hr/>Olá</body></html>"));
    EXPECT_EQ(lida.Partes.value(0).Cabecalho("Content-Type"), QStringLiteral("text/html; charset=UTF-8"));
    EXPECT_TRUE(vigia.Mensagens.contains(QStringLiteral("Email Enviado!")));
    EXPECT_EQ(dialogo.result(), int(QDialog::Accepted));

    // A template without the placeholder goes as it is.
    TfOtr_EMailSend fixo;
    shelltest::ModalVigia vigia2(&fixo, responderSim);
    fixo.FMensagemHTML = QStringLiteral("<p>Sem marcador</p>");
    fixo.show();
    fixo.BtnEd_EMailDe->clear();
    fixo.BtnEd_EMailPara->setText(QStringLiteral("cliente@exemplo.com"));
    fixo.Ed_Assunto->setText(QStringLiteral("Aviso"));
    fixo.Mm_Mensagem->setPlainText(QStringLiteral("ignorado"));
    fixo.Enviar();
    ASSERT_EQ(servidor.Mensagens().size(), 2);
    EXPECT_EQ(LerMime(servidor.Mensagens()[1].Dados).Partes.value(0).Texto(), QStringLiteral("<p>Sem marcador</p>"));
}

TEST_F(DialogosTest, HiddenPanelsMakeTheDialogShorter)
{
    TfOtr_EMailSend completo;
    completo.show();
    TfOtr_EMailSend curto;
    curto.Pnl_Anexo->setVisible(false);
    curto.Pnl_Mensagem->setVisible(false);
    curto.show();
    EXPECT_EQ(completo.height() - curto.height(), curto.Pnl_Anexo->height() + curto.Pnl_Mensagem->height());
}

TEST_F(DialogosTest, TheWhatsappDialogCutsTheTextMasksTheNumberAndOpensTheChat)
{
    Configurar(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_URL"), QStringLiteral("https://chat.exemplo"));
    EXPECT_EQ(TOtr_WhatsAppSendClass::NormalizarTexto(QStringLiteral("a    b\r\nc\rd")), QStringLiteral("a b\r\nc\r\nd"));

    TfOtr_WhatsappSend dialogo;
    dialogo.Mm_Mensagem->setPlainText(QString(1500, QLatin1Char('x')));
    dialogo.FMensagemAMais = QStringLiteral("Pedido 10");
    dialogo.show();
    EXPECT_EQ(dialogo.Mm_Mensagem->toPlainText().size(), 1099);
    dialogo.Mm_Mensagem->setPlainText(QStringLiteral("Olá & até"));
    QTest::keyClicks(dialogo.BtnEd_Whatsapp, QStringLiteral("11a98b76-54(3)21"));
    EXPECT_EQ(dialogo.BtnEd_Whatsapp->text(), QStringLiteral("119876-54(3)21"));
    dialogo.BtnEd_Whatsapp->setText(QStringLiteral("11987654321"));
    dialogo.SairNumero();
    EXPECT_EQ(dialogo.BtnEd_Whatsapp->text(), QStringLiteral("(11) 98765-4321"));
    dialogo.Enviar();
    ASSERT_EQ(FAbertos.size(), 1);
    EXPECT_EQ(FAbertos[0], QStringLiteral("https://chat.exemplo/send?phone=5511987654321&text=Ol%C3%A1%20%26%20at%C3%A9%0APedido%2010"));
    EXPECT_EQ(dialogo.result(), int(QDialog::Accepted));
    EXPECT_TRUE(dialogo.Btn_Enviar->isEnabled());
}

TEST_F(DialogosTest, WithoutTheLookupEngineAPlainListChoosesTheRow)
{
    TPesquisaDef d;
    d.Caption = QStringLiteral("Consulta de E-Mails");
    d.Select = QStringLiteral("select * from EMAIL");
    d.Condicao = TLookupCondicao(QStringLiteral("FK_SYS_USUARIO is null or FK_SYS_USUARIO = :USUARIO"),
                                 {{QStringLiteral("USUARIO"), 1}});
    d.Ordem = QStringLiteral("NOME");
    d.CampoResultado = QStringLiteral("ID");
    d.Colunas = {{QStringLiteral("Nome"), QStringLiteral("NOME"), 200}, {QStringLiteral("E-Mail"), QStringLiteral("EMAIL"), 260}};
    TfOtr_PesquisaSimples lista(d);
    ASSERT_EQ(lista.Grid->rowCount(), 2); // the other user's account is not there
    EXPECT_EQ(lista.Grid->item(0, 0)->text(), QStringLiteral("Ana"));
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(lista.Ed_Filtro, QStringLiteral("EQUIPE"));
        QTest::keyClick(&lista, Qt::Key_Return);
    });
    EXPECT_EQ(lista.Executar(), QVariant(3));
    EXPECT_FALSE(lista.Grid->isRowHidden(1));
    EXPECT_TRUE(lista.Grid->isRowHidden(0));
}

TEST_F(DialogosTest, RenamingAFileForTheDriveKeepsItsExtension)
{
    TfOtr_GoogleDriveSend dialogo;
    dialogo.Mm_Arquivo->setPlainText(QStringLiteral("relatorio.pdf"));
    dialogo.Renomear();
    EXPECT_TRUE(dialogo.Mm_Arquivo->isEnabled());
    EXPECT_EQ(dialogo.Mm_Arquivo->toPlainText(), QStringLiteral("relatorio"));
    EXPECT_EQ(dialogo.Btn_RenomearArquivo->text(), QStringLiteral("Gravar"));
    dialogo.Mm_Arquivo->setPlainText(QStringLiteral("vendas de maio"));
    dialogo.Renomear();
    EXPECT_FALSE(dialogo.Mm_Arquivo->isEnabled());
    EXPECT_EQ(dialogo.Mm_Arquivo->toPlainText(), QStringLiteral("vendas de maio.pdf"));
    EXPECT_EQ(dialogo.Btn_RenomearArquivo->text(), QStringLiteral("Renomear"));
    EXPECT_TRUE(dialogo.AbrirNavegador());
    dialogo.Chk_AbrirNavegador->click();
    EXPECT_FALSE(dialogo.AbrirNavegador());
}

} // namespace
} // namespace teste
