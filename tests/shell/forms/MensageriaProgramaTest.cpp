// The messaging windows in the assembled program: a base folder with the
// settings, Nolvex.ini and a demo database made by the database tool, then
// the program's own initialisers and start-up with the demo login on the
// command line. From the menus the user registers a sending account, sends
// an e-mail through it to a local SMTP server, and sends a WhatsApp text.

#include "support/ProgramaDemo.h"
#include "platform/db/Field.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "services/mail/Cad_Email.h"
#include "services/mail/EMailTipo.h"
#include "services/mail/forms/fCad_Email.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/net/NavegadorExterno.h"
#include "services/whatsapp/forms/fOtr_WhatsappSend.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "support/ServidoresTeste.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using shelltest::TPasso;

template <typename T>
T *aberto()
{
    if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget()); modal && modal->isVisible())
        return modal;
    if (TfMain *m = shelltest::Principal())
        for (QWidget *f : m->Filhos())
            if (auto *t = qobject_cast<T *>(f))
                return t;
    return nullptr;
}

class MensageriaPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString senha;
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, senha));
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .WriteString(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_URL"), QStringLiteral("https://chat.exemplo"));
        Tf_Login::ArgumentosLinhaComando() = [senha] { return QStringList({QStringLiteral("admin"), senha}); };
        AbrirNoNavegador() = [this](const QUrl &pUrl) { FAbertos << pUrl.toString(QUrl::FullyEncoded); };
    }

    void TearDown() override
    {
        Tf_Login::ArgumentosLinhaComando() = nullptr;
        AbrirNoNavegador() = nullptr;
        nx::Paths::SetBaseFolder(QString());
    }

    // The messaging dialogs are left to the steps.
    int rodar(const QList<TPasso> &pPassos)
    {
        return shelltest::RodarPrograma(pPassos, FMensagens, [](QWidget *pModal) {
            return qobject_cast<TfOtr_EMailSend *>(pModal) || qobject_cast<TfOtr_WhatsappSend *>(pModal);
        });
    }

    QTemporaryDir FPasta;
    QString FBanco;
    QStringList FMensagens;
    QStringList FAbertos;
};

TEST_F(MensageriaPrograma, AnAccountRegisteredFromTheMenuSendsTheEmailDialogsMessage)
{
    teste::ServidorSmtp smtp(teste::ServidorSmtp::Modo::Simples, QStringLiteral("loja@exemplo.com"),
                             QStringLiteral("senha-smtp"));
    const auto clicar = [](QPushButton *pBotao) {
        QMetaObject::invokeMethod(pBotao, [pBotao] { pBotao->click(); }, Qt::QueuedConnection);
    };
    const int codigo = rodar({
        shelltest::Menu("MnIt_CadastroEmail"),
        [&] {
            TfCad_Email *cadastro = aberto<TfCad_Email>();
            if (!cadastro)
                return false;
            cadastro->Novo();
            const auto campo = [&](const char *pNome) { return cadastro->FCad_Email->Campo(QLatin1String(pNome)); };
            campo("NOME")->setAsString(QStringLiteral("Loja"));
            campo("EMAIL")->setAsString(QStringLiteral("loja@exemplo.com"));
            campo("PROVEDOR")->setAsString(QStringLiteral("127.0.0.1"));
            campo("PORTA")->setAsInteger(smtp.Porta());
            campo("USUARIO")->setAsString(QStringLiteral("loja@exemplo.com"));
            campo("COM_AUTENTICACAO")->setAsString(QStringLiteral("N"));
            campo("FORMATO")->setAsInteger(EmailFor_TEXTO);
            cadastro->Ed_Senha->setText(QStringLiteral("senha-smtp"));
            clicar(cadastro->Btn_Gravar);
            return true;
        },
        [&] { return aberto<TfCad_Email>() && aberto<TfCad_Email>()->Lst_Contas->count() == 1; },
        shelltest::Menu("MnIt_EnviarEmail"),
        [&] {
            TfOtr_EMailSend *dialogo = aberto<TfOtr_EMailSend>();
            if (!dialogo)
                return false;
            dialogo->BtnEd_EMailDe->setText(QStringLiteral("1"));
            dialogo->SairEMailDe();
            dialogo->BtnEd_EMailPara->setText(QStringLiteral("cliente@exemplo.com"));
            dialogo->Ed_Assunto->setText(QStringLiteral("Pedido 15"));
            dialogo->BtnEd_Anexo->setText(QString());
            dialogo->Pnl_Anexo->setVisible(false);
            dialogo->Mm_Mensagem->setPlainText(QStringLiteral("Segue o pedido."));
            clicar(dialogo->Btn_1);
            return true;
        },
        [&] { return smtp.Mensagens().size() == 1 && !aberto<TfOtr_EMailSend>(); },
        shelltest::Menu("MnIt_EnviarWhatsapp"),
        [&] {
            TfOtr_WhatsappSend *dialogo = aberto<TfOtr_WhatsappSend>();
            if (!dialogo)
                return false;
            dialogo->BtnEd_Whatsapp->setText(QStringLiteral("11987654321"));
            dialogo->Mm_Mensagem->setPlainText(QStringLiteral("Seu pedido saiu"));
            clicar(dialogo->Btn_Enviar);
            return true;
        },
        [&] { return !FAbertos.isEmpty() && !aberto<TfOtr_WhatsappSend>(); },
        [] {
            shelltest::Principal()->close();
            return true;
        },
    });
    EXPECT_EQ(codigo, 0);
    const QString senha = shelltest::ConsultarNoBanco(FBanco, QStringLiteral("SELECT SENHA FROM EMAIL WHERE ID = 1")).toString();
    EXPECT_FALSE(senha.isEmpty());
    EXPECT_FALSE(senha.contains(QLatin1String("senha-smtp")));
    ASSERT_EQ(smtp.Mensagens().size(), 1);
    EXPECT_EQ(smtp.Mensagens()[0].Usuario, QStringLiteral("loja@exemplo.com"));
    EXPECT_EQ(smtp.Mensagens()[0].Para.value(0), QStringLiteral("cliente@exemplo.com"));
    EXPECT_TRUE(smtp.Mensagens()[0].Dados.contains("Subject: Pedido 15"));
    EXPECT_TRUE(FMensagens.contains(QStringLiteral("Email Enviado!"))) << FMensagens.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FAbertos, QStringList{QStringLiteral("https://chat.exemplo/send?phone=5511987654321&text=Seu%20pedido%20saiu")});
}

} // namespace
