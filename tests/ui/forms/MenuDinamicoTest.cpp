// The panel menu built from a list of paths, its drop-down columns and
// clicks, and the search bar that hides and comes back with the mouse.

#include "ui/grids/MenuDinamico.h"

#include "ui/PF_Interface.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct MenuTeste : ::testing::Test {
    MenuTeste()
    {
        form.resize(1200, 800);
        barra = new QFrame(&form);
        barra->setGeometry(0, 0, 1200, 30);
        menu = new T_MenuDinamico(&form, barra);
        menu->setAreaTrabalho(QRect(0, 0, 1920, 5000));
        form.show();
    }
    T_MenuDinamicoItem *item(const QStringList &pCaminho)
    {
        T_MenuDinamicoItem *i = menu->Items();
        for (const QString &c : pCaminho)
            i = i ? i->Find(c) : nullptr;
        return i;
    }
    QWidget form;
    QFrame *barra;
    T_MenuDinamico *menu;
    QStringList clicados;
};

TEST_F(MenuTeste, TheTreeFollowsThePathsAndDeepItemsLiveInTheirSecondLevelDropDown)
{
    const QStringList caminhos[] = {
        {QStringLiteral("Cadastros"), QStringLiteral("Clientes")},
        {QStringLiteral("Cadastros"), QStringLiteral("Produtos"), QStringLiteral("Grades")},
        {QStringLiteral("Cadastros"), QStringLiteral("Produtos"), QStringLiteral("Marcas"), QStringLiteral("Importar")},
        {QStringLiteral("Vendas"), QStringLiteral("Pedidos")},
        {QStringLiteral("Vendas"), QStringLiteral("Pedidos")},
    };
    for (const QStringList &c : caminhos)
        menu->AdicionarCaminho(c, [this, c](QObject *) { clicados << c.join(QLatin1Char('/')); });

    EXPECT_EQ(menu->Items()->Items().keys(), (QStringList{QStringLiteral("Cadastros"), QStringLiteral("Vendas")}));
    EXPECT_EQ(item({QStringLiteral("Vendas")})->Items().keys(),
              (QStringList{QStringLiteral("+Pedidos"), QStringLiteral("Pedidos")}))
        << "a repeated caption is kept under a '+' key";
    T_MenuDinamicoItem *produtos = item({QStringLiteral("Cadastros"), QStringLiteral("Produtos")});
    T_MenuDinamicoItem *marcas = item({QStringLiteral("Cadastros"), QStringLiteral("Produtos"), QStringLiteral("Marcas")});
    T_MenuDinamicoItem *importar = marcas->Find(QStringLiteral("Importar"));
    ASSERT_TRUE(produtos && marcas && importar);
    EXPECT_EQ(importar->Nivel(), 4);
    // Third and fourth levels are rows of the drop-down of "Produtos".
    ASSERT_EQ(produtos->Colunas().size(), 1);
    EXPECT_EQ(marcas->Coluna(), produtos->Colunas().first());
    EXPECT_EQ(importar->Coluna(), produtos->Colunas().first());
    EXPECT_EQ(marcas->PanelItens(), nullptr);
    EXPECT_TRUE(produtos->Seta()) << "a second-level item with children shows an arrow";
    EXPECT_TRUE(marcas->Texto()->font().bold()) << "a deeper item with children is a heading";
    EXPECT_GT(importar->Texto()->x(), marcas->Texto()->x()) << "rows below a heading are indented";

    importar->Click();
    item({QStringLiteral("Vendas"), QStringLiteral("+Pedidos")})->Click();
    EXPECT_EQ(clicados, (QStringList{QStringLiteral("Cadastros/Produtos/Marcas/Importar"),
                                     QStringLiteral("Vendas/Pedidos")}));
    EXPECT_EQ(menu->Todos().size(), 9);
}

TEST_F(MenuTeste, ASecondLevelDropDownOpensAColumnAtItsTwentyFirstItemTheBarsDoNot)
{
    for (int i = 0; i < 25; ++i) {
        menu->AdicionarCaminho({QStringLiteral("Cadastros"), QStringLiteral("Produtos"), QStringLiteral("P%1").arg(i)}, {});
        menu->AdicionarCaminho({QStringLiteral("Vendas"), QStringLiteral("V%1").arg(i)}, {});
    }
    T_MenuDinamicoItem *produtos = item({QStringLiteral("Cadastros"), QStringLiteral("Produtos")});
    ASSERT_EQ(produtos->Colunas().size(), 2);
    EXPECT_EQ(produtos->Find(QStringLiteral("P19"))->Coluna(), produtos->Colunas().at(0));
    EXPECT_EQ(produtos->Find(QStringLiteral("P20"))->Coluna(), produtos->Colunas().at(1));
    EXPECT_EQ(item({QStringLiteral("Vendas")})->Colunas().size(), 1);
}

TEST_F(MenuTeste, ADisabledItemNeitherDarkensNorRunsItsClick)
{
    const int cardAntes = CoresSistemaAtual.CorCard;
    CoresSistemaAtual.CorCard = 0xE0E0E0;
    T_MenuDinamicoItem *desligado = menu->AdicionarCaminho(
        {QStringLiteral("Cadastros"), QStringLiteral("Clientes")}, [this](QObject *) { clicados << QStringLiteral("x"); });
    T_MenuDinamicoItem *ligado = menu->AdicionarCaminho({QStringLiteral("Cadastros"), QStringLiteral("Produtos")},
                                                       [this](QObject *) { clicados << QStringLiteral("y"); });
    desligado->setEnabled(false);
    const QColor antes = desligado->Panel()->palette().color(QPalette::Window);
    desligado->OnMouseEnter(desligado->Panel());
    EXPECT_EQ(desligado->Panel()->palette().color(QPalette::Window), antes);
    ligado->OnMouseEnter(ligado->Panel());
    EXPECT_NE(ligado->Panel()->palette().color(QPalette::Window), antes);
    desligado->Click();
    ligado->Click();
    EXPECT_EQ(clicados, QStringList{QStringLiteral("y")});
    CoresSistemaAtual.CorCard = cardAntes;
}

// The main window's three bars, the search bar between title and menus.
struct BarraAutoOcultaTest : ::testing::Test {
    BarraAutoOcultaTest()
    {
        auto *l = new QVBoxLayout(&form);
        superior = new QFrame(&form);
        superior->setFixedHeight(30);
        pesquisa = new QFrame(&form);
        pesquisa->setFixedHeight(40);
        menus = new QFrame(&form);
        menus->setFixedHeight(30);
        for (QWidget *w : {superior, pesquisa, menus})
            l->addWidget(w);
        form.show();
    }
    ~BarraAutoOcultaTest() override
    {
        T_MenuDinamicoGenerico::ModoUsuario() = modoAntes;
        T_MenuDinamicoGenerico::AlturaMonitor() = alturaAntes;
    }
    T_ConstruirMenuDinamico *construir(int pModo, int pAltura)
    {
        T_MenuDinamicoGenerico::ModoUsuario() = [pModo] { return pModo; };
        T_MenuDinamicoGenerico::AlturaMonitor() = [pAltura] { return pAltura; };
        return T_ConstruirMenuDinamico::ConstruirMenuDinamico(&form, superior, menus, pesquisa);
    }
    std::function<int()> modoAntes = T_MenuDinamicoGenerico::ModoUsuario();
    std::function<int()> alturaAntes = T_MenuDinamicoGenerico::AlturaMonitor();
    QWidget form;
    QFrame *superior, *pesquisa, *menus;
};

TEST_F(BarraAutoOcultaTest, TheUsersSettingAndTheMonitorDecideWhetherTheSearchBarHides)
{
    struct Caso {
        int Modo, Altura;
        bool Oculta;
    };
    const Caso casos[] = {{0, 1080, false}, {0, 900, true}, {0, 1079, true}, {1, 1080, true}, {2, 900, false}};
    for (const Caso &c : casos) {
        pesquisa->show();
        std::unique_ptr<T_ConstruirMenuDinamico> m(construir(c.Modo, c.Altura));
        EXPECT_EQ(m->AutoOcultar(), c.Oculta) << c.Modo << " " << c.Altura;
        EXPECT_EQ(pesquisa->isHidden(), c.Oculta) << c.Modo << " " << c.Altura;
    }
}

TEST_F(BarraAutoOcultaTest, RestingAtTheTopOpensTheBarAFastPassDoesNotAndTheBadgesFollowIt)
{
    std::unique_ptr<T_ConstruirMenuDinamico> m(construir(1, 1080));
    ASSERT_TRUE(pesquisa->isHidden());
    m->ShowAlertNotify(3);
    m->ShowAlertFaturaVencida(true);
    EXPECT_TRUE(m->Notify()->isVisibleTo(superior));
    EXPECT_TRUE(m->FaturaVencida()->isVisibleTo(superior));
    EXPECT_FALSE(m->FaturaAVencer()->isVisibleTo(superior));

    // Over the top edge and away before the delay: nothing opens.
    m->MonitorarMouse(0);
    m->MonitorarMouse(m->AlturaFechar() - 1);
    QTest::qWait(800);
    EXPECT_TRUE(pesquisa->isHidden());

    m->MonitorarMouse(0);
    QTest::qWait(800);
    EXPECT_FALSE(pesquisa->isHidden());
    EXPECT_FALSE(m->Notify()->isVisibleTo(superior)) << "the notices hide while the bar is shown";
    EXPECT_FALSE(m->FaturaVencida()->isVisibleTo(superior));

    m->MonitorarMouse(m->AlturaFechar() + 10);
    QTest::qWait(800);
    EXPECT_TRUE(pesquisa->isHidden());
    m->ShowAlertNotify(0);
    EXPECT_FALSE(m->Notify()->isVisibleTo(superior));
    EXPECT_TRUE(m->FaturaVencida()->isVisibleTo(superior));
}

} // namespace
