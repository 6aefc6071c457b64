// The secondary login on a migrated database: another person authorises by
// name and password, or by access code, in the classic and the Dashboard2
// looks; the session user never changes.

#include "data/AbsDataBase.h"
#include "ModalVigia.h"
#include "ShellTestSupport.h"

#include "common/DadosGerais.h"
#include "common/TipoComum.h"
#include "config/Cfg_CoresSistema.h"
#include "platform/widgets/Edits.h"
#include "shell/forms/f_LoginSecundario.h"
#include "support/QtPrinters.h"
#include "ui/PF_Interface.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using shelltest::ShellDbTest;

const QString kFalha = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");

class LoginSecundarioTest : public ShellDbTest {
protected:
    using TAcao = std::function<void(Tf_LoginSecundario &)>;

    void SetUp() override
    {
        ShellDbTest::SetUp();
        FTemaAnterior = CoresSistemaAtual;
        CoresSistemaAtual.Tipo = TSysTheme_Padrao;
        chefe = novoUsuario(QStringLiteral("CHEFE"), 1, QStringLiteral("SEGREDO1"), QStringLiteral("sal123456"),
                            QStringLiteral("4321"));
        DadosGerais->UsuarioAtual().ID = 77;
        QObject::connect(&FMotorista, &QTimer::timeout, [this] { dirigir(); });
    }
    void TearDown() override
    {
        FMotorista.stop();
        CoresSistemaAtual = FTemaAnterior;
        ShellDbTest::TearDown();
    }

    // Plays the user of the dialogs opened by pExecutar: the actions run on
    // the secondary-login dialog one at a time, each through a queued call,
    // so that the message a failed attempt opens runs its own modal loop
    // while this driver goes on; every other modal window is a message,
    // whose text is kept and which is closed. Returns what pExecutar
    // returned; the actions not reached fail the test.
    template <typename F>
    auto jogar(QList<TAcao> pAcoes, F pExecutar)
    {
        FAcoes = std::move(pAcoes);
        FMensagens.clear();
        FOcupado = false;
        FMotorista.start(10);
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the dialog was still open";
            FAcoes.clear();
            while (QWidget *m = QApplication::activeModalWidget())
                m->close();
        });
        limite.start(20000);
        auto resultado = pExecutar();
        FMotorista.stop();
        EXPECT_TRUE(FAcoes.isEmpty()) << FAcoes.size() << " actions not reached";
        return resultado;
    }

    void dirigir()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible())
            return;
        if (auto *d = qobject_cast<Tf_LoginSecundario *>(m)) {
            if (FOcupado || FAcoes.isEmpty())
                return;
            FOcupado = true;
            QPointer<Tf_LoginSecundario> dialogo(d);
            QMetaObject::invokeMethod(
                d,
                [this, dialogo, acao = FAcoes.takeFirst()] {
                    if (dialogo)
                        acao(*dialogo);
                    FOcupado = false;
                },
                Qt::QueuedConnection);
            return;
        }
        FMensagens << shelltest::TextoDaMensagem(m);
        m->close();
    }

    // Types as a user does (the edits turn letters to upper case) and
    // confirms with the button.
    static TAcao nomeSenha(const QString &pNome, const QString &pSenha)
    {
        return [=](Tf_LoginSecundario &d) {
            if (d.RotaCodigo())
                d.Btn_LoginChange->click();
            d.Ed_Nome->clear();
            QTest::keyClicks(d.Ed_Nome, pNome);
            d.Ed_Senha->clear();
            QTest::keyClicks(d.Ed_Senha, pSenha);
            d.Btn_Confirmar->click();
        };
    }
    static TAcao codigo(const QString &pCodigo)
    {
        return [=](Tf_LoginSecundario &d) {
            if (!d.RotaCodigo())
                d.Btn_LoginChange->click();
            d.Ed_Codigo->clear();
            QTest::keyClicks(d.Ed_Codigo, pCodigo);
            d.Btn_Confirmar->click();
        };
    }
    static TAcao cancelar()
    {
        return [](Tf_LoginSecundario &d) { d.Btn_Cancelar->click(); };
    }

    QList<TAcao> FAcoes;
    QStringList FMensagens;
    bool FOcupado = false;
    QTimer FMotorista;
    TCoresSistema FTemaAnterior;
    int chefe = 0;
};

TSysModulo modulo(const QString &pChave, const QString &pDescricao)
{
    TSysModulo m;
    m.MODULO = pChave;
    m.DESCRICAO = pDescricao;
    return m;
}

} // namespace

// Database mode: each attempt either closes the dialog with the id of who
// confirmed or shows the failure and leaves the dialog for another try,
// with the name and password cleared.
TEST_F(LoginSecundarioTest, DatabaseModeAnswersWhoConfirmed)
{
    novoUsuario(QStringLiteral("ANTIGO"), 1, QStringLiteral("VELHA1"));
    novoUsuario(QStringLiteral("PARADO"), 1, QStringLiteral("PARADO1"), QStringLiteral("sal999999"), QString(), 1);
    struct Caso {
        const char *nome;
        QList<TAcao> acoes;
        int id;
        int falhas;
    };
    const QList<Caso> casos = {
        {"name and password, typed in lower case", {nomeSenha(QStringLiteral("chefe"), QStringLiteral("segredo1"))},
         chefe, 0},
        {"wrong password, then right", {nomeSenha(QStringLiteral("CHEFE"), QStringLiteral("ERRADA")),
                                        nomeSenha(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO1"))},
         chefe, 1},
        {"access code", {codigo(QStringLiteral("4321"))}, chefe, 0},
        {"unknown code", {codigo(QStringLiteral("9999")), cancelar()}, 0, 1},
        // No salted columns: the name route has nothing to test and the
        // empty code fails. An inactive user authorises nothing.
        {"legacy row", {nomeSenha(QStringLiteral("ANTIGO"), QStringLiteral("VELHA1")), cancelar()}, 0, 1},
        {"inactive user", {nomeSenha(QStringLiteral("PARADO"), QStringLiteral("PARADO1")), cancelar()}, 0, 1},
        {"cancelled", {cancelar()}, 0, 0},
    };
    for (const Caso &c : casos) {
        const int id = jogar(c.acoes, [] { return T_LoginSecundario::Execute(QStringLiteral("Autorização"), QString()); });
        EXPECT_EQ(id, c.id) << c.nome;
        EXPECT_EQ(FMensagens.size(), c.falhas) << c.nome;
        EXPECT_EQ(FMensagens.count(kFalha), c.falhas) << c.nome;
        EXPECT_EQ(DadosGerais->UsuarioAtual().ID, 77) << c.nome;
    }
}

// A failed attempt clears the name and the password and focuses the name;
// Enter in the password confirms, in an empty password it does not.
TEST_F(LoginSecundarioTest, AFailedAttemptClearsTheNameAndEnterConfirms)
{
    QString nomeDepois, senhaDepois, foco;
    bool confirmouVazio = false;
    const QList<TAcao> acoes = {
        nomeSenha(QStringLiteral("CHEFE"), QStringLiteral("ERRADA")),
        [&](Tf_LoginSecundario &d) {
            nomeDepois = d.Ed_Nome->text();
            senhaDepois = d.Ed_Senha->text();
            foco = d.focusWidget() ? d.focusWidget()->objectName() : QString();
            QTest::keyClicks(d.Ed_Nome, QStringLiteral("CHEFE"));
            QTest::keyClick(d.Ed_Senha, Qt::Key_Return);
            confirmouVazio = !d.isVisible();
        },
        [](Tf_LoginSecundario &d) {
            QTest::keyClicks(d.Ed_Senha, QStringLiteral("SEGREDO1"));
            QTest::keyClick(d.Ed_Senha, Qt::Key_Return);
        },
    };
    EXPECT_EQ(jogar(acoes, [] { return T_LoginSecundario::Execute(QString(), QStringLiteral("chefe")); }), chefe);
    EXPECT_EQ(FMensagens, QStringList{kFalha});
    EXPECT_EQ(nomeDepois, QString());
    EXPECT_EQ(senhaDepois, QString());
    EXPECT_EQ(foco, QStringLiteral("Ed_Nome"));
    EXPECT_FALSE(confirmouVazio);
}

// Required credentials: name and password compare without regard to case
// and surrounding blanks; the code route needs a required code.
TEST_F(LoginSecundarioTest, RequiredCredentialsMatchIgnoringCaseAndBlanks)
{
    struct Caso {
        const char *nome;
        QString usuario, senha, codigoRequerido;
        QList<TAcao> acoes;
        bool aceito;
        int falhas;
    };
    const QList<Caso> casos = {
        {"blanks and case", QStringLiteral(" Super "), QStringLiteral("chave9 "), QString(),
         {nomeSenha(QStringLiteral("super"), QStringLiteral("  CHAVE9"))}, true, 0},
        {"wrong password", QStringLiteral("SUPER"), QStringLiteral("CHAVE9"), QString(),
         {nomeSenha(QStringLiteral("SUPER"), QStringLiteral("CHAVE8")), cancelar()}, false, 1},
        {"code without a required code", QString(), QString(), QString(), {codigo(QString()), cancelar()}, false, 1},
        {"required code", QString(), QString(), QStringLiteral("Z9"), {codigo(QStringLiteral("z9"))}, true, 0},
        {"cancelled", QStringLiteral("SUPER"), QStringLiteral("CHAVE9"), QString(), {cancelar()}, false, 0},
    };
    for (const Caso &c : casos) {
        const bool aceito = jogar(c.acoes, [&] {
            return T_LoginSecundario::Execute(QStringLiteral("Login: Super Administrador"), c.usuario, c.senha,
                                              c.codigoRequerido);
        });
        EXPECT_EQ(aceito, c.aceito) << c.nome;
        EXPECT_EQ(FMensagens.size(), c.falhas) << c.nome;
    }
}

// The Dashboard2 look: the module's permission text on two lines, and a
// second request for a module while the dialog is on the screen answers 0
// at once without another dialog.
TEST_F(LoginSecundarioTest, Dashboard2ShowsTheModuleAndRefusesASecondRequest)
{
    CoresSistemaAtual.Tipo = TSysTheme_Dashboard2;
    const TSysModulo m = modulo(QStringLiteral("TfCad_Usuario"), QStringLiteral("Cadastro de Usuários"));
    QString permissao, nomeForm;
    int segunda = -1, dialogos = 0;
    const QList<TAcao> acoes = {
        [&](Tf_LoginSecundario &d) {
            permissao = d.Lbl_Permissao->text();
            nomeForm = d.objectName();
            segunda = T_LoginSecundario::Execute(m, QString(), QString());
            for (QWidget *w : QApplication::topLevelWidgets())
                dialogos += qobject_cast<Tf_LoginSecundario *>(w) && w->isVisible();
        },
        nomeSenha(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO1")),
    };
    EXPECT_EQ(jogar(acoes, [&] { return T_LoginSecundario::Execute(m, QString(), QString()); }), chefe);
    EXPECT_EQ(nomeForm, QStringLiteral("f_LoginSecundarioDashboard2"));
    EXPECT_EQ(permissao, T_LoginSecundario::TextoPermissao(QStringLiteral("Permissão:\r"), m));
    EXPECT_TRUE(permissao.startsWith(QStringLiteral("Permissão:\rCadastro de Usuários - "))) << permissao.toStdString();
    EXPECT_EQ(segunda, 0);
    EXPECT_EQ(dialogos, 1);
}

// The check code is the standard CRC-32 of the key with its ASCII letters
// in upper case; the description is cut so that prefix and description
// hold at most 91 characters.
TEST(LoginSecundarioTexto, PermissionTextAndCheckCode)
{
    EXPECT_EQ(T_LoginSecundario::CodigoVerificacao(QStringLiteral("123456789")), QStringLiteral("CBF43926"));
    EXPECT_EQ(T_LoginSecundario::CodigoVerificacao(QStringLiteral("TfCad_Usuario")),
              T_LoginSecundario::CodigoVerificacao(QStringLiteral("TFCAD_USUARIO")));
    EXPECT_NE(T_LoginSecundario::CodigoVerificacao(QStringLiteral("TfCad_Usuario")),
              T_LoginSecundario::CodigoVerificacao(QStringLiteral("TfCad_Usuarios")));

    const QString prefixo = QStringLiteral("Permissão: ");
    const TSysModulo longo = modulo(QStringLiteral("TfCad_Cliente"), QString(100, QLatin1Char('d')));
    const QString texto = T_LoginSecundario::TextoPermissao(prefixo, longo);
    EXPECT_EQ(texto, prefixo + QString(91 - prefixo.size(), QLatin1Char('d')) + QStringLiteral(" - ")
                         + T_LoginSecundario::CodigoVerificacao(QStringLiteral("TfCad_Cliente")));
}
