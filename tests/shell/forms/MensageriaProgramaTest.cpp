// The messaging windows in the assembled program: a base folder with the
// settings, Nolvex.ini and a demo database made by the database tool, then
// the program's own initialisers and start-up with the demo login on the
// command line. From the menus the user registers a sending account, sends
// an e-mail through it to a local SMTP server, and sends a WhatsApp text.

#include "common/ConfiguracaoInstalacao.h"
#include "data/VariantValue.h"
#include "platform/db/Field.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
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
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "support/ServidoresTeste.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "util/PF_Versao.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kBin = QStringLiteral(NX_BINARY_DIR "/bin");

using TPasso = std::function<bool()>;

TfMain *principal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<TfMain *>(w); m && m->isVisible())
            return m;
    return nullptr;
}

template <typename T>
T *aberto()
{
    if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget()); modal && modal->isVisible())
        return modal;
    if (TfMain *m = principal())
        for (QWidget *f : m->Filhos())
            if (auto *t = qobject_cast<T *>(f))
                return t;
    return nullptr;
}

TPasso menu(const char *pItem)
{
    return [pItem] {
        TfMain *m = principal();
        if (!m)
            return false;
        auto *acao = m->MainMenu->findChild<QAction *>(QLatin1String(pItem));
        EXPECT_NE(acao, nullptr) << pItem;
        if (acao)
            QMetaObject::invokeMethod(acao, [acao] { acao->trigger(); }, Qt::QueuedConnection);
        return true;
    };
}

class MensageriaPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        nx::Paths::SetBaseFolder(FPasta.path());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("NOLVEX_HOME"), FPasta.path());
        QProcess segredos;
        segredos.start(QStringLiteral("bash"),
                       {QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh"), FPasta.path()});
        ASSERT_TRUE(segredos.waitForFinished(30000));
        FBanco = FPasta.filePath(QStringLiteral("DEMO.FDB"));
        QFile ini(nx::Paths::MainConfigFile());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        QTextStream(&ini) << "[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\nLOGIN_TIPO=0\r\n\r\n"
                          << "[BASE_01]\r\nDADOS_ALIAS=Demo\r\nDADOS_IP=\r\nDADOS_PATH=" << FBanco
                          << "\r\nEMPRESA_DEFAULT=1\r\n";
        ini.close();
        QProcess ferramenta;
        ferramenta.setProcessEnvironment(ambiente);
        ferramenta.start(kBin + QStringLiteral("/nolvex-db"), {QStringLiteral("create"), QStringLiteral("--demo"), FBanco});
        ASSERT_TRUE(ferramenta.waitForFinished(120000));
        ASSERT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
        const QString senha = nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
                                  .ReadString(QStringLiteral("DEMO"), QStringLiteral("SENHA"));
        nx::IniFile(nx::Paths::SearchIniFile())
            .WriteString(QLatin1String(TOtr_MostraAtualizacoes::Secao),
                         TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion()), QStringLiteral("S"));
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .WriteString(QStringLiteral("SERVICOS"), QStringLiteral("WHATSAPP_URL"), QStringLiteral("https://chat.exemplo"));
        static const bool iniciado = (TProgramaNolvex::InicializarSistema(), true);
        (void)iniciado;
        Tf_Login::ArgumentosLinhaComando() = [senha] { return QStringList({QStringLiteral("admin"), senha}); };
        AbrirNoNavegador() = [this](const QUrl &pUrl) { FAbertos << pUrl.toString(QUrl::FullyEncoded); };
    }

    void TearDown() override
    {
        Tf_Login::ArgumentosLinhaComando() = nullptr;
        AbrirNoNavegador() = nullptr;
        nx::Paths::SetBaseFolder(QString());
    }

    QVariant consultar(const QString &pSQL)
    {
        nx::fb::ConnectParams p;
        p.database = FBanco;
        p.user = QStringLiteral("SYSDBA");
        p.password = GetTextoInternoLogin();
        nx::fb::Attachment a(p);
        nx::fb::Transaction tr(a);
        tr.start();
        nx::fb::Statement st(tr, pSQL);
        st.openCursor(tr);
        const QVariant v = st.fetch() ? ValueToVariant(st.value(0)) : QVariant();
        st.closeCursor();
        tr.commit();
        return v;
    }

    // Runs the program with the steps; its exit code. Messages are kept and
    // closed; the messaging dialogs are left to the steps.
    int rodar(QList<TPasso> pPassos)
    {
        int passo = 0;
        QTimer motorista;
        QObject::connect(&motorista, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && !qobject_cast<TfOtr_EMailSend *>(modal)
                && !qobject_cast<TfOtr_WhatsappSend *>(modal)) {
                if (auto *t = modal->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
                    FMensagens << t->toPlainText();
                else if (auto *l = modal->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
                    FMensagens << l->text();
                modal->close();
                return;
            }
            if (passo < pPassos.size() && pPassos[passo]())
                ++passo;
        });
        motorista.start(50);
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        limite.start(90000);
        const int codigo = TProgramaNolvex::Executar(*static_cast<TAplicacaoNolvex *>(QCoreApplication::instance()));
        EXPECT_EQ(passo, pPassos.size()) << "steps reached: " << passo << "; messages: "
                                         << FMensagens.join(QStringLiteral(" | ")).toStdString();
        return codigo;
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
        menu("MnIt_CadastroEmail"),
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
        menu("MnIt_EnviarEmail"),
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
        menu("MnIt_EnviarWhatsapp"),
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
            principal()->close();
            return true;
        },
    });
    EXPECT_EQ(codigo, 0);
    const QString senha = consultar(QStringLiteral("SELECT SENHA FROM EMAIL WHERE ID = 1")).toString();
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
