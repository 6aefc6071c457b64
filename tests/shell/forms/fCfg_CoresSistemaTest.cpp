// The theme-colour window over the demo administrator and over the general
// default: the stored theme on opening, choosing, the swatches, the
// background picture, the "Dashboard2" preview, saving, cancelling,
// deleting, and the Google account page.

#include "JanelasTeste.h"

#include "config/Cfg_CoresSistema.h"
#include "config/Cfg_CoresSistemaEdicao.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Edits.h"
#include "shell/forms/fCfg_CoresSistema.h"
#include "ui/PF_Interface.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using nx::widgets::toQColor;

class CoresSistemaTest : public janelas::JanelaTeste {
protected:
    void SetUp() override
    {
        JanelaTeste::SetUp();
        TPF_Interface::DefinirVersao(3001, QString());
    }
    void TearDown() override
    {
        if (janela && janela->EmEdicao())
            janela->Cadastro()->Cancelar();
        janela.reset();
        TfCfg_CoresSistema::ContaGoogle() = {};
        JanelaTeste::TearDown();
    }
    void abrir(bool pUsuario = true)
    {
        janela.reset(new TfCfg_CoresSistema(nullptr, pUsuario));
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->show();
        QTest::qWait(200);
    }
    QString linha(const char *pTabela = "SYS_CORES")
    {
        return base.Consultar(QStringLiteral("SELECT TEMA || '|' || TIPO || '|' || COR_TITULO || '|' || COR_FUNDO || '|' "
                                             "|| ESTILO_FONT FROM %1")
                                  .arg(QLatin1String(pTabela)))
            .toString();
    }
    QColor amostra(const char *pColuna) const
    {
        QWidget *w = janela->findChild<QWidget *>(QStringLiteral("Shp_") + QLatin1String(pColuna));
        return w ? w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2) : QColor();
    }
    void salvar()
    {
        Responder(true);
        janela->Botao(AcCad_Gravar)->click();
    }

    std::unique_ptr<TfCfg_CoresSistema> janela;
};

TEST_F(CoresSistemaTest, TheStoredThemeOpensEditingAndAChosenThemeIsSaved)
{
    base.Executar({QStringLiteral("INSERT INTO SYS_CORES (ID, FK_USUARIO, TEMA, TIPO, COR_TITULO, COR_FUNDO, ESTILO_FONT, "
                                  "MENU_DINAMICO, MODELO_NAVEGACAO) VALUES (1, ?, 2, 0, 1, 2, 'Tahoma', 1, 0)")},
                  {nx::fb::Value(usuario)});
    abrir();
    EXPECT_EQ(janela->RzCmb_Tema->currentText(), QStringLiteral("Azeite"));
    EXPECT_TRUE(janela->EmEdicao());
    EXPECT_FALSE(janela->Close()) << "never closes while editing";
    EXPECT_FALSE(janela->Botao(AcCad_Novo)->isVisible());
    EXPECT_FALSE(janela->Botao(AcCad_Editar)->isVisible());
    EXPECT_EQ(janela->Botao(AcCad_Gravar)->text(), QStringLiteral("Salvar"));
    EXPECT_TRUE(janela->Botao(AcCad_Excluir)->isEnabled());
    // The user's own fields: the name and the dynamic menu.
    EXPECT_EQ(qobject_cast<QLabel *>(janela->Controle(QStringLiteral("NOME")))->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(qobject_cast<QComboBox *>(janela->Controle(QStringLiteral("MENU_DINAMICO")))->currentText(),
              QStringLiteral("Sim"));

    janela->SelecionarTema(janela->RzCmb_Tema->findText(QStringLiteral("Cinza")));
    const TCoresSistema &cinza = TCfg_CoresSistema::Temas()[3];
    EXPECT_EQ(amostra("COR_TITULO"), toQColor(cinza.CorTitulo));
    EXPECT_EQ(amostra("COR_DESTAQUE"), toQColor(cinza.CorDestaque));
    salvar();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Para que as alterações sejam aplicadas o sistema deve ser reiniciado!")});
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(linha(), QStringLiteral("3|0|%1|%2|Tahoma").arg(cinza.CorTitulo).arg(cinza.CorFundo));
}

TEST_F(CoresSistemaTest, ASwatchOrAPictureMakesTheThemeCustom)
{
    abrir();
    EXPECT_EQ(janela->RzCmb_Tema->currentIndex(), 1) << "without a row: the first built-in theme";
    janela->AplicarCor(QStringLiteral("COR_FUNDO"), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(janela->RzCmb_Tema->currentText(), QStringLiteral("Customizado"));
    EXPECT_EQ(amostra("COR_FUNDO"), QColor(0x12, 0x34, 0x56));

    QTemporaryDir pasta;
    QImage fundo(320, 200, QImage::Format_RGB32);
    fundo.fill(Qt::darkCyan);
    const QString arquivo = pasta.filePath(QStringLiteral("fundo.jpg"));
    ASSERT_TRUE(fundo.save(arquivo));
    janela->SelecionarTema(2);
    janela->CarregarImagem(arquivo);
    EXPECT_EQ(janela->RzCmb_Tema->currentIndex(), 0);
    EXPECT_FALSE(janela->Img_Fundo->pixmap().isNull());
    salvar();
    EXPECT_EQ(linha().section(QLatin1Char('|'), 0, 1), QStringLiteral("-1|0"));
    EXPECT_EQ(QImage::fromData(base.Consultar(QStringLiteral("SELECT IMAGEM_FUNDO FROM SYS_CORES")).toBytes()).size(),
              QSize(320, 200));
}

TEST_F(CoresSistemaTest, ACustomRowOpensWithItsOwnColoursAndPicture)
{
    QImage fundo(64, 48, QImage::Format_RGB32);
    fundo.fill(Qt::darkRed);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(fundo.save(&buffer, "JPG"));
    base.Executar({QStringLiteral("INSERT INTO SYS_CORES (ID, FK_USUARIO, TEMA, TIPO, COR_TITULO, COR_FUNDO, ESTILO_FONT, "
                                  "IMAGEM_FUNDO) VALUES (1, ?, -1, 0, 1, 1193046, 'Tahoma', ?)")},
                  {nx::fb::Value(usuario), nx::fb::Value(jpeg)});
    abrir();
    EXPECT_EQ(janela->RzCmb_Tema->currentIndex(), 0);
    EXPECT_EQ(amostra("COR_FUNDO"), toQColor(1193046));
    EXPECT_FALSE(janela->Img_Fundo->pixmap().isNull());
}

TEST_F(CoresSistemaTest, ADashboardThemeIsPreviewedInsteadOfItsColours)
{
    TPF_Interface::DefinirVersao(3001, QStringLiteral("NolvexGenerico"));
    abrir();
    const int posicao = janela->RzCmb_Tema->findText(QStringLiteral("Ocean Blue"));
    ASSERT_GT(posicao, 0) << "the generic edition lists the dashboard themes";
    janela->SelecionarTema(posicao);
    const TCoresSistema &tema = TCfg_CoresSistema::Temas()[posicao - 1];
    EXPECT_FALSE(janela->Pnl_Cores->isVisible());
    EXPECT_FALSE(janela->Botao(AcCad_Excluir)->isVisible());
    ASSERT_TRUE(janela->Frm_PreVisualizar->isVisible());
    EXPECT_EQ(janela->Frm_PreVisualizar->Pnl_Fundo->Color(), toQColor(tema.CorFundo));
    EXPECT_EQ(janela->Frm_PreVisualizar->Pnl_BarraDashboard->Color(), toQColor(tema.CorDestaque));
    EXPECT_EQ(janela->Frm_PreVisualizar->Ed_Conteudo->size(), QSize(90, 20));
    // Back to a classic theme: the colours again.
    janela->SelecionarTema(1);
    EXPECT_TRUE(janela->Pnl_Cores->isVisible());
    EXPECT_FALSE(janela->Frm_PreVisualizar->isVisible());
    salvar();
    EXPECT_EQ(linha().section(QLatin1Char('|'), 0, 1), QStringLiteral("0|0"));
}

TEST_F(CoresSistemaTest, EscDropsTheChangesAndDeletingFallsBackToTheDefault)
{
    base.Executar({QStringLiteral("INSERT INTO SYS_CORES (ID, FK_USUARIO, TEMA, TIPO, COR_TITULO, COR_FUNDO, ESTILO_FONT) "
                                  "VALUES (1, ?, 2, 0, 1, 2, 'Tahoma')")},
                  {nx::fb::Value(usuario)});
    const QString antes = linha();
    abrir();
    janela->SelecionarTema(5);
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(janela->EmEdicao());
    EXPECT_EQ(linha(), antes);

    abrir();
    Responder(false);
    janela->Botao(AcCad_Excluir)->click();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(mensagens.last(), QStringLiteral("Deseja realmente excluir as configurações do estilo?"));
    Responder(true);
    janela->Botao(AcCad_Excluir)->click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(base.Consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_CORES")).toInt() == 0);
}

TEST_F(CoresSistemaTest, TheGeneralDefaultHasNeitherTheUserNorTheGooglePage)
{
    abrir(false);
    EXPECT_FALSE(janela->Controle(QStringLiteral("NOME")));
    EXPECT_FALSE(janela->PgCtrl_Cadastro->isTabVisible(1));
    janela->SelecionarTema(janela->RzCmb_Tema->findText(QStringLiteral("Verde")));
    salvar();
    EXPECT_EQ(linha("SYS_CORES_PARAMETROS").section(QLatin1Char('|'), 0, 1), QStringLiteral("4|0"));
    EXPECT_EQ(base.Consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_CORES")).toInt(), 0);
}

TEST_F(CoresSistemaTest, TheGooglePageLinksThroughTheGoogleService)
{
    abrir();
    // Without the service nothing can be linked.
    Responder(true);
    janela->VincularContaGoogle();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não foi possível realizar o login no google")});
    EXPECT_EQ(janela->PgCtrl_Google->currentIndex(), 0);

    QStringList chamadas;
    TContaGoogleServico &g = TfCfg_CoresSistema::ContaGoogle();
    g.UsuarioVinculado = [&](int) { return true; };
    g.Autenticar = [&](int u) {
        chamadas << QStringLiteral("autenticar %1").arg(u);
        return true;
    };
    g.LoadPerfil = [&](int, QString &pNome, QString &pEmail, QPixmap &pFoto) {
        pNome = QStringLiteral("Ana Souza");
        pEmail = QStringLiteral("ana@loja.com.br");
        pFoto = QPixmap(32, 32);
        return true;
    };
    g.Deslogar = [&](int u) { chamadas << QStringLiteral("deslogar %1").arg(u); };
    // A linked user sees the account as soon as the page opens.
    janela->PgCtrl_Cadastro->setCurrentIndex(1);
    EXPECT_EQ(janela->PgCtrl_Google->currentIndex(), 1);
    EXPECT_EQ(janela->Lbl_GoogleEmail->text(), QStringLiteral("ana@loja.com.br"));
    janela->TrocarContaGoogle();
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("autenticar %1").arg(usuario), QStringLiteral("deslogar %1").arg(usuario),
                                     QStringLiteral("autenticar %1").arg(usuario)}));
    janela->DesconectarContaGoogle();
    EXPECT_EQ(janela->PgCtrl_Google->currentIndex(), 0);
}

} // namespace
