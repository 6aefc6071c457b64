// The assembled program in this process: a base folder with the settings,
// Nolvex.ini and a demo database made by the database tool, then the
// program's own initialisers and start-up sequence (TProgramaNolvex), with
// a driver that plays the user: it types into the login dialog, reads the
// messages the program shows, logs off and closes the main window.

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Edits.h"
#include "ProgramaDemo.h"
#include "shell/forms/LigacoesPrograma.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "data/VariantValue.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/ImagemTema.h"
#include "ui/PF_Interface.h"
#include "util/PF_Criptografia.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using shelltest::TPasso;

class ProgramaMontadoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenhaAdmin));
        // No arguments: the user types.
        Tf_Login::ArgumentosLinhaComando() = [] { return QStringList(); };
    }

    // A statement on the demo database from outside the program.
    void executar(const QString &pSQL, const QVariantList &pValores = {})
    {
        shelltest::ExecutarNoBanco(FBanco, pSQL, pValores);
    }

    // Runs the program with the steps; its exit code. Every message the
    // program shows is kept in FMensagens and closed.
    int rodar(QList<TPasso> pPassos)
    {
        return shelltest::RodarPrograma(pPassos, FMensagens,
                                        [](QWidget *pModal) { return qobject_cast<Tf_Login *>(pModal) != nullptr; });
    }

    static Tf_Login *login()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *l = qobject_cast<Tf_Login *>(w); l && l->isVisible())
                return l;
        return nullptr;
    }

    static TfMain *principal()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<TfMain *>(w); m && m->isVisible())
                return m;
        return nullptr;
    }

    // Types a name and a password (or, with pCodigo, an access code) and
    // confirms.
    static TPasso digitar(const QString &pNome, const QString &pSenha, const QString &pCodigo = QString())
    {
        return [=] {
            Tf_Login *l = login();
            if (!l)
                return false;
            if (!pCodigo.isEmpty()) {
                l->AbrirNoPainel(TpPassCodigo);
                l->Ed_Codigo->setText(pCodigo);
            } else {
                l->AbrirNoPainel(TpPass_User);
                l->Ed_Nome->setText(pNome);
                l->Ed_Senha->setText(pSenha);
            }
            // Queued: the dialog's own messages open modal loops of their
            // own, and the driver must keep running meanwhile.
            QMetaObject::invokeMethod(l, [l] { l->Confirmar(); }, Qt::QueuedConnection);
            return true;
        };
    }

    TPasso mensagem(const QString &pTexto)
    {
        return [this, pTexto] { return FMensagens.contains(pTexto); };
    }

    static TPasso fecharLogin()
    {
        return [] {
            Tf_Login *l = login();
            if (!l)
                return false;
            l->reject();
            return true;
        };
    }

    static TPasso fecharPrincipal()
    {
        return [] {
            TfMain *m = principal();
            if (!m)
                return false;
            m->close();
            return true;
        };
    }

    int novoUsuario(const QString &pNome, const QString &pSenha, bool pLegado, const QString &pCodigo = QString())
    {
        static int id = 900;
        ++id;
        if (pLegado) {
            // The older form, computed here from the installation's byte.
            QByteArray b = TPF_Criptografia::ParaAnsi(pSenha);
            for (char &c : b)
                c = char(quint8(GetConstanteSubstituicao() - quint8(c)));
            executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, SENHA, FK_EMPRESA) "
                                    "VALUES (?, ?, 1, 0, ?, 1)"),
                     {id, pNome, TPF_Criptografia::DeAnsi(b)});
        } else {
            const QString salt = QStringLiteral("abc123def");
            executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_SALT, NEW_SENHA, "
                                    "NEW_CODIGO_VALIDACAO, NEW_TIPO_SENHA, FK_EMPRESA) VALUES (?, ?, 1, 0, ?, ?, ?, 1, 1)"),
                     {id, pNome, salt, TPF_Criptografia::CriptografarSenha(pSenha, salt),
                      pCodigo.isEmpty() ? QVariant()
                                        : QVariant(TPF_Criptografia::CriptografarSenha(pCodigo, GetTextoInternoUsuario()))});
        }
        return id;
    }

    QTemporaryDir FPasta;
    QString FBanco;
    QString FSenhaAdmin;
    QStringList FMensagens;
};

// Every hook the program relies on is set by its own start-up; the ones
// whose service is still missing are named.
TEST_F(ProgramaMontadoTest, TheStartUpSetsEveryHookOfItsTable)
{
    TProgramaNolvex::Preparar();
    EXPECT_EQ(TLigacoesPrograma::Desligadas(), QStringList());
    for (const auto &l : TLigacoesPrograma::Tabela())
        if (l.Ligar)
            EXPECT_TRUE(l.Ligada()) << l.Nome;
    EXPECT_TRUE(TLigacoesPrograma::Pendentes().contains(QStringLiteral("TAbsDataBase::SetReconectarAlertas")));
    // Qt's own dialogs speak Portuguese.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
}

TEST_F(ProgramaMontadoTest, LoginOutcomesThroughTheDialog)
{
    const QString invalido = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");
    novoUsuario(QStringLiteral("MARIA"), QStringLiteral("SEGREDO1"), false, QStringLiteral("4321"));
    const int legado = novoUsuario(QStringLiteral("ANTIGO"), QStringLiteral("VELHA99"), true);

    struct Caso {
        const char *nome;
        QList<TPasso> passos;
        bool entra;
    };
    const QList<Caso> casos = {
        // An unknown name and a wrong password get the same answer.
        {"unknown user", {digitar(QStringLiteral("NINGUEM"), QStringLiteral("QUALQUER")), mensagem(invalido), fecharLogin()}, false},
        {"wrong password", {digitar(QStringLiteral("MARIA"), QStringLiteral("ERRADA")), mensagem(invalido), fecharLogin()}, false},
        {"unknown code",
         {digitar({}, {}, QStringLiteral("9999")), mensagem(QStringLiteral("Código inválido, ou usuário inativo !")), fecharLogin()},
         false},
        {"access code", {digitar({}, {}, QStringLiteral("4321")), fecharPrincipal()}, true},
        {"legacy row", {digitar(QStringLiteral("ANTIGO"), QStringLiteral("VELHA99")), fecharPrincipal()}, true},
    };
    for (const Caso &c : casos) {
        FMensagens.clear();
        EXPECT_EQ(rodar(c.passos), 0) << c.nome;
        for (const QString &m : std::as_const(FMensagens))
            EXPECT_FALSE(m.contains(QStringLiteral("Recurso não Disponível"))) << c.nome << ": " << m.toStdString();
        EXPECT_EQ(DadosGerais->UsuarioAtual().ID, 0) << c.nome << ": the session ends with the program";
    }
    // The legacy row moved to the salted form at its login.
    nx::fb::ConnectParams p;
    p.database = FBanco;
    p.user = QStringLiteral("SYSDBA");
    p.password = GetTextoInternoLogin();
    nx::fb::Attachment a(p);
    nx::fb::Transaction tr(a, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, QStringLiteral("SELECT NEW_TIPO_SENHA FROM SYS_USUARIO WHERE ID = ?"));
    st.setParam(0, VariantToValue(legado));
    st.openCursor(tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(ValueToVariant(st.value(0)).toInt(), 1);
    st.closeCursor();
    tr.commit();
}

// "Fazer Logoff" keeps the process: the forms close, the connection goes,
// the login shows again and the same user logs in again.
TEST_F(ProgramaMontadoTest, LogOffAndOnAgain)
{
    bool desconectado = false;
    int janelas = 0;
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            TfMain *m = principal();
            if (!m)
                return false;
            ++janelas;
            QMetaObject::invokeMethod(m, [m] { m->ClickLogout(); }, Qt::QueuedConnection);
            return true;
        },
        [&] {
            if (!login())
                return false;
            desconectado = !TBaseDadosPadrao::Padrao()->Connected() && DadosGerais->UsuarioAtual().ID == 0;
            return true;
        },
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            if (!principal())
                return false;
            ++janelas;
            EXPECT_TRUE(TBaseDadosPadrao::Padrao()->Connected());
            return true;
        },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_TRUE(desconectado);
    EXPECT_EQ(janelas, 2);
    EXPECT_FALSE(TBaseDadosPadrao::Padrao()->Connected());
}

// The colours and picture of the user's theme row reach the session theme
// that the forms style themselves from, and the main window shows the
// picture.
TEST_F(ProgramaMontadoTest, TheUsersThemeReachesAForm)
{
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    imagem.save(&buffer, "JPEG");
    executar(QStringLiteral("INSERT INTO SYS_CORES (ID, FK_USUARIO, TIPO, TEMA, COR_TITULO, COR_FUNDO, COR_FONT, "
                            "COR_BOTAO_PRINCIPAL, IMAGEM_FUNDO) SELECT NEXT VALUE FOR GEN_SYS_CORES_ID, ID, 0, 2, ?, ?, ?, ?, ? "
                            "FROM SYS_USUARIO WHERE NOME = 'ADMIN'"),
             {0x112233, 0xF0F0F0, 0x202020, 0x445566, jpeg});
    TCoresSistema visto;
    bool imagemVista = false;
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            TfMain *m = principal();
            if (!m)
                return false;
            // The theme every screen styles itself from, and the picture
            // behind the main window's forms.
            visto = CoresSistemaAtual;
            imagemVista = !TImagemTema::DoTema(visto).isNull()
                          && !m->findChild<QMdiArea *>()->background().textureImage().isNull();
            return true;
        },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_EQ(visto.CorTitulo, 0x112233);
    EXPECT_EQ(visto.CorFundo, 0xF0F0F0);
    EXPECT_EQ(visto.CorFont, 0x202020);
    EXPECT_EQ(visto.CorBotaoPrincipal, 0x445566);
    EXPECT_TRUE(imagemVista);
}

} // namespace
