// The dialog base: the set-up pass runs once per dialog and is recorded on
// the dialog's own marker; the keys a dialog's controls leave go through
// the shared form key handler.

#include "common/TipoComum.h"
#include "ui/PFInterfaceSetupMarker.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

constexpr int VK_F1 = 0x70;

class DialogoTeste : public TModalEscurecer {
public:
    explicit DialogoTeste(bool pComBotoes = true)
    {
        auto *coluna = new QVBoxLayout(this);
        Ed_Um = new QLineEdit(this);
        Ed_Dois = new QLineEdit(this);
        Btn_Gravar = new QPushButton(QStringLiteral("Gravar"), this);
        Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
        for (QWidget *w : {static_cast<QWidget *>(Ed_Um), static_cast<QWidget *>(Ed_Dois),
                           static_cast<QWidget *>(Btn_Gravar), static_cast<QWidget *>(Btn_Cancelar)})
            coluna->addWidget(w);
        connect(Btn_Gravar, &QPushButton::clicked, this, [this] { done(1); });
        connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { done(2); });
        if (pComBotoes)
            SetBotoesPadrao(Btn_Gravar, Btn_Cancelar);
    }

    QLineEdit *Ed_Um;
    QLineEdit *Ed_Dois;
    QPushButton *Btn_Gravar;
    QPushButton *Btn_Cancelar;
};

QList<TPFInterfaceSetupMarker *> Marcadores(QObject *o)
{
    return o->findChildren<TPFInterfaceSetupMarker *>(Qt::FindDirectChildrenOnly);
}

void Mostrar(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

class TeclasGuard {
public:
    TeclasGuard() : salvo(TeclasPadrao) { TTipoComumInitialization::INICIALIZAR(); }
    ~TeclasGuard() { TeclasPadrao = salvo; }

private:
    TTeclasPadrao salvo;
};

} // namespace

TEST(ModalEscurecerTest, SetupRunsOnceOnTheDialogsOwnMarker)
{
    QWidget dono;
    auto *d = new DialogoTeste;
    d->setParent(&dono, d->windowFlags());
    EXPECT_TRUE(Marcadores(d).isEmpty());

    Mostrar(d);
    d->hide();
    ASSERT_EQ(Marcadores(d).size(), 1);
    TPFInterfaceSetupMarker *marcador = Marcadores(d).first();
    // The pass is recorded on the dialog, not on its owner.
    EXPECT_TRUE(Marcadores(&dono).isEmpty());
    ASSERT_TRUE(marcador->Estados().contains(d));
    EXPECT_FALSE(marcador->Estados().value(d).ChaveSetupCompleto.isEmpty());
    EXPECT_TRUE(marcador->Estados().contains(d->Btn_Gravar));

    // A control added later is not styled by a second show: the pass ran once.
    auto *tardio = new QPushButton(QStringLiteral("Depois"), d);
    Mostrar(d);
    d->hide();
    EXPECT_EQ(Marcadores(d).size(), 1);
    EXPECT_FALSE(marcador->Estados().contains(tardio));
}

TEST(ModalEscurecerTest, StandardKeysGoThroughTheSharedHandler)
{
    TeclasGuard teclas;
    struct Caso {
        const char *nome;
        bool botoes;
        std::function<void()> ajuste;
        Qt::Key tecla;
        int resultado;     // -1: the dialog stays open
    } casos[] = {
        {"F10 presses the save button", true, {}, Qt::Key_F10, 1},
        {"F9 presses the cancel button", true, {}, Qt::Key_F9, 2},
        {"Esc presses the cancel button", true, {}, Qt::Key_Escape, 2},
        {"Esc without cancel button closes", false, {}, Qt::Key_Escape, QDialog::Rejected},
        {"F10 without save button does nothing", false, {}, Qt::Key_F10, -1},
        // The key table of the shared handler decides, not the dialog.
        {"save key moved to F11", true, [] { TeclasPadrao.Gravar = VK_F1 + 10; }, Qt::Key_F11, 1},
        {"F10 no longer saves", true, [] { TeclasPadrao.Gravar = VK_F1 + 10; }, Qt::Key_F10, -1},
        {"close key moved to F12", false, [] { TeclasPadrao.Fechar = VK_F1 + 11; }, Qt::Key_F12, QDialog::Rejected},
        {"Esc no longer closes", false, [] { TeclasPadrao.Fechar = VK_F1 + 11; }, Qt::Key_Escape, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TTipoComumInitialization::INICIALIZAR();
        if (c.ajuste)
            c.ajuste();
        DialogoTeste d(c.botoes);
        d.setResult(-1);
        Mostrar(&d);
        QTest::keyClick(&d, c.tecla);
        if (c.resultado < 0) {
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.result(), -1);
        } else {
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), c.resultado);
        }
    }
}

TEST(ModalEscurecerTest, EnterMovesToTheNextFieldAndTheDialogsOwnHandlerRunsFirst)
{
    TeclasGuard teclas;
    DialogoTeste d;
    Mostrar(&d);
    d.Ed_Um->setFocus();
    QApplication::processEvents();
    QTest::keyClick(d.Ed_Um, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.Ed_Dois);

    // A key the dialog consumes never reaches the standard keys.
    QList<int> vistas;
    d.OnKeyDown = [&vistas](QObject *, int &Key, Qt::KeyboardModifiers) {
        vistas << Key;
        if (Key == Qt::Key_Escape)
            Key = 0;
    };
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(&d, Qt::Key_F10);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(vistas, (QList<int>{Qt::Key_Escape, Qt::Key_F10}));
}

TEST(ModalEscurecerTest, MessageKeyHandlerClosesADialogLikeItsOwnKeys)
{
    TeclasGuard teclas;
    DialogoTeste d;
    Mostrar(&d);
    int key = Qt::Key_F9;
    TPF_Mensagem::OnKeyDown(d.Ed_Um, key, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 2);
}
