// The login dialogs on a migrated database: the panels, the remembered
// choices of PESQUISA.INI, what "Confirmar" does with good and bad entries,
// and the pages of the password recovery.

#include "ModalVigia.h"
#include "ShellTestSupport.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "shell/forms/LoginCredencialAutomatica.h"
#include "shell/forms/RecuperaSenha.h"
#include "shell/forms/SenhaUsuario.h"
#include "shell/forms/f_Login.h"
#include "support/QtPrinters.h"
#include "ui/ContrasteTeste.h"
#include "ui/PF_Interface.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using shelltest::ModalVigia;
using shelltest::ShellDbTest;

QString lerIni(const char *pSecao)
{
    return nx::IniFile(nx::Paths::SearchIniFile()).ReadString(QLatin1String(pSecao), QStringLiteral("INDEX"), QStringLiteral("(nada)"));
}
void gravarIni(const char *pSecao, const QString &pValor)
{
    nx::IniFile(nx::Paths::SearchIniFile()).WriteString(QLatin1String(pSecao), QStringLiteral("INDEX"), pValor);
}

class LoginDialogoTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        QFile::remove(nx::Paths::SearchIniFile());
        QFile::remove(nx::Paths::CredentialsFile());
        Tf_Login::ArgumentosLinhaComando() = [this] { return argumentos; };
        ListaBaseDados.clear();
        for (const char *alias : {"Outra", "Teste"}) {
            TCfcDatabase base;
            base.Alias = QLatin1String(alias);
            base.Path = FBanco->path();
            base.EmpresaDefaultId = 1;
            ListaBaseDados.append(base);
        }
        maria = novoUsuario(QStringLiteral("MARIA"), 0, QStringLiteral("SEGREDO1"), QStringLiteral("a1b2c3d4e"),
                            QStringLiteral("4321"));
    }
    void TearDown() override
    {
        Tf_Login::ArgumentosLinhaComando() = nullptr;
        ListaBaseDados.clear();
        ShellDbTest::TearDown();
    }

    // Shows the dialog modally on the panel ExecutaLogin asks for and runs
    // pAcao once its start-up ran; the dialog's result.
    int mostrar(Tf_Login &pDlg, TLoginTipoPass pTipoPass, const std::function<void()> &pAcao)
    {
        pDlg.AbrirNoPainel(pTipoPass);
        QTimer::singleShot(100, &pDlg, [&] {
            if (pAcao)
                pAcao();
            if (pDlg.isVisible())
                pDlg.Fechar();
        });
        return pDlg.exec();
    }
    static void digitar(nx::widgets::Edit *pEdit, const QString &pTexto)
    {
        pEdit->clear();
        QTest::keyClicks(pEdit, pTexto);
    }

    QStringList argumentos;
    int maria = 0;
};

TEST_F(LoginDialogoTest, PanelSwitchInBothLooks)
{
    struct Caso {
        bool dashboard2;
        QString paraUsuario, paraCodigo;
        bool limpaSenhaECodigo;
    };
    const Caso casos[] = {
        {false, QStringLiteral("Login por Usuário"), QStringLiteral("Login por Código"), false},
        {true, QStringLiteral("Login por usuário"), QStringLiteral("Login por código"), true},
    };
    for (const Caso &c : casos) {
        std::unique_ptr<Tf_Login> dlg(c.dashboard2 ? new Tf_LoginDashboard2 : new Tf_Login);
        dlg->AbrirNoPainel(TpPass_User);
        EXPECT_FALSE(dlg->PainelCodigo());
        EXPECT_EQ(dlg->Btn_LoginChange->text(), c.paraCodigo);
        dlg->Ed_Nome->setText(QStringLiteral("ANA"));
        dlg->Ed_Senha->setText(QStringLiteral("X"));
        dlg->Ed_Codigo->setText(QStringLiteral("9"));
        dlg->TrocarPainel();
        EXPECT_TRUE(dlg->PainelCodigo());
        EXPECT_TRUE(dlg->Pnl_Usuario->isHidden());
        EXPECT_EQ(dlg->Btn_LoginChange->text(), c.paraUsuario);
        EXPECT_TRUE(dlg->Ed_Nome->text().isEmpty() && dlg->Ed_Senha->text().isEmpty());
        EXPECT_EQ(dlg->Ed_Codigo->text().isEmpty(), c.limpaSenhaECodigo);

        dlg->Ed_Nome->setText(QStringLiteral("ANA"));
        dlg->Ed_Senha->setText(QStringLiteral("X"));
        dlg->Ed_Codigo->setText(QStringLiteral("9"));
        dlg->TrocarPainel();
        EXPECT_FALSE(dlg->PainelCodigo());
        EXPECT_EQ(dlg->Btn_LoginChange->text(), c.paraCodigo);
        EXPECT_TRUE(dlg->Ed_Nome->text().isEmpty());
        EXPECT_EQ(dlg->Ed_Senha->text().isEmpty(), c.limpaSenhaECodigo);
        EXPECT_EQ(dlg->Ed_Codigo->text().isEmpty(), c.limpaSenhaECodigo);

        // The code panel as ExecutaLogin opens it.
        dlg->AbrirNoPainel(TpPassCodigo);
        EXPECT_TRUE(dlg->PainelCodigo());
        EXPECT_EQ(dlg->Btn_LoginChange->text(), c.paraUsuario);
    }
}

// The login window of every built-in theme, as it shows: every text on the
// title-coloured side panel and on the login page reads.
TEST_F(LoginDialogoTest, EveryTextOfTheLoginWindowReadsInEveryBuiltInTheme)
{
    const TCoresSistema anterior = CoresSistemaAtual;
    for (const TCoresSistema &tema : TPF_Interface::TabelaTemas()) {
        CoresSistemaAtual = tema;
        std::unique_ptr<Tf_Login> dlg(tema.Tipo == TSysTheme_Dashboard2 ? new Tf_LoginDashboard2 : new Tf_Login);
        QStringList ilegiveis;
        mostrar(*dlg, TpPass_User, [&] { ilegiveis = teste::TextosIlegiveis(dlg.get()); });
        EXPECT_EQ(ilegiveis, QStringList()) << tema.Descricao.toStdString();
    }
    CoresSistemaAtual = anterior;
}

TEST_F(LoginDialogoTest, TheRememberedLoginKindSwitchesThePanelOnce)
{
    struct Caso {
        const char *ini;
        TLoginTipoPass pedido;
        bool codigo;
    };
    const Caso casos[] = {
        {nullptr, TpPass_User, false}, {"0", TpPassCodigo, true}, {"1", TpPass_User, true}, {"1", TpPassCodigo, false},
    };
    for (const Caso &c : casos) {
        QFile::remove(nx::Paths::SearchIniFile());
        if (c.ini)
            gravarIni("TIPO_LOGIN", QLatin1String(c.ini));
        Tf_Login dlg;
        bool codigo = false;
        mostrar(dlg, c.pedido, [&] { codigo = dlg.PainelCodigo(); });
        EXPECT_EQ(codigo, c.codigo) << (c.ini ? c.ini : "-") << " " << int(c.pedido);
    }
}

TEST_F(LoginDialogoTest, ConfirmarLogsInOrSaysWhyNot)
{
    // The remembered database entry is selected and stored again on OK only.
    gravarIni("BANCO_DADOS", QStringLiteral("1"));
    {
        Tf_Login dlg;
        ModalVigia vigia(&dlg);
        QString selecionada;
        const int r = mostrar(dlg, TpPass_User, [&] {
            selecionada = dlg.CmbBox_BaseDados->currentText();
            EXPECT_FALSE(dlg.CmbBox_BaseDados->isEnabled());
            dlg.Confirmar(); // empty name: nothing happens
            EXPECT_TRUE(dlg.isVisible());
            digitar(dlg.Ed_Nome, QStringLiteral("   "));
            digitar(dlg.Ed_Senha, QStringLiteral("x"));
            dlg.Confirmar(); // spaces are a name: the login refuses it
            EXPECT_TRUE(dlg.Ed_Nome->text().isEmpty() && dlg.Ed_Senha->text().isEmpty());
            dlg.CmbBox_BaseDados->setCurrentIndex(0);
        });
        EXPECT_EQ(selecionada, QStringLiteral("Teste"));
        EXPECT_EQ(r, nx::widgets::mrNo);
        EXPECT_EQ(vigia.Mensagens, QStringList{QStringLiteral("Usuário e senha inválido, ou usuário inativo !")});
        EXPECT_EQ(lerIni("BANCO_DADOS"), QStringLiteral("1")); // "X" keeps the stored entry
        EXPECT_EQ(lerIni("TIPO_LOGIN"), QStringLiteral("0"));
    }
    {
        // A wrong code remembers the code panel for the next start.
        Tf_Login dlg;
        ModalVigia vigia(&dlg);
        mostrar(dlg, TpPassCodigo, [&] {
            digitar(dlg.Ed_Codigo, QStringLiteral("9999"));
            QTest::keyClick(dlg.Ed_Codigo, Qt::Key_Return);
        });
        EXPECT_EQ(vigia.Mensagens, QStringList{QStringLiteral("Código inválido, ou usuário inativo !")});
        EXPECT_EQ(lerIni("TIPO_LOGIN"), QStringLiteral("1"));
    }
    {
        // Typed in lower case, the name and password reach the login in
        // upper case; OK stores the entry used. The remembered code panel
        // is switched back, since ExecutaLogin asked for it.
        Tf_Login dlg;
        ModalVigia vigia(&dlg);
        const int r = mostrar(dlg, TpPassCodigo, [&] {
            ASSERT_FALSE(dlg.PainelCodigo());
            dlg.CmbBox_BaseDados->setCurrentIndex(0);
            digitar(dlg.Ed_Nome, QStringLiteral("maria"));
            digitar(dlg.Ed_Senha, QStringLiteral("segredo1"));
            QTest::keyClick(dlg.Ed_Senha, Qt::Key_Return);
        });
        EXPECT_EQ(r, nx::widgets::mrOk);
        EXPECT_TRUE(vigia.Mensagens.isEmpty()) << vigia.Mensagens.join('|').toStdString();
        EXPECT_EQ(DadosGerais->UsuarioAtual().ID, maria);
        EXPECT_EQ(lerIni("BANCO_DADOS"), QStringLiteral("0"));
        EXPECT_EQ(lerIni("TIPO_LOGIN"), QStringLiteral("0"));
    }
}

TEST_F(LoginDialogoTest, TwoCommandLineArgumentsLogInAtOnceOneDoesNothing)
{
    argumentos = {QStringLiteral("maria")};
    {
        Tf_Login dlg;
        QString nome;
        EXPECT_EQ(mostrar(dlg, TpPass_User, [&] { nome = dlg.Ed_Nome->text(); }), nx::widgets::mrNo);
        EXPECT_TRUE(nome.isEmpty());
    }
    argumentos = {QStringLiteral("maria"), QStringLiteral("segredo1")};
    Tf_Login dlg;
    EXPECT_EQ(mostrar(dlg, TpPass_User, {}), nx::widgets::mrOk);
    EXPECT_EQ(DadosGerais->UsuarioAtual().ID, maria);
}

TEST_F(LoginDialogoTest, RecoveryPagesLeadToANewPasswordAndBack)
{
    executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, E_MAIL) "
                            "VALUES (10, 'Maria', 'S', 'maria@exemplo.com.br')"));
    executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_FUNCIONARIO = 10 WHERE ID = ?"), {maria});
    QString codigo;
    T_RecuperaSenha::EnviarEmail() = [&](const TEmailRecuperacao &pEmail, const TEventosEmailsSegundoPlano &pEventos) {
        codigo = QRegularExpression(QStringLiteral(">(\\d{4})</div>")).match(pEmail.CorpoHtml).captured(1);
        pEventos.FOnFinalizado(nullptr, QString(), MsgTp_Sucesso);
    };
    auto pagina = [](Tf_Login &d) { return d.PgCtrl_Principal->currentWidget(); };
    auto erro = [](const std::function<void()> &pAcao) {
        try {
            pAcao();
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return QStringLiteral("(aceito)");
    };

    Tf_Login dlg;
    ModalVigia vigia(&dlg);
    mostrar(dlg, TpPass_User, [&] {
        // "Voltar" and "Cancelar" return to the login from the pages.
        dlg.EsqueciSenha();
        EXPECT_EQ(pagina(dlg), dlg.TbSht_RecuperaSenha);
        EXPECT_EQ(erro([&] { dlg.ConfirmarRecuperacao(); }),
                  QStringLiteral("É necessário informar um email, cpf, cnpj ou usuário para continuar."));
        dlg.Btn_VoltarRecuperacao->click();
        EXPECT_EQ(pagina(dlg), dlg.TbSht_Login);

        dlg.EsqueciSenha();
        QTest::keyClicks(dlg.Ed_DadoCadastro, QStringLiteral("maria@exemplo.com.br"));
        EXPECT_EQ(dlg.Ed_DadoCadastro->text(), QStringLiteral("maria@exemplo.com.br")); // case kept
        dlg.ConfirmarRecuperacao();
        (void)QTest::qWaitFor([&] { return pagina(dlg) == dlg.TbSht_RecuperaSenhaCodigo && !vigia.Mensagens.isEmpty(); },
                        3000);
        ASSERT_EQ(pagina(dlg), dlg.TbSht_RecuperaSenhaCodigo);
        ASSERT_EQ(codigo.size(), 4);
        dlg.Ed_RecuperacaoCodigo->setText(codigo == QLatin1String("1000") ? QStringLiteral("1001") : QStringLiteral("1000"));
        EXPECT_EQ(erro([&] { dlg.ConfirmarCodigoRecuperacao(); }), QStringLiteral("Código inválido!"));
        dlg.Ed_RecuperacaoCodigo->setText(codigo);
        dlg.ConfirmarCodigoRecuperacao();
        ASSERT_EQ(pagina(dlg), dlg.TbSht_RecuperaSenhaRedefinir);

        struct Caso {
            QString nova, confirma, mensagem;
        };
        const QString tamanho = QString::fromUtf8(TSenhaUsuario::MsgTamanho);
        const Caso casos[] = {
            {QStringLiteral("NOVA12"), QStringLiteral("NOVA13"), QStringLiteral("Nova Senha diferente da Confirmação!")},
            {QStringLiteral("      "), QStringLiteral("      "), tamanho},
            {QStringLiteral("AAAAAA"), QStringLiteral("AAAAAA"), QString::fromUtf8(TSenhaUsuario::MsgIguais)},
            {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123  "), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123  "), tamanho},
        };
        for (const Caso &c : casos) {
            digitar(dlg.Ed_SenhaNova, c.nova);
            digitar(dlg.Ed_confirmacao, c.confirma);
            EXPECT_EQ(erro([&] { dlg.ConfirmarNovaSenha(); }), c.mensagem) << c.nova.toStdString();
            EXPECT_EQ(pagina(dlg), dlg.TbSht_RecuperaSenhaRedefinir);
        }
        digitar(dlg.Ed_SenhaNova, QStringLiteral("aaaaab"));
        digitar(dlg.Ed_confirmacao, QStringLiteral("aaaaab"));
        dlg.ConfirmarNovaSenha();
        EXPECT_EQ(pagina(dlg), dlg.TbSht_Login);
    });
    T_RecuperaSenha::EnviarEmail() = nullptr;
    EXPECT_EQ(vigia.Mensagens,
              (QStringList{QStringLiteral("Um email com codigo de recuperacao foi enviado. Verifique sua caixa de entrada."),
                           QStringLiteral("Senha alterada com sucesso!")}));
    EXPECT_TRUE(TSenhaUsuario::Confere(*TBaseDadosPadrao::BD(), maria, QStringLiteral("AAAAAB")));
}

} // namespace
