// The screen search: which screens match a text, in which order, what the
// two popups show, and the keys and clicks on their rows.

#include "common/TipoComumSistema.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "ui/PF_Interface.h"
#include "ui/forms/SearchMenuCentral.h"
#include "ui/grids/MenuDinamico.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEventos evento(const QStringList &pAncestrais, const QString &pCaption)
{
    TEventos e;
    e.FAncestrais = pAncestrais;
    e.FCaption = pCaption;
    return e;
}

TEST(BuscaTelasTest, WordsAccentsAndTheWholeTextMatchThePath)
{
    const TEventos clientes = evento({{}, {}, QStringLiteral("&Cadastros")}, QStringLiteral("Clientes"));
    const TEventos produtos = evento({{}, {}, QStringLiteral("Cadastros")}, QStringLiteral("Produtos"));
    const TEventos config = evento({{}, QStringLiteral("Sistema"), QStringLiteral("Parâmetros")},
                                   QStringLiteral("Configuração"));
    struct Caso {
        const TEventos *Evento;
        const char *Texto;
        bool Esperado;
    };
    const Caso casos[] = {
        {&clientes, "cli, cad", true},
        {&produtos, "cli, cad", false},
        {&clientes, "cadastros ->clientes", true},
        {&clientes, "CADASTROS CLI", true},
        {&clientes, "&cad", false}, // the "&" of the caption is not part of the path
        {&config, "ção", true},
        {&config, "sistema configuracao", true},
        {&config, "parametros vendas", false},
        {&produtos, "   ", true}, // blanks alone: the empty text is in every path
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TBuscaTelas::Corresponde(*c.Evento, QString::fromUtf8(c.Texto)), c.Esperado)
            << c.Texto << " / " << c.Evento->FCaption.toStdString();
    EXPECT_EQ(clientes.CaminhoBusca(), QStringLiteral("CADASTROS ->CLIENTES"));
}

TEST(BuscaTelasTest, ShallowEntriesFirstAndOwnCaptionsAheadOfPathMatches)
{
    TEventos fundo = evento({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Vendas")}, QStringLiteral("Notas"));
    fundo.FNiveis = 4;
    TEventos raso = evento({{}, {}, QStringLiteral("Vendas")}, QStringLiteral("Pedidos"));
    raso.FNiveis = 2;
    TEventos proprio = evento({{}, QStringLiteral("Relatórios"), QStringLiteral("Outros")}, QStringLiteral("Vendas"));
    proprio.FNiveis = 3;
    QList<TEventos *> lista{&fundo, &raso, &proprio};
    TBuscaTelas::OrdenarPorNivel(lista);
    EXPECT_EQ(lista, (QList<TEventos *>{&raso, &proprio, &fundo}));
    TBuscaTelas::PriorizarCaption(lista, QStringLiteral("vendas"));
    EXPECT_EQ(lista, (QList<TEventos *>{&proprio, &raso, &fundo}));
}

// A main window with a menu of 40 screens under "Cadastros" (a few opened
// before, one of them hidden) and a few under "Sistema".
struct PesquisaTelasTest : ::testing::Test {
    PesquisaTelasTest()
    {
        nx::Paths::SetBaseFolder(pasta.path());
        const QString secao = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        nx::IniFile pesquisa(nx::Paths::SearchIniFile());
        QMenu *cadastros = principal.menuBar()->addMenu(QStringLiteral("&Cadastros"));
        for (int i = 0; i < 40; ++i) {
            QAction *a = cadastros->addAction(QStringLiteral("Cliente %1").arg(i, 2, 10, QLatin1Char('0')));
            a->setObjectName(QStringLiteral("Mn_Cliente%1").arg(i));
            pesquisa.WriteString(secao, a->objectName(), QString::number(i < 12 ? i : 0));
        }
        QMenu *sistema = principal.menuBar()->addMenu(QStringLiteral("Sistema"));
        QAction *config = sistema->addAction(QStringLiteral("Configuração"));
        config->setObjectName(QStringLiteral("Mn_Config"));
        QMenu *usuarios = sistema->addMenu(QStringLiteral("Usuários"));
        QAction *gerais = usuarios->addAction(QStringLiteral("Cadastros gerais"));
        gerais->setObjectName(QStringLiteral("Mn_CadastrosGerais"));
        QAction *oculta = sistema->addAction(QStringLiteral("Cliente oculto"));
        oculta->setVisible(false);
        servico = new TOtr_GlobalSearchMenu(&principal);
        for (QMenu *m : {cadastros, sistema, usuarios})
            for (QAction *a : m->actions())
                if (!a->menu())
                    servico->AddListaSetEvento(a, [this](QObject *pMenu) { abertos << pMenu->objectName(); });
        servico->Ordenar();
        principal.resize(800, 600);
        principal.show();
    }
    ~PesquisaTelasTest() override { CoresSistemaAtual.Tipo = temaAntes; }

    QStringList captions(TfOtr_SearchMenuCentral *pPopup)
    {
        QStringList r;
        for (TEventos *e : pPopup->Exibidos())
            r << e->FCaption;
        return r;
    }

    QTemporaryDir pasta;
    QMainWindow principal;
    TOtr_GlobalSearchMenu *servico;
    QStringList abertos;
    TSysTheme temaAntes = CoresSistemaAtual.Tipo;
};

TEST_F(PesquisaTelasTest, EmptySearchListsTheTenMostUsedAndNeverOpenedOnesAreLeftOut)
{
    CoresSistemaAtual.Tipo = TSysTheme_Padrao;
    TfOtr_SearchMenuCentral *popup = servico->Abrir(QString());
    EXPECT_EQ(servico->FEventos.size(), 42) << "the hidden entry is not searchable";
    ASSERT_FALSE(popup->Dashboard2());
    const QStringList esperadas{QStringLiteral("Cliente 11"), QStringLiteral("Cliente 10"), QStringLiteral("Cliente 09"),
                                QStringLiteral("Cliente 08"), QStringLiteral("Cliente 07"), QStringLiteral("Cliente 06"),
                                QStringLiteral("Cliente 05"), QStringLiteral("Cliente 04"), QStringLiteral("Cliente 03"),
                                QStringLiteral("Cliente 02")};
    EXPECT_EQ(captions(popup), esperadas);
    EXPECT_FALSE(captions(popup).contains(QStringLiteral("Cliente oculto")));
}

TEST_F(PesquisaTelasTest, EachThemeHasItsPopupAndItsLimitAndOwnCaptionsComeFirst)
{
    struct Caso {
        TSysTheme Tema;
        bool Dashboard2;
        int Limite;
    };
    for (const Caso c : {Caso{TSysTheme_Padrao, false, 30}, Caso{TSysTheme_Dashboard2, true, 10}}) {
        CoresSistemaAtual.Tipo = c.Tema;
        TfOtr_SearchMenuCentral *popup = servico->Abrir(QStringLiteral("cadastros"));
        EXPECT_EQ(popup->Dashboard2(), c.Dashboard2);
        const QStringList achadas = captions(popup);
        EXPECT_EQ(achadas.size(), c.Limite) << c.Dashboard2;
        // "Cadastros gerais" is deeper than the forty "Cliente nn" screens
        // but holds the text in its own caption; they match by their path.
        ASSERT_FALSE(achadas.isEmpty());
        EXPECT_EQ(achadas.first(), QStringLiteral("Cadastros gerais")) << c.Dashboard2;
        EXPECT_EQ(popup->Lbl_Exibicao->text(), c.Dashboard2 ? QStringLiteral("Exibindo os 10 primeiros resultados")
                                                            : QStringLiteral("Exibindo os 30 primeiros resultados"));
    }
}

TEST_F(PesquisaTelasTest, ArrowKeysMoveTheHighlightAndEnterOrAClickOpensTheScreen)
{
    CoresSistemaAtual.Tipo = TSysTheme_Padrao;
    TfOtr_SearchMenuCentral *popup = servico->Abrir(QStringLiteral("config"));
    ASSERT_EQ(captions(popup), QStringList{QStringLiteral("Configuração")});
    auto tecla = [&](int pKey) {
        QKeyEvent e(QEvent::KeyPress, pKey, Qt::NoModifier);
        QCoreApplication::sendEvent(popup->Ed_Pesquisa, &e);
    };
    EXPECT_EQ(popup->LinhaDestacada(), -1);
    tecla(Qt::Key_Up);
    EXPECT_EQ(popup->LinhaDestacada(), -1) << "Up on the first row does nothing";
    tecla(Qt::Key_Down);
    EXPECT_EQ(popup->LinhaDestacada(), 0);
    tecla(Qt::Key_Down);
    EXPECT_EQ(popup->LinhaDestacada(), 0) << "no row below the last";
    tecla(Qt::Key_Return);
    EXPECT_EQ(abertos, QStringList{QStringLiteral("Mn_Config")});
    EXPECT_FALSE(popup->isVisible());

    popup = servico->Abrir(QStringLiteral("cli, cad"));
    ASSERT_FALSE(popup->Exibidos().isEmpty());
    const QString primeira = popup->Exibidos().first()->FMenu->objectName();
    popup->AbrirLinha(0);
    EXPECT_EQ(abertos.last(), primeira);
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("Mn_Cliente")));
}

TEST(PesquisaTelasDadosTest, ACountThatIsNotANumberIsRefused)
{
    QTemporaryDir pasta;
    nx::Paths::SetBaseFolder(pasta.path());
    nx::IniFile(nx::Paths::SearchIniFile())
        .WriteString(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), QStringLiteral("Mn_X"),
                     QStringLiteral("muitas"));
    QMenu menu;
    QAction *a = menu.addAction(QStringLiteral("X"));
    a->setObjectName(QStringLiteral("Mn_X"));
    QWidget principal;
    TOtr_GlobalSearchMenu servico(&principal);
    EXPECT_ANY_THROW(servico.AddListaSetEvento(a, [](QObject *) {}));
    EXPECT_TRUE(servico.FEventos.isEmpty());
}

} // namespace
