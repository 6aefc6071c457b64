// The password change dialog on a migrated database: what the user types,
// what the dialog refuses and what the database holds afterwards.

#include "ShellTestSupport.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "shell/Cad_Usuario.h"
#include "shell/forms/SenhaUsuario.h"
#include "shell/forms/fCad_UsuarioSenha.h"
#include "support/QtPrinters.h"
#include "ui/DialogosTeste.h"

#include <QApplication>
#include <QTimer>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using shelltest::ShellDbTest;

class fCad_UsuarioSenhaTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        T_ControleTBaseRegistro::INICIALIZAR();
        executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) VALUES (10, 'Maria', 'S')"));
        maria = novoUsuario(QStringLiteral("MARIA"), 0, QStringLiteral("SEGREDO1"), QStringLiteral("a1b2c3d4e"));
        executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_FUNCIONARIO = 10 WHERE ID = ?"), {maria});
        DadosGerais->UsuarioAtual().OldID = maria;
        DadosGerais->UsuarioAtual().ID = maria;
    }
    void TearDown() override
    {
        T_ControleTBaseRegistro::FINALIZAR();
        ShellDbTest::TearDown();
    }

    static void digitar(nx::widgets::Edit *pEdit, const QString &pTexto)
    {
        pEdit->clear();
        QTest::keyClicks(pEdit, pTexto);
    }
    // Types the three passwords and saves; the message of a refusal, or the
    // texts of the notice the dialog showed.
    QString gravar(TfCad_UsuarioSenha &pDlg, const QString &pAntiga, const QString &pNova, const QString &pConfirma)
    {
        digitar(pDlg.Ed_SenhaAntiga, pAntiga);
        digitar(pDlg.Ed_SenhaNova, pNova);
        digitar(pDlg.Ed_confirmacao, pConfirma);
        // The notice is read and closed from its own event loop; the timer
        // ends with the save, so a refusal leaves none behind.
        QString aviso;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m == &pDlg || !m->isVisible())
                return;
            if (auto *t = m->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
                aviso = t->toPlainText();
            m->close();
        });
        vigia.start(10);
        try {
            pDlg.Gravar();
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return aviso;
    }
    bool confere(int pId, const QString &pSenha) { return TSenhaUsuario::Confere(*TBaseDadosPadrao::BD(), pId, pSenha); }

    int maria = 0;
};

TEST_F(fCad_UsuarioSenhaTest, ChangesThePasswordOfTheFirstUserOfTheRun)
{
    // A second login in the same run does not change whose password it is.
    DadosGerais->UsuarioAtual().ID = consultar(QStringLiteral("SELECT ID FROM SYS_USUARIO WHERE NOME = 'ADMIN'")).toInt();
    TfCad_UsuarioSenha dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Alteração de Senha -  [ESC] para Sair"));
    // The bound edits show the row once the form's repaint batch ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.DBEd_Nome->text().isEmpty(); }, 2000));
    EXPECT_EQ(dlg.DBEd_Codigo->text(), QString::number(maria));
    EXPECT_EQ(dlg.DBEd_Nome->text(), QStringLiteral("MARIA"));
    EXPECT_FALSE(dlg.DBEd_Nome->isEnabled());
    EXPECT_TRUE(dlg.Btn_Editar->isEnabled());
    for (QWidget *w : {static_cast<QWidget *>(dlg.Btn_Gravar), static_cast<QWidget *>(dlg.Btn_Cancelar),
                       static_cast<QWidget *>(dlg.Ed_SenhaAntiga), static_cast<QWidget *>(dlg.Ed_SenhaNova),
                       static_cast<QWidget *>(dlg.Ed_confirmacao)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    dlg.Editar();
    EXPECT_TRUE(dlg.EmEdicao());
    EXPECT_TRUE(dlg.Btn_Gravar->isEnabled());
    EXPECT_FALSE(dlg.Btn_Editar->isEnabled());
    // Typed in lower case, kept in upper case like at the login.
    EXPECT_EQ(gravar(dlg, QStringLiteral("segredo1"), QStringLiteral("nova12"), QStringLiteral("nova12")),
              QStringLiteral("Senha alterada com sucesso!"));
    EXPECT_FALSE(dlg.EmEdicao());
    EXPECT_TRUE(dlg.Btn_Editar->isEnabled());
    EXPECT_TRUE(dlg.Ed_SenhaAntiga->text().isEmpty());
    EXPECT_TRUE(confere(maria, QStringLiteral("NOVA12")));
    EXPECT_FALSE(confere(maria, QStringLiteral("SEGREDO1")));
    EXPECT_EQ(consultar(QStringLiteral("SELECT NEW_SALT FROM SYS_USUARIO WHERE ID = ?"), {maria}).toString(),
              QStringLiteral("a1b2c3d4e"));
    EXPECT_FALSE(consultar(QStringLiteral("SELECT MODULO FROM SYS_USUARIO WHERE ID = ?"), {maria}).isNull());
}

TEST_F(fCad_UsuarioSenhaTest, RefusalsKeepTheDialogInEditAndStoreNothing)
{
    struct Caso {
        QString antiga, nova, confirma, mensagem;
        const char *foco;
    };
    const QString tamanho = QString::fromUtf8(TSenhaUsuario::MsgTamanho);
    const Caso casos[] = {
        {QStringLiteral("ERRADA"), QStringLiteral("NOVA12"), QStringLiteral("NOVA12"),
         QStringLiteral("Senha Antiga não corresponde com a cadastrada !"), "Ed_SenhaAntiga"},
        {QStringLiteral("SEGREDO1"), QStringLiteral("NOVA12"), QStringLiteral("NOVA13"),
         QStringLiteral("Senha nova diferente da Confirmação !"), "Ed_SenhaNova"},
        {QStringLiteral("SEGREDO1"), QStringLiteral("AAAAAA"), QStringLiteral("AAAAAA"),
         QString::fromUtf8(TSenhaUsuario::MsgIguais), "Ed_SenhaNova"},
        {QStringLiteral("SEGREDO1"), QStringLiteral("ABCDE"), QStringLiteral("ABCDE"), tamanho, "Ed_SenhaNova"},
        {QStringLiteral("SEGREDO1"), QStringLiteral("  ABC  "), QStringLiteral("  ABC  "), tamanho, "Ed_SenhaNova"},
        {QStringLiteral("SEGREDO1"), QString(31, QLatin1Char('A')) + QLatin1Char('B'),
         QString(31, QLatin1Char('A')) + QLatin1Char('B'), tamanho, "Ed_SenhaNova"},
    };
    TfCad_UsuarioSenha dlg;
    dlg.show();
    dlg.Editar();
    for (const Caso &c : casos) {
        EXPECT_EQ(gravar(dlg, c.antiga, c.nova, c.confirma), c.mensagem) << c.nova.toStdString();
        EXPECT_TRUE(dlg.EmEdicao());
        EXPECT_EQ(dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString(), QLatin1String(c.foco));
        EXPECT_EQ(dlg.Ed_SenhaNova->text(), c.nova); // the typed texts stay
    }
    EXPECT_TRUE(confere(maria, QStringLiteral("SEGREDO1")));

    // Exactly 30 characters are accepted.
    const QString trinta = QString(29, QLatin1Char('A')) + QLatin1Char('B');
    EXPECT_EQ(gravar(dlg, QStringLiteral("SEGREDO1"), trinta, trinta), QStringLiteral("Senha alterada com sucesso!"));
    EXPECT_TRUE(confere(maria, trinta));
    dlg.hide();
}

// The code field only shows whose password it is: nothing typed into it
// reaches the row, also while editing. And a save that would change no row
// (the user was removed meanwhile) is refused, never told as a success.
TEST_F(fCad_UsuarioSenhaTest, TheCodeCannotBeTypedIntoAndASaveIntoNoRowIsRefused)
{
    TfCad_UsuarioSenha dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.DBEd_Codigo->text().isEmpty(); }, 2000));
    const QString codigo = QString::number(maria);
    for (const bool editando : {false, true}) {
        if (editando)
            dlg.Editar();
        EXPECT_TRUE(dlg.DBEd_Codigo->isReadOnly()) << editando;
        dlg.DBEd_Codigo->setFocus();
        QTest::keyClicks(dlg.DBEd_Codigo, QStringLiteral("77"));
        QTest::keyClick(dlg.DBEd_Codigo, Qt::Key_Backspace);
        EXPECT_EQ(dlg.DBEd_Codigo->text(), codigo) << editando;
    }
    EXPECT_EQ(gravar(dlg, QStringLiteral("SEGREDO1"), QStringLiteral("NOVA12"), QStringLiteral("NOVA12")),
              QStringLiteral("Senha alterada com sucesso!"));
    EXPECT_TRUE(confere(maria, QStringLiteral("NOVA12")));

    dlg.Editar();
    executar(QStringLiteral("DELETE FROM SYS_USUARIO WHERE ID = ?"), {maria});
    EXPECT_EQ(gravar(dlg, QStringLiteral("NOVA12"), QStringLiteral("OUTRA1"), QStringLiteral("OUTRA1")),
              QString::fromUtf8(TCad_Usuario::MsgNaoLocalizado));
    EXPECT_TRUE(dlg.Btn_Gravar->isEnabled()); // still on the screen to save or cancel
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_USUARIO WHERE ID = ?"), {maria}).toInt(), 0);
    dlg.Cancelar();
    dlg.hide();
}

TEST_F(fCad_UsuarioSenhaTest, ALegacyUserMovesToTheSaltedScheme)
{
    const int legado = novoUsuario(QStringLiteral("ANTIGO"), 1, QStringLiteral("VELHA1"));
    executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_FUNCIONARIO = NULL WHERE NOME = 'ADMIN'"));
    executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_FUNCIONARIO = 2 WHERE ID = ?"), {legado});
    DadosGerais->UsuarioAtual().OldID = legado;
    TfCad_UsuarioSenha dlg;
    dlg.Editar();
    EXPECT_EQ(gravar(dlg, QStringLiteral("VELHA2"), QStringLiteral("NOVA12"), QStringLiteral("NOVA12")),
              QStringLiteral("Senha Antiga não corresponde com a cadastrada !"));
    EXPECT_EQ(gravar(dlg, QStringLiteral("VELHA1"), QStringLiteral("NOVA12"), QStringLiteral("NOVA12")),
              QStringLiteral("Senha alterada com sucesso!"));
    EXPECT_EQ(consultar(QStringLiteral("SELECT NEW_TIPO_SENHA FROM SYS_USUARIO WHERE ID = ?"), {legado}).toInt(), 1);
    EXPECT_FALSE(consultar(QStringLiteral("SELECT NEW_SALT FROM SYS_USUARIO WHERE ID = ?"), {legado}).toString().isEmpty());
    EXPECT_TRUE(confere(legado, QStringLiteral("NOVA12")));
}

TEST_F(fCad_UsuarioSenhaTest, KeysAndClosing)
{
    TfCad_UsuarioSenha dlg;
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_F3);
    EXPECT_TRUE(dlg.EmEdicao());
    // Esc while editing does not close.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    dlg.done(QDialog::Rejected);
    EXPECT_TRUE(dlg.isVisible());

    digitar(dlg.Ed_SenhaAntiga, QStringLiteral("SEGREDO1"));
    QTest::keyClick(&dlg, Qt::Key_F9);
    EXPECT_FALSE(dlg.EmEdicao());
    EXPECT_TRUE(dlg.Ed_SenhaAntiga->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.DBEd_Nome->text().isEmpty(); }, 2000));
    EXPECT_EQ(dlg.DBEd_Nome->text(), QStringLiteral("MARIA"));

    // F10 saves and shows the notice.
    QTest::keyClick(&dlg, Qt::Key_F3);
    digitar(dlg.Ed_SenhaAntiga, QStringLiteral("SEGREDO1"));
    digitar(dlg.Ed_SenhaNova, QStringLiteral("OUTRA9"));
    digitar(dlg.Ed_confirmacao, QStringLiteral("OUTRA9"));
    teste::NoProximoModal([](QWidget *m) { m->close(); }, &dlg);
    QTest::keyClick(&dlg, Qt::Key_F10);
    EXPECT_FALSE(dlg.EmEdicao());
    EXPECT_TRUE(confere(maria, QStringLiteral("OUTRA9")));

    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
}

} // namespace
