#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "services/utilitarios/Otr_GlobalSearchMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PesquisaGlobalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nx::Paths::SetBaseFolder(FPasta.path());
        TOtr_GlobalSearchMenu::FINALIZAR();
        menu = FMain.menuBar()->addMenu(QStringLiteral("Cadastros"));
    }
    void TearDown() override
    {
        TOtr_GlobalSearchMenu::FINALIZAR();
        nx::Paths::SetBaseFolder(QString());
    }
    QAction *item(const QString &pNome, const QString &pTexto, int pAcessos, bool pHabilitado = true)
    {
        QAction *a = menu->addAction(pTexto);
        a->setObjectName(pNome);
        a->setEnabled(pHabilitado);
        nx::IniFile(nx::Paths::SearchIniFile())
            .WriteString(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), pNome, QString::number(pAcessos));
        return a;
    }
    static QStringList textos(const QList<TEventos *> &pLista)
    {
        QStringList r;
        for (const TEventos *e : pLista)
            r << e->FMenuItem->text();
        return r;
    }
    static QStringList mostrados(TfOtr_SearchMenuCentral *pPopup)
    {
        QStringList r;
        for (int i = 0; i < pPopup->Lst_Telas->count(); ++i)
            r << pPopup->Lst_Telas->item(i)->text();
        return r;
    }

    QTemporaryDir FPasta;
    QMainWindow FMain;
    QMenu *menu = nullptr;
};

TEST_F(PesquisaGlobalTest, TheTenMostUsedKeepTheMenuOrderOfEqualCounts)
{
    const int contagens[] = {5, 9, 9, 0, 1, 2, 3, 4, 6, 7, 8, 0};
    for (int i = 0; i < 12; ++i)
        item(QStringLiteral("MnIt_%1").arg(i), QStringLiteral("Tela %1").arg(i), contagens[i]);
    item(QStringLiteral("MnIt_Desabilitado"), QStringLiteral("Desabilitada"), 50, false);
    item(QStringLiteral("Mn_MaisAcessadas"), QStringLiteral("Mais acessadas"), 50);
    TOtr_GlobalSearchMenu *s = TOtr_GlobalSearchMenu::getInstance();
    s->SetMenuItens(&FMain);
    EXPECT_EQ(s->FEventos().size(), 12);
    EXPECT_EQ(textos(s->FEventosMaisAcessadas),
              (QStringList{"Tela 1", "Tela 2", "Tela 10", "Tela 9", "Tela 8", "Tela 0", "Tela 7", "Tela 6", "Tela 5",
                           "Tela 4"}));

    TOtr_GlobalSearchMenu::FINALIZAR();
    menu->clear();
    for (int i = 0; i < 3; ++i)
        item(QStringLiteral("MnIt_%1").arg(i), QStringLiteral("Tela %1").arg(i), 0);
    s = TOtr_GlobalSearchMenu::getInstance();
    s->SetMenuItens(&FMain);
    EXPECT_EQ(textos(s->FEventosMaisAcessadas), (QStringList{"Tela 0", "Tela 1", "Tela 2"}));
}

TEST_F(PesquisaGlobalTest, TheSearchListsMatchingScreensAndAnEmptyTextKeepsThePreviousSearch)
{
    bool aberto = false;
    QAction *cliente = item(QStringLiteral("MnIt_Cliente"), QStringLiteral("Cadastro de &Cliente"), 1);
    item(QStringLiteral("MnIt_Produto"), QStringLiteral("Cadastro de Produto"), 3);
    item(QStringLiteral("MnIt_Pedido"), QStringLiteral("Pedido de Venda"), 2);
    QObject::connect(cliente, &QAction::triggered, [&aberto] { aberto = true; });
    TOtr_GlobalSearchMenu *s = TOtr_GlobalSearchMenu::getInstance();
    s->Main = &FMain;
    s->OpenCentral(QString());
    TfOtr_SearchMenuCentral *popup = s->MenuCentral();
    EXPECT_EQ(mostrados(popup), (QStringList{"Cadastro de Produto", "Pedido de Venda", "Cadastro de Cliente"}));
    s->OpenCentral(QStringLiteral("cadastro clien"));
    EXPECT_EQ(mostrados(popup), QStringList{"Cadastro de Cliente"});
    s->OpenCentral(QString());
    EXPECT_EQ(popup->getPesquisaText(), QStringLiteral("cadastro clien"));
    EXPECT_EQ(mostrados(popup), QStringList{"Cadastro de Cliente"});
    // Accents do not matter.
    s->OpenCentral(QStringLiteral("PÉDIDO"));
    EXPECT_EQ(mostrados(popup), QStringList{"Pedido de Venda"});
    s->OpenCentral(QStringLiteral("cliente"));
    emit popup->Lst_Telas->itemActivated(popup->Lst_Telas->item(0));
    EXPECT_TRUE(aberto);
}

} // namespace
