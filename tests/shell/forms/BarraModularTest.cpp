// The modular bar's bookkeeping over a real main window: one tab and one
// list entry per caption, the middle click on a tab, and the counted menu
// items with their favourites.

#include "common/DadosGerais.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/forms/f_Main.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "util/PF_Versao.h"
#include "shell/forms/frm_BarraModular.h"
#include "support/QtPrinters.h"
#include "ui/ContrasteTeste.h"
#include "ui/PF_Interface.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class BarraModularTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        nx::Paths::SetBaseFolder(pasta.path());
        // The news of this version were already seen: the start timer asks
        // nothing.
        nx::IniFile(nx::Paths::SearchIniFile())
            .WriteString(QLatin1String(TOtr_MostraAtualizacoes::Secao),
                         TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion()), QStringLiteral("S"));
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        main = std::make_unique<TfMain>();
        main->resize(1200, 800);
        main->show();
        barra = main->frm_BarraModular;
    }
    void TearDown() override
    {
        main.reset();
        nx::Paths::SetBaseFolder(QString());
    }

    // A child window as ShowForm opens one, without the permission test.
    QWidget *abrir(const QString &pCaption)
    {
        auto *form = new QWidget;
        form->setWindowTitle(pCaption);
        main->addForm(form);
        main->SetActiveClose(form);
        main->AddFormLista(form);
        form->showMaximized();
        QCoreApplication::processEvents();
        return form;
    }
    QStringList abas() const
    {
        QStringList r;
        for (int i = 0; i < barra->TbCtrl_Forms->count(); ++i)
            r << barra->TbCtrl_Forms->tabText(i);
        return r;
    }
    QStringList lista() const
    {
        QStringList r;
        for (int i = 0; i < barra->CmbBox_Forms->count(); ++i)
            r << barra->CmbBox_Forms->itemText(i);
        return r;
    }
    QString abaAtual() const { return barra->TbCtrl_Forms->tabText(barra->TbCtrl_Forms->currentIndex()); }
    void cliqueDoMeio(const QString &pCaption)
    {
        const int i = abas().indexOf(pCaption);
        ASSERT_GE(i, 0);
        QTest::mouseClick(barra->TbCtrl_Forms, Qt::MiddleButton, {}, barra->TbCtrl_Forms->tabRect(i).center());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString secao() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

    QTemporaryDir pasta;
    std::unique_ptr<TfMain> main;
    Tfrm_BarraModular *barra = nullptr;
};

// The main window of every built-in theme, as it shows: the title panel's
// texts and buttons and every other text with a label or a button read.
TEST_F(BarraModularTest, EveryTextOfTheMainWindowReadsInEveryBuiltInTheme)
{
    const TCoresSistema anterior = CoresSistemaAtual;
    main.reset();
    for (const TCoresSistema &tema : TPF_Interface::TabelaTemas()) {
        CoresSistemaAtual = tema;
        TfMain janela;
        janela.resize(1200, 800);
        janela.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(teste::TextosIlegiveis(&janela), QStringList()) << tema.Descricao.toStdString();
    }
    CoresSistemaAtual = anterior;
}

TEST_F(BarraModularTest, OneTabAndOneListEntryPerCaption)
{
    QWidget *clientes = abrir(QStringLiteral("Clientes"));
    abrir(QStringLiteral("Bancos"));
    QWidget *outroClientes = abrir(QStringLiteral("Clientes"));
    EXPECT_EQ(abas(), (QStringList{"Clientes", "Bancos"}));
    EXPECT_EQ(lista(), (QStringList{"Bancos", "Clientes"})); // the list is sorted
    barra->AddLista(QStringLiteral(" Bancos "));             // blanks do not count
    EXPECT_EQ(abas().size(), 2);

    // Activating a window selects its tab.
    main->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(clientes->parentWidget()));
    EXPECT_EQ(abaAtual(), QStringLiteral("Clientes"));

    // Closing either window of a shared caption removes its tab.
    outroClientes->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(abas(), QStringList{QStringLiteral("Bancos")});
    EXPECT_EQ(lista(), QStringList{QStringLiteral("Bancos")});

    // The last entry gone, the list's close button hides.
    barra->Btn_Fechar->setVisible(true);
    barra->RemoveLista(QStringLiteral("Bancos"));
    EXPECT_TRUE(barra->Btn_Fechar->isHidden());
    EXPECT_EQ(barra->TbCtrl_Forms->currentIndex(), -1);
}

TEST_F(BarraModularTest, MiddleClickClosesThatTabAndKeepsTheSelectionInPlace)
{
    for (const char *c : {"A", "B", "C", "D"})
        abrir(QLatin1String(c));
    ASSERT_EQ(abaAtual(), QStringLiteral("D"));

    // The selected last tab: the new last one is selected.
    cliqueDoMeio(QStringLiteral("D"));
    EXPECT_EQ(abas(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(abaAtual(), QStringLiteral("C"));
    EXPECT_EQ(main->Filhos().size(), 3);

    // A tab left of the selected one: the same form stays selected.
    cliqueDoMeio(QStringLiteral("A"));
    EXPECT_EQ(abas(), (QStringList{"B", "C"}));
    EXPECT_EQ(abaAtual(), QStringLiteral("C"));
    EXPECT_EQ(main->area()->activeSubWindow()->widget()->windowTitle(), QStringLiteral("C"));

    // A tab right of the selected one.
    barra->TbCtrl_Forms->setCurrentIndex(0);
    cliqueDoMeio(QStringLiteral("C"));
    EXPECT_EQ(abas(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(abaAtual(), QStringLiteral("B"));
}

TEST_F(BarraModularTest, CountedItemsAndFavourites)
{
    {
        nx::IniFile ini(nx::Paths::SearchIniFile());
        for (int i = 0; i < 11; ++i)
            ini.WriteString(secao(), QStringLiteral("Item%1").arg(i), QString::number(i == 3 ? 50 : i));
        ini.WriteString(secao(), QStringLiteral("SemAcao"), QStringLiteral("99"));
    }
    QMenu menu(QStringLiteral("&Cadastros"));
    QList<QAction *> itens;
    QStringList executados;
    for (int i = 0; i < 11; ++i) {
        QAction *a = menu.addAction(QStringLiteral("Item %1").arg(i));
        a->setObjectName(QStringLiteral("Item%1").arg(i));
        barra->RegistrarItem(a, [&executados, i] { executados << QString::number(i); });
        itens << a;
    }
    QAction *semAcao = menu.addAction(QStringLiteral("Sem ação"));
    semAcao->setObjectName(QStringLiteral("SemAcao"));
    barra->RegistrarItem(semAcao, nullptr);
    QAction *novo = menu.addAction(QStringLiteral("Novo"));
    novo->setObjectName(QStringLiteral("Novo"));
    barra->RegistrarItem(novo, [&executados] { executados << QStringLiteral("novo"); });

    // Before the start timer set the items up, a click runs uncounted.
    novo->trigger();
    EXPECT_EQ(executados, QStringList{QStringLiteral("novo")});
    barra->TimerInicial();
    const QList<QAction *> favoritos = barra->PopMn_MaisAcessados->actions();
    ASSERT_EQ(favoritos.size(), 10); // eleven counted, at most ten offered
    EXPECT_EQ(favoritos[0]->text(), QStringLiteral("Cadastros ->Item 3"));
    EXPECT_EQ(favoritos[1]->text(), QStringLiteral("Cadastros ->Item 10"));
    EXPECT_EQ(favoritos[9]->text(), QStringLiteral("Cadastros ->Item 1"));
    for (QAction *f : favoritos)
        EXPECT_FALSE(f->text().contains(QStringLiteral("Sem ação")) || f->text().contains(QStringLiteral("Novo")));

    // Counted clicks, also through a favourite; stored for the next start.
    executados.clear();
    novo->trigger();
    favoritos[0]->trigger();
    EXPECT_EQ(executados, (QStringList{"novo", "3"}));
    nx::IniFile ini(nx::Paths::SearchIniFile());
    EXPECT_EQ(ini.ReadString(secao(), QStringLiteral("Novo"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(secao(), QStringLiteral("Item3"), QString()), QStringLiteral("51"));
    // The favourites are built once per start: the new item waits.
    EXPECT_EQ(barra->PopMn_MaisAcessados->actions().size(), 10);
    barra->TimerInicial();
    EXPECT_EQ(barra->PopMn_MaisAcessados->actions().size(), 10);
}

} // namespace
