// What keeps a form's layout in shape: proportional grid columns, link
// glyphs that follow their labels, and the scroll-wheel helper.

#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/Otr_ScrollBar.h"
#include "ui/PF_Interface.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The program as the generic edition of a product that gets lookup links.
class EdicaoComLinks {
public:
    EdicaoComLinks() : FSistema(TPF_Interface::SistemaAtual()), FCopyright(TPF_Interface::CopyrightAtual())
    {
        TPF_Interface::DefinirVersao(TPF_Interface::Produtos().ComLinks.value(0),
                                     TPF_Interface::Produtos().CopyrightGenerico);
    }
    ~EdicaoComLinks() { TPF_Interface::DefinirVersao(FSistema, FCopyright); }

private:
    int FSistema;
    QString FCopyright;
};

} // namespace

TEST(PF_InterfaceLayoutTest, GridColumnsKeepTheirShareOfTheWidth)
{
    nx::widgets::DBGrid grade;
    grade.AddColumn("A", 100);
    grade.AddColumn("B", 60);
    grade.resize(400, 200);
    grade.setHint("400");
    grade.resize(600, 200);
    TPF_Interface::RedimensionamentoDBGrid(&grade);
    EXPECT_EQ(grade.Columns(0).Width, 150);
    EXPECT_EQ(grade.Columns(1).Width, 90);
    EXPECT_EQ(grade.Hint(), "600");

    grade.resize(300, 200);
    TPF_Interface::RedimensionamentoDBGrid(&grade);
    EXPECT_EQ(grade.Columns(0).Width, 75) << "shrinking gives the width back";
    EXPECT_EQ(grade.Hint(), "300");

    // A hint without digits only records the width.
    grade.setHint("Clientes");
    TPF_Interface::RedimensionamentoDBGrid(&grade);
    EXPECT_EQ(grade.Columns(0).Width, 75);
    EXPECT_EQ(grade.Hint(), "300");
}

TEST(PF_InterfaceLayoutTest, LinkGlyphsFollowTheirLabelAfterAMove)
{
    EdicaoComLinks edicao;
    nx::widgets::Form form;
    form.resize(500, 300);
    auto *rotulo = new nx::widgets::Label("Cliente", &form);
    auto *edit = new nx::widgets::ButtonEdit(&form);
    rotulo->setGeometry(10, 10, 80, 20);
    edit->setGeometry(10, 32, 120, 22);
    TPF_Interface::SetupInterface(&form);
    T_DynamicLabel *link = TPF_Interface::setLink(rotulo, edit, RelDinTpLkp_Funcionario, {}, {}, {},
                                                  [](int) {});
    ASSERT_TRUE(link);
    auto *analise = form.findChild<T_LinkAnalyticsLabel *>();
    ASSERT_TRUE(analise);
    EXPECT_EQ(link->geometry(), QRect(71, 11, 20, 18));

    // The layout editor moves the label and its edit; the glyphs stay behind
    // until the form's links are placed again.
    rotulo->setGeometry(200, 100, 120, 24);
    edit->setGeometry(200, 126, 160, 22);
    EXPECT_EQ(link->geometry(), QRect(71, 11, 20, 18));
    TPF_Interface::FixAllIconPosition(&form);
    EXPECT_EQ(link->geometry(), QRect(200 + 120 - 24 + 1, 101, 24, 22));
    EXPECT_EQ(analise->geometry(), QRect(200 + 120 - 48 + 2 + 3, 101, 25, 22));

    // A hidden lookup edit hides its links.
    edit->hide();
    TPF_Interface::FixAllIconPosition(&form);
    EXPECT_TRUE(link->isHidden());
    EXPECT_TRUE(analise->isHidden());
}

TEST(PF_InterfaceLayoutTest, OutsideTheGenericEditionThereAreNoLinks)
{
    EdicaoComLinks edicao;
    TPF_Interface::DefinirVersao(TPF_Interface::SistemaAtual(), QStringLiteral("OutraEdicao"));
    nx::widgets::Form form;
    auto *rotulo = new nx::widgets::Label("Cliente", &form);
    auto *edit = new nx::widgets::ButtonEdit(&form);
    EXPECT_EQ(TPF_Interface::setLink(rotulo, edit, RelDinTpLkp_Funcionario), nullptr);
    EXPECT_FALSE(form.findChild<T_LinkLabelBase *>());
}

TEST(PF_InterfaceLayoutTest, TheWheelScrollsTheBoxUnderThePointer)
{
    QWidget form;
    form.resize(600, 300);
    auto *caixa = new QScrollArea(&form);
    caixa->setGeometry(0, 0, 250, 250);
    auto *conteudo = new QWidget;
    conteudo->setMinimumSize(200, 2000);
    caixa->setWidget(conteudo);
    auto *abas = new QTabWidget(&form);
    abas->setGeometry(300, 0, 280, 280);
    abas->addTab(new QWidget, "Dados");
    auto *pagina = new QWidget;
    auto *caixaOculta = new QScrollArea(pagina);
    caixaOculta->setGeometry(0, 0, 250, 200);
    auto *conteudoOculto = new QWidget;
    conteudoOculto->setMinimumSize(200, 2000);
    caixaOculta->setWidget(conteudoOculto);
    abas->addTab(pagina, "Outros");
    TOtr_ScrollBar helper(&form);
    int chamadasDoForm = 0;
    helper.FEvent = [&](QObject *, Qt::KeyboardModifiers, int delta, const QPoint &, bool &) {
        ++chamadasDoForm;
        EXPECT_EQ(delta, 120);
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    caixa->verticalScrollBar()->setValue(100);
    caixaOculta->verticalScrollBar()->setValue(100);

    bool tratado = false;
    helper.OnMouseWheel(&form, {}, 120, caixa->mapToGlobal(QPoint(50, 50)), tratado);
    EXPECT_EQ(caixa->verticalScrollBar()->value(), 85);
    EXPECT_EQ(chamadasDoForm, 1);

    // Over the box of a page that is not showing nothing scrolls, but the
    // form's own handler still runs.
    tratado = false;
    helper.OnMouseWheel(&form, {}, 120, caixaOculta->mapToGlobal(QPoint(50, 50)), tratado);
    EXPECT_EQ(caixaOculta->verticalScrollBar()->value(), 100);
    EXPECT_EQ(caixa->verticalScrollBar()->value(), 85);
    EXPECT_EQ(chamadasDoForm, 2);

    // A real wheel turn over the box scrolls it once, not once by the helper
    // and again by the box.
    const QPoint local(50, 50);
    QWheelEvent roda(local, caixa->viewport()->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(caixa->viewport(), &roda);
    EXPECT_EQ(caixa->verticalScrollBar()->value(), 70);
    EXPECT_EQ(chamadasDoForm, 3);
}
