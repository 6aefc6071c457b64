// The input aids of the touch family of classic forms: the keyboard with
// its close and search panels, the option and calendar pickers, and what
// gets no aid.

#include "common/DadosGerais.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "ui/touch/PF_InterfaceTouch.h"
#include "ui/touch/TecladoPickers.h"
#include "ui/touch/TecladoTouch.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class InterfaceTouchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        DadosGerais->setSistemaTouch(true);
        DadosGerais->setTecladoTouch(true);
        form.resize(1000, 700);
        topo = Campo(10, 0);
        somenteLeitura = Campo(60, 0);
        somenteLeitura->setReadOnly(true);
        negativo = Campo(110, -1);
        busca = Campo(160, 259); // low byte 3: keyboard with the search button
        data = Campo(210, 5);
        hora = Campo(260, 6);
        baixo = Campo(650, 1);
        for (QComboBox **c : {&combo1, &combo2}) {
            *c = new QComboBox(&form);
            (*c)->addItems({QStringLiteral("Dinheiro"), QStringLiteral("INCLUIR NOVO [F5]") + QString(10, u' ')});
        }
        combo1->move(10, 310);
        combo2->move(10, 360);
        TPF_InterfaceTouch::INICIALIZAR();
        TPF_InterfaceTouch::SetTecladoTouch(&form);
        form.show();
        QApplication::setActiveWindow(&form);
        nx::widgets::setErrorHandler([this](QObject *, const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        nx::widgets::setErrorHandler({});
        DadosGerais->setSistemaTouch(false);
        DadosGerais->setTecladoTouch(false);
    }
    QLineEdit *Campo(int y, int tag)
    {
        auto *e = new QLineEdit(&form);
        e->setGeometry(10, y, 200, 30);
        nx::widgets::setTag(e, tag);
        return e;
    }
    void Focar(QWidget *w)
    {
        // The pickers never take the activation on a desktop; the offscreen
        // platform gives it to every new window, so the form takes it back.
        QApplication::setActiveWindow(&form);
        w->setFocus();
        for (int i = 0; i < 50 && !w->hasFocus(); ++i)
            QTest::qWait(5);
        QTest::qWait(20); // the aid appears after the focus change
    }
    TFrm_TecladoTouch *Teclado() const { return form.findChild<TFrm_TecladoTouch *>(); }
    bool Visivel(const char *nome) const
    {
        auto *w = form.findChild<QWidget *>(QLatin1String(nome));
        return w && w->isVisible();
    }

    QWidget form;
    QLineEdit *topo, *somenteLeitura, *negativo, *busca, *data, *hora, *baixo;
    QComboBox *combo1, *combo2;
    QStringList erros;
};

TEST_F(InterfaceTouchTest, TheKeyboardOpensAwayFromTheFieldWithItsPanels)
{
    Focar(topo);
    ASSERT_NE(Teclado(), nullptr);
    EXPECT_TRUE(Teclado()->isVisible());
    EXPECT_EQ(Teclado()->Mode(), kfmLetters);
    EXPECT_GT(Teclado()->y(), 0) << "a field near the top: the keyboard at the bottom";
    EXPECT_TRUE(Visivel("_Pn_Close"));
    EXPECT_FALSE(Visivel("_Pn_Search"));

    Focar(baixo);
    EXPECT_EQ(Teclado()->y(), 0) << "a field near the bottom: the keyboard at the top";
    EXPECT_EQ(Teclado()->Mode(), kfmNumeric);

    // The search panel presses F5 for the field.
    Focar(busca);
    EXPECT_TRUE(Visivel("_Pn_Search"));
    int f5 = 0;
    struct Contador : QObject {
        int &n;
        explicit Contador(int &c) : n(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F5)
                ++n;
            return false;
        }
    } contador(f5);
    busca->installEventFilter(&contador);
    form.findChild<QPushButton *>(QStringLiteral("_Pn_Search_Botao"))->click();
    EXPECT_EQ(f5, 1);
    form.findChild<QPushButton *>(QStringLiteral("_Pn_Close_Botao"))->click();
    EXPECT_FALSE(Teclado()->isVisible());
    EXPECT_FALSE(Visivel("_Pn_Search"));
}

TEST_F(InterfaceTouchTest, SomeFieldsGetNoAid)
{
    for (QLineEdit *e : {somenteLeitura, negativo}) {
        Focar(e);
        EXPECT_TRUE(!Teclado() || !Teclado()->isVisible()) << e->y();
    }
    DadosGerais->setTecladoTouch(false);
    Focar(topo);
    EXPECT_TRUE(!Teclado() || !Teclado()->isVisible()) << "the hooks stay, the aids wait for TecladoTouch";

    DadosGerais->setTecladoTouch(true);
    Focar(hora);
    EXPECT_EQ(erros, QStringList{QStringLiteral("Teclado de Horário não implementado!")});
}

TEST_F(InterfaceTouchTest, PickersFollowTheFocusAndWriteTheChoice)
{
    Focar(combo1);
    QList<TfOtr_TecladoComboBox *> pickers = form.findChildren<TfOtr_TecladoComboBox *>();
    ASSERT_EQ(pickers.size(), 1);
    EXPECT_EQ(pickers[0]->Sender(), combo1);
    Focar(combo2);
    pickers = form.findChildren<TfOtr_TecladoComboBox *>();
    ASSERT_EQ(pickers.size(), 1) << "the first picker is freed, the second opens";
    EXPECT_EQ(pickers[0]->Sender(), combo2);

    TfOtr_TecladoComboBox *p = pickers[0];
    p->LstBox_Opcoes->setCurrentRow(0);
    p->LstBox_OpcoesClick();
    EXPECT_EQ(combo2->currentIndex(), 0);
    EXPECT_TRUE(p->isVisible()) << "the picker stays open to correct the choice";
    p->LstBox_Opcoes->setCurrentRow(1);
    p->LstBox_OpcoesClick();
    EXPECT_FALSE(p->isVisible());

    // The calendar writes the day and closes.
    Focar(data);
    auto *calendario = form.findChild<TfOtr_TecladoCalendario *>();
    ASSERT_NE(calendario, nullptr);
    calendario->Btn_MesProximo->click();
    calendario->Cld_DataClick(QDate(2025, 3, 9));
    EXPECT_EQ(data->text(), QStringLiteral("09/03/2025"));
    EXPECT_FALSE(calendario->isVisible());
}

TEST_F(InterfaceTouchTest, DataAwareComboWritesTheIndexIntoAnEmptyDataSet)
{
    nx::db::DataSet ds;
    ds.FieldDefs().Add(QStringLiteral("FORMA"), nx::db::ftInteger);
    ds.CreateDataSet();
    nx::db::DataSource fonte(&ds, nullptr);
    nx::widgets::DBComboBox combo(&form);
    combo.setItems({QStringLiteral("Dinheiro"), QStringLiteral("Cartão"), QStringLiteral("Pix")});
    combo.setDataSource(&fonte);
    combo.setDataField(QStringLiteral("FORMA"));
    nx::widgets::setTag(&combo, 2);
    TfOtr_TecladoComboBox picker(&form, &combo);
    picker.show();
    picker.LstBox_Opcoes->setCurrentRow(2);
    picker.LstBox_OpcoesClick();
    EXPECT_EQ(ds.State(), nx::db::dsInsert);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("FORMA"))->AsInteger(), 2);

    // Hiding the owner form closes the picker.
    form.hide();
    EXPECT_FALSE(picker.isVisible());
}

} // namespace
