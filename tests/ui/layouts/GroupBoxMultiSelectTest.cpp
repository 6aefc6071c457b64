// The collapsible group box and the multi-select control.

#include "ui/layouts/LayoutTeste.h"

#include "common/Exceptions.h"
#include "platform/widgets/Form.h"
#include "ui/grids/MultiSelect.h"
#include "ui/layouts/GroupBoxDinamico.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace layoutteste;

namespace {

struct GrupoTeste : ::testing::Test {
    GrupoTeste()
    {
        grupo = new TGroupBoxDinamico(&form);
        grupo->setGeometry(0, 0, 350, 180);
        grupo->setCaptionAberto(QStringLiteral("- Pesquisa Avançada"));
        grupo->setCaptionFechado(QStringLiteral("+ Pesquisa Avançada"));
        botao = new QPushButton(QStringLiteral("Pesquisar"), grupo);
        oculto = new QPushButton(QStringLiteral("Oculto"), grupo);
        oculto->hide();
        edit = new QLineEdit(grupo);
        grupo->OnOpen = [this](QObject *) { eventos << QStringLiteral("open:%1").arg(botao->isHidden()); };
        grupo->OnClose = [this](QObject *) { eventos << QStringLiteral("close:%1").arg(botao->isHidden()); };
        form.show();
    }
    nx::widgets::Form form;
    TGroupBoxDinamico *grupo;
    QPushButton *botao, *oculto;
    QLineEdit *edit;
    QStringList eventos;
};

TEST_F(GrupoTeste, ClosingFoldsHidesButtonsAndOpeningGivesBackWhatEachShowed)
{
    grupo->setAberto(false);
    EXPECT_EQ(grupo->height(), 17);
    EXPECT_EQ(grupo->title(), QStringLiteral("+ Pesquisa Avançada"));
    EXPECT_TRUE(botao->isHidden());
    EXPECT_FALSE(edit->isHidden()) << "other children are only covered";
    grupo->setAberto(false);
    grupo->setAberto(true);
    EXPECT_EQ(grupo->height(), 180);
    EXPECT_FALSE(botao->isHidden());
    EXPECT_TRUE(oculto->isHidden()) << "hidden by the form before it closed";
    // Each write raises its event, before the children change.
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("close:0"), QStringLiteral("close:1"), QStringLiteral("open:1")}));
}

TEST_F(GrupoTeste, ClicksOnTheStripToggleByTheCurrentSize)
{
    struct Caso {
        TpOriantacao orientacao;
        TpAbertoAuto auto_;
        QPoint ponto;
        bool fecha;
    };
    const Caso casos[] = {
        {orVertical, clkTopo, {100, 5}, true},
        {orVertical, clkTopo, {100, 40}, false},
        {orVertical, clkEsquerda, {5, 5}, false},
        {orHorizontal, clkEsquerda, {5, 100}, true},
        {orVertical, clkNone, {100, 5}, false},
    };
    for (const Caso &c : casos) {
        grupo->setAbertoAuto(c.auto_);
        grupo->setAberturaOrientacao(c.orientacao);
        grupo->setTamanhoAberto(c.orientacao == orVertical ? grupo->height() : grupo->width());
        grupo->setAberto(true);
        QTest::mouseClick(grupo, Qt::LeftButton, {}, c.ponto);
        EXPECT_EQ(!grupo->Aberto(), c.fecha) << int(c.orientacao) << " " << int(c.auto_);
    }
    // A box set by hand to the open size counts as open.
    grupo->setAberturaOrientacao(orVertical);
    grupo->setTamanhoAberto(180);
    grupo->setAberto(false);
    grupo->resize(350, 180);
    grupo->ExibirDadosGroupBox();
    EXPECT_FALSE(grupo->Aberto());
}

struct MultiTeste : ::testing::Test {
    MultiTeste()
    {
        ms = new TMultiSelect(&form);
        ms->setGeometry(0, 0, 450, 25);
        proximo = new QLineEdit(&form);
        proximo->setGeometry(0, 40, 100, 22);
        form.resize(500, 100);
        form.show();
        QApplication::processEvents();
    }
    QLabel *marca(int i, const char *pNome)
    {
        return ms->Chips().at(i)->findChild<QLabel *>(QLatin1String(pNome));
    }
    nx::widgets::Form form;
    TMultiSelect *ms;
    QLineEdit *proximo;
};

TEST_F(MultiTeste, ChipsKeepKeysAndTextsInStep)
{
    ms->Add(QStringLiteral("Ana"), 1);
    ms->Add(QStringLiteral("Ana"), 1);
    EXPECT_EQ(ms->Count(), 1);
    ms->Add(QStringLiteral("Bia"), 2);
    ms->Add(QStringLiteral("Caio"), 3);
    const int h = ms->Strip()->height();
    EXPECT_EQ(ms->Chips().at(0)->width(), 30 + h - 2) << "a three-letter text is five characters of six pixels";
    EXPECT_EQ(ms->Chips().at(1)->x(), ms->Chips().at(0)->width());
    mouse(marca(1, "Fechar"), QEvent::MouseButtonRelease, {2, 2}, Qt::NoButton);
    EXPECT_EQ(ms->RetornarListaKey(), (QVariantList{1, 3}));
    EXPECT_EQ(ms->RetornarListaLookup(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Caio")}));
    EXPECT_EQ(ms->RetornaListaKeyItem(1), QVariant(3));
    EXPECT_EQ(ms->Chips().at(1)->x(), ms->Chips().at(0)->width()) << "the gap closes";
    EXPECT_THROW(ms->RetornaListaKeyItem(2), TExceptionValidacao);
    EXPECT_THROW(ms->RetornaListaLookupItem(-1), TExceptionValidacao);
    ms->setInsereValorRepetido(true);
    ms->Add(QStringLiteral("Ana"), 1);
    EXPECT_EQ(ms->Count(), 3);
    ms->Clear();
    EXPECT_EQ(ms->Count(), 0);
    EXPECT_TRUE(ms->Chips().isEmpty());
}

TEST_F(MultiTeste, LinkMarkWidensTheChipAndRaisesItsEvent)
{
    ms->setExibeSetLink(true);
    QObject *clicado = nullptr;
    ms->OnClickLinkButton = [&](QObject *pSender) { clicado = pSender; };
    ms->Add(QStringLiteral("Ana"), 1);
    const int h = ms->Strip()->height();
    EXPECT_EQ(ms->Chips().at(0)->width(), 30 + 2 * (h - 2));
    mouse(marca(0, "Link"), QEvent::MouseButtonRelease, {2, 2}, Qt::NoButton);
    ASSERT_TRUE(clicado);
    EXPECT_EQ(clicado->parent(), ms->Chips().at(0));
}

TEST_F(MultiTeste, ManyChipsScrollSoTheNewestShows)
{
    for (int i = 0; i < 12; ++i)
        ms->Add(QStringLiteral("Cliente %1").arg(i), i);
    auto *ultimo = ms->Chips().last();
    EXPECT_LE(ultimo->x() + ultimo->width(), ms->Strip()->width());
    EXPECT_LT(ms->Chips().first()->x(), 0);
    while (ms->Chips().first()->x() < 0)
        ms->ScrollLeft()->click();
    EXPECT_EQ(ms->Chips().first()->x(), 0);
}

TEST_F(MultiTeste, EnterOnAnEmptyEditMovesOnAndOtherKeysReachTheForm)
{
    QList<int> teclas;
    ms->edtOnKeyDown = [&](QObject *, int &key, Qt::KeyboardModifiers) { teclas << key; };
    ms->EdPesquisa()->setFocus();
    QTest::keyClick(ms->EdPesquisa(), Qt::Key_Return);
    EXPECT_TRUE(teclas.isEmpty());
    EXPECT_TRUE(proximo->hasFocus() || QApplication::focusWidget() != ms->EdPesquisa());
    ms->EdPesquisa()->setText(QStringLiteral("12"));
    QTest::keyClick(ms->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(teclas, QList<int>{Qt::Key_Return});
}

TEST_F(MultiTeste, DisablingReachesEveryPartUnlessTheFormReplacedIt)
{
    ms->Add(QStringLiteral("Ana"), 1);
    ms->setEnabled(false);
    EXPECT_FALSE(ms->Button()->isEnabled());
    EXPECT_FALSE(ms->EdPesquisa()->isEnabled());
    EXPECT_FALSE(ms->Chips().at(0)->isEnabled());
    ms->setEnabled(true);
    ms->OnDisable = [](QObject *) {};
    ms->setEnabled(false);
    EXPECT_FALSE(ms->Enabled());
    EXPECT_TRUE(ms->Button()->isEnabled());
}

} // namespace
