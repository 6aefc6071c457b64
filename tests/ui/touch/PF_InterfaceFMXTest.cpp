// The touch set-up pass: the colour table from the theme, the alpha colour
// arithmetic, styling by StyleName, the upper-case hook and style books.

#include "platform/widgets/Control.h"
#include "ui/PF_Interface.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/PF_InterfaceFMX.h"
#include "ui/touch/ProgressFMX.h"
#include "util/PF_Geral.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class PF_InterfaceFMXTest : public ::testing::Test {
protected:
    void SetUp() override { anterior = CoresSistemaAtual; }
    void TearDown() override
    {
        CoresSistemaAtual = anterior;
        TPF_InterfaceFMX::RecarregarCores();
    }
    void Tema(TSysTheme pTipo)
    {
        CoresSistemaAtual.Tipo = pTipo;
        CoresSistemaAtual.CorTitulo = 0x00A96630;   // #3066A9 as a classic colour
        CoresSistemaAtual.CorDestaque = 0x00ED802F; // #2F80ED
        CoresSistemaAtual.CorFundo = 0x00F3F3F3;
        TPF_InterfaceFMX::RecarregarCores();
    }
    TCoresSistema anterior;
};

TEST_F(PF_InterfaceFMXTest, AlphaColourArithmetic)
{
    EXPECT_EQ(TPF_Geral::ColorToAlphaColor(0x00112233), 0xFF332211u);
    struct Caso {
        TAlphaColor base;
        float p;
        TAlphaColor escura, clara;
    };
    const Caso casos[] = {
        {0xFF808080u, 50, 0xFF404040u, 0xFFC0C0C0u},
        {0x80000000u, 50, 0x80000000u, 0x80808080u}, // 127.5 rounds to the even 128; alpha kept
        {0xFF0A0B0Cu, 150, 0xFF000000u, 0xFFFFFFFFu}, // the percentage stops at 100
        {0xFF0A0B0Cu, -5, 0xFF0A0B0Cu, 0xFF0A0B0Cu},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TPF_Geral::EscureceAlphaColor(c.base, c.p), c.escura) << c.p;
        EXPECT_EQ(TPF_Geral::ClareiaAlphaColor(c.base, c.p), c.clara) << c.p;
    }
}

TEST_F(PF_InterfaceFMXTest, TheColourTableFollowsTheThemeFamily)
{
    Tema(TSysTheme_Padrao);
    // Classic themes: the highlight colour, not the title colour.
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0xFF2F80EDu);
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")), TPF_Geral::ClareiaAlphaColor(0xFF2F80EDu, 95));
    Tema(TSysTheme_Dashboard2);
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0xFF3066A9u);
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")), 0xFFF3F3F3u);
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorBorda")), TPF_Geral::EscureceAlphaColor(0xFFF3F3F3u, 5));
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTituloEscuro")),
              TPF_Geral::EscureceAlphaColor(0xFF3066A9u, 30));
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonteDestaque")), 0xFF3066A9u);
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("corTitulo")), 0u) << "names are case-sensitive";
    EXPECT_EQ(TPF_InterfaceFMX::Cores().size(), 11u);
}

TEST_F(PF_InterfaceFMXTest, ControlsAreStyledByTheirStyleName)
{
    Tema(TSysTheme_Dashboard2);
    QWidget form;
    auto *semNome = new TFMXTextView(&form);
    semNome->SetTextColor(0xFF123456u);
    auto *titulo = new TFMXTextView(&form);
    SetStyleName(titulo, QStringLiteral("CorTitulo"));
    auto *botao = new TFMXButtonView(&form);
    botao->setFocusPolicy(Qt::StrongFocus);
    botao->SetBackgroundColor(0xFF808080u);
    auto *principal = new TFMXButtonView(&form);
    SetStyleName(principal, QStringLiteral("CorBotaoPrincipal"));
    auto *editView = new TFMXEditView(&form);
    SetStyleName(editView, QStringLiteral("CorFrente"));
    auto *edit = new QLineEdit(&form);
    auto *edit457 = new QLineEdit(&form);
    nx::widgets::setTag(edit457, 457);
    auto *senha = new QLineEdit(&form);
    senha->setEchoMode(QLineEdit::Password);

    TPF_InterfaceFMX::SetupInterfacePDV(&form);
    TPF_InterfaceFMX::SetupInterfacePDV(&form); // a second pass changes nothing

    EXPECT_EQ(semNome->TextColor(), 0xFF123456u) << "unknown style name: left alone";
    EXPECT_EQ(titulo->TextColor(), 0xFF3066A9u);
    EXPECT_EQ(titulo->Background().Color, TPF_Geral::ClareiaAlphaColor(0xFF3066A9u, 90));
    EXPECT_EQ(botao->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(botao->Background(TViewState::Focused).Color, TPF_Geral::EscureceAlphaColor(0xFF808080u, 15));
    EXPECT_EQ(botao->Background(TViewState::Pressed).Kind, TBrushKind::None);
    EXPECT_EQ(principal->Background().Color, 0xFF3066A9u);
    EXPECT_EQ(principal->TextColor(), 0xFFFFFFFFu);
    EXPECT_EQ(editView->BorderStyle(), TBorderStyle::LineBottom);
    EXPECT_EQ(editView->FocusedBorderColor(), 0xFF3066A9u);
    EXPECT_EQ(form.findChildren<TPF_FMXVCLModalOwnerHook *>().size(), 1);

    // Typed text goes upper case, unless the edit asked to keep its case.
    for (QLineEdit *e : {edit, edit457, senha})
        e->insert(QStringLiteral("ação"));
    EXPECT_EQ(edit->text(), QStringLiteral("AÇÃO"));
    EXPECT_EQ(edit457->text(), QStringLiteral("ação"));
    EXPECT_EQ(senha->text(), QStringLiteral("ação"));
    EXPECT_EQ(edit->findChildren<TPF_FMXUppercaseEditHook *>().size(), 1);
}

TEST_F(PF_InterfaceFMXTest, TheFirstStyleBookInComponentOrderIsTaken)
{
    struct Caso {
        QStringList nomes;
        bool aninhadoVence;
        const char *esperado;
    };
    for (const Caso &c : {Caso{{QStringLiteral("Livro"), QStringLiteral("Outro")}, false, "A"},
                          Caso{{QStringLiteral("Livro"), QStringLiteral("Outro")}, true, "N"}}) {
        QWidget form;
        auto *a = new TStyleBook(&form);
        a->setObjectName(c.nomes[0]);
        a->StyleSheet = QStringLiteral("A");
        auto *b = new TStyleBook(&form);
        b->setObjectName(c.nomes[1]);
        b->StyleSheet = QStringLiteral("B");
        auto *painel = new QWidget(&form);
        auto *n = new TStyleBook(painel);
        n->setObjectName(c.aninhadoVence ? QStringLiteral("stylebook1") : QStringLiteral("Interno"));
        n->StyleSheet = QStringLiteral("N");
        TPF_InterfaceFMX::SetupInterfacePDV(&form);
        EXPECT_EQ(form.styleSheet(), QLatin1String(c.esperado));
    }
}

TEST_F(PF_InterfaceFMXTest, ProgressWindowOfTheTouchInterface)
{
    Tf_ProgressFMX p;
    EXPECT_EQ(p.Titulo(), QStringLiteral("Aguarde"));
    EXPECT_EQ(p.Percentual(), QStringLiteral("0%"));
    EXPECT_TRUE(p.Vsv_Mensagem->isHidden());
    EXPECT_TRUE(p.Ll_Botoes->isHidden());
    struct Caso {
        int pos, max;
        const char *texto;
    };
    for (const Caso &c : {Caso{1, 8, "12%"}, Caso{5, 8, "62%"}, Caso{3, 8, "38%"}, Caso{9, 8, "100%"},
                          Caso{-1, 8, "0%"}, Caso{5, 0, "0%"}}) {
        p.Progress(nullptr, QStringLiteral("Gravando"), c.pos, c.max, ProgressOp_Atualizar);
        EXPECT_EQ(p.Percentual(), QLatin1String(c.texto)) << c.pos << "/" << c.max;
    }
    p.setMensagem(QString(100, u'x'));
    EXPECT_EQ(p.Txt_Mensagem->height(), 81); // three rows of 48 characters
    p.setMensagem(QStringLiteral("a\nb\nc\nd\ne\nf\ng"));
    EXPECT_EQ(p.Vsv_Mensagem->height(), 156);

    int cancelados = 0;
    p.FCancelEvent = [&](QObject *) { ++cancelados; };
    p.show();
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_EQ(cancelados, 0) << "no cancel button: Esc is only swallowed";
    p.setButtonCancelar(true);
    QTest::keyClick(&p, Qt::Key_Escape);
    p.Btn_Cancelar->Click();
    EXPECT_EQ(cancelados, 2);
    EXPECT_TRUE(p.isVisible());
    p.close();
    EXPECT_FALSE(p.isVisible());
}

} // namespace
