// The sliding full-screen dialogs: closing with the animation, the close
// request, the missing content control, the keyboard preference, and the
// input query typed on its on-screen keyboard.

#include "ui/DialogosTeste.h"

#include "ui/dialogs/InputQueryFMX.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/ModalFullScreenFMX.h"
#include "ui/touch/TecladoTouch.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantAnimation>
#include <QtTest/QTest>

namespace {

class Deslizante : public TModalFullScreenFMX {
public:
    explicit Deslizante(const QString &pNome = QStringLiteral("ScaledLayout1"))
    {
        auto *c = new QWidget(this);
        c->setObjectName(pNome);
    }
};

class ComTeclado : public TModalTecladoTouchRetratilFMX {
public:
    explicit ComTeclado(bool pCardNoContainer = true)
    {
        auto *raiz = new QWidget(this);
        raiz->setObjectName(QStringLiteral("ScaledLayout1"));
        container = new QWidget(raiz);
        auto *l = new QHBoxLayout(container);
        card = new QWidget(pCardNoContainer ? container : raiz);
        if (pCardNoContainer)
            l->addWidget(card);
        Loaded();
    }
    QWidget *GetEditorCard() const override { return card; }
    QWidget *GetTecladoContainer() const override { return container; }
    QWidget *container = nullptr;
    QWidget *card = nullptr;
};

class ModalFullScreenTest : public teste::Sessao {};

TEST_F(ModalFullScreenTest, TheFirstCloseRequestWinsAndTheHostSlidesOut)
{
    Deslizante d;
    int xNoFim = -1;
    teste::NoProximoModal([&](QWidget *) {
        d.FecharComAnimacao(5);
        d.FecharComAnimacao(9);
        QObject::connect(d.CloseAnimation(), &QVariantAnimation::finished, [&] { xNoFim = d.AnimationHost()->x(); });
    });
    EXPECT_EQ(d.ShowModal(), 5);
    EXPECT_EQ(xNoFim, d.width());

    // With OnCloseRequest the handler decides: the base sets no result.
    Deslizante h;
    int pedido = 0;
    h.OnCloseRequest = [&](QObject *, int r) {
        pedido = r;
        h.done(r + 1);
    };
    teste::NoProximoModal([&](QWidget *) { QTest::keyClick(&h, Qt::Key_Escape); });
    EXPECT_EQ(h.ShowModal(), 3);
    EXPECT_EQ(pedido, 2);
}

TEST_F(ModalFullScreenTest, AMissingContentControlFailsTheShow)
{
    Deslizante d(QStringLiteral("OutroNome"));
    try {
        d.ShowModal();
        FAIL() << "showed without content";
    } catch (const nx::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Controle \"ScaledLayout1\" nao encontrado para animacao."));
    }
    EXPECT_THROW(ComTeclado(false), nx::Exception);
}

TEST_F(ModalFullScreenTest, KeyboardPreferenceIsOneValuePerWorkstation)
{
    {
        ComTeclado d;
        EXPECT_TRUE(d.TecladoVisivel()) << "no preference file: expanded";
        EXPECT_FALSE(d.Vw_Teclado()->isHidden());
        EXPECT_TRUE(d.Vw_AbaTeclado()->isHidden());
        d.Btn_OcultarTeclado()->Click();
        EXPECT_FALSE(d.TecladoVisivel());
        EXPECT_FALSE(d.Vw_AbaTeclado()->isHidden());
        EXPECT_EQ(d.container->layout()->contentsMargins().left(), 140);
    }
    ComTeclado d;
    EXPECT_FALSE(d.TecladoVisivel()) << "the next dialog starts retracted";
    d.DefinirTecladoDisponivel(false);
    EXPECT_TRUE(d.Vw_Teclado()->isHidden());
    EXPECT_TRUE(d.Vw_AbaTeclado()->isHidden());
    d.ExpandirTeclado();
    EXPECT_TRUE(d.Vw_Teclado()->isHidden()) << "unavailable: stays hidden";
    EXPECT_TRUE(TModalTecladoTouchRetratilFMX::LerPreferenciaTeclado()) << "but the preference is written";
    d.DefinirTecladoDisponivel(true);
    EXPECT_TRUE(d.TecladoVisivel());
}

TEST_F(ModalFullScreenTest, TheInputQueryIsTypedOnItsKeyboard)
{
    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfOtr_InputQueryFMX *>(w);
        ASSERT_NE(f, nullptr);
        TFrm_TecladoTouch *t = f->KeyboardFrame();
        EXPECT_EQ(t->Mode(), kfmNumeric);
        for (const char *k : {"4", "2", "Enter"})
            QTest::mouseClick(t->Tecla(QLatin1String(k)), Qt::LeftButton);
    });
    QString valor;
    EXPECT_TRUE(T_InputQueryFMX::Execute(QStringLiteral("Quantidade"), QStringLiteral("Informe"), valor, false, true));
    EXPECT_EQ(valor, QStringLiteral("42"));

    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfOtr_InputQueryFMX *>(w);
        TFrm_TecladoTouch *t = f->KeyboardFrame();
        EXPECT_EQ(t->Mode(), kfmLetters);
        for (const char *k : {"O", "K"})
            QTest::mouseClick(t->Tecla(QLatin1String(k)), Qt::LeftButton);
        f->Btn_Cancelar->click();
    });
    valor = QStringLiteral("antes");
    EXPECT_FALSE(T_InputQueryFMX::Execute(QStringLiteral("Nome"), QStringLiteral("Informe"), valor, true, false));
    EXPECT_EQ(valor, QStringLiteral("antes"));
}

} // namespace
