// The colour picker with its fixed palette.

#include "ui/dialogs/SeletorCorPadrao.h"
#include "ui/DialogosTeste.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {

Tf_SeletorCorPadrao *seletor(QWidget *w) { return qobject_cast<Tf_SeletorCorPadrao *>(w); }

TEST(SeletorCorPadrao, PaletteLayoutAndColours)
{
    Tf_SeletorCorPadrao f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selecionar Cor - [Pressione ESC para Cancelar]"));
    EXPECT_EQ(f.size(), QSize(628, 145));
    ASSERT_EQ(f.Amostras().size(), 57u);
    // Column by column: the second swatch is red 100, the fourth pink 50.
    EXPECT_EQ(f.Amostras()[0]->property("Tag").toInt(), 0xEEEBFF); // red 50, #FFEBEE, red in the low byte
    EXPECT_EQ(f.Amostras()[1]->property("Tag").toInt(), Tf_SeletorCorPadrao::CorDaPaleta(0, 1));
    EXPECT_EQ(Tf_SeletorCorPadrao::CorDaPaleta(0, 1), 0xD2CDFF);
    EXPECT_EQ(f.Amostras()[3]->property("Tag").toInt(), 0xECE4FC); // pink 50
    EXPECT_EQ(Tf_SeletorCorPadrao::CorDaPaleta(18, 2), 0xC5BEB0);  // blue grey 200
    QFrame *ultima = f.Amostras().back();
    EXPECT_EQ(ultima->geometry(), QRect(12 + 32 * 18, 12 + 32 * 2, 28, 28));
    EXPECT_EQ(f.CorSelecionada(), 0);
    EXPECT_EQ(f.AmostraAtual(), nullptr);

    f.SetCorInicial(Tf_SeletorCorPadrao::CorDaPaleta(5, 1));
    ASSERT_EQ(f.AmostraAtual(), f.Amostras()[5 * 3 + 1]);
    EXPECT_EQ(f.AmostraAtual()->lineWidth(), 2);
    f.SetCorInicial(0x123456); // on no swatch
    EXPECT_EQ(f.AmostraAtual(), nullptr);
    EXPECT_EQ(f.Amostras()[5 * 3 + 1]->lineWidth(), 1);
    EXPECT_EQ(f.CorSelecionada(), 0x123456);
}

TEST(SeletorCorPadrao, AnswersOfTheModalPicker)
{
    const int inicial = Tf_SeletorCorPadrao::CorDaPaleta(2, 0);
    const int outra = Tf_SeletorCorPadrao::CorDaPaleta(9, 2);

    // Esc and "Cancelar" give back the colour it was opened with.
    teste::NoProximoModal([&](QWidget *w) {
        QTest::mouseClick(seletor(w)->Amostras()[9 * 3 + 2], Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(SelecionarCorPadrao(inicial), inicial);
    teste::NoProximoModal([&](QWidget *w) {
        QTest::mouseClick(seletor(w)->Amostras()[9 * 3 + 2], Qt::LeftButton);
        w->findChild<QPushButton *>(QStringLiteral("Btn_Cancelar"))->click();
    });
    EXPECT_EQ(SelecionarCorPadrao(inicial), inicial);

    // A click and "Confirmar"; the picker is the same object each time and
    // marks only the current swatch.
    Tf_SeletorCorPadrao *primeiro = nullptr;
    teste::NoProximoModal([&](QWidget *w) {
        primeiro = seletor(w);
        EXPECT_EQ(seletor(w)->AmostraAtual(), seletor(w)->Amostras()[2 * 3]);
        QTest::mouseClick(seletor(w)->Amostras()[9 * 3 + 2], Qt::LeftButton);
        EXPECT_EQ(seletor(w)->Amostras()[2 * 3]->lineWidth(), 1);
        EXPECT_EQ(seletor(w)->Amostras()[9 * 3 + 2]->lineWidth(), 2);
        w->findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
    });
    EXPECT_EQ(SelecionarCorPadrao(inicial), outra);

    // A double click answers at once; Enter confirms a colour on no swatch.
    teste::NoProximoModal([&](QWidget *w) {
        EXPECT_EQ(seletor(w), primeiro);
        QTest::mouseDClick(seletor(w)->Amostras()[0], Qt::LeftButton);
    });
    EXPECT_EQ(SelecionarCorPadrao(inicial), Tf_SeletorCorPadrao::CorDaPaleta(0, 0));
    teste::NoProximoModal([&](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(SelecionarCorPadrao(0x010203), 0x010203);
}

} // namespace
