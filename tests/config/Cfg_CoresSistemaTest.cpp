// Built-in themes and the texts and saving rules of the theme rows.

#include "config/Cfg_CoresSistema.h"
#include "platform/widgets/Control.h"
#include "ui/ContrasteTeste.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

TEST(Cfg_CoresSistema, BuiltInThemes)
{
    const auto &temas = TCfg_CoresSistema::Temas();
    ASSERT_EQ(temas.size(), 26u);
    const TCoresSistema &classico = temas.at(0);
    EXPECT_EQ(classico.Descricao, QStringLiteral("Clássico Nolvex"));
    EXPECT_EQ(classico.CorTitulo, 0xAA7657);
    EXPECT_EQ(classico.CorBotaoPadrao, clBtnFace);
    EXPECT_EQ(classico.CorDestaque, 0x8C4300);
    EXPECT_EQ(classico.CorCard, 0); // run of Dashboard 2 colours is empty in classic themes
    EXPECT_EQ(classico.FontName, QStringLiteral("Tahoma"));
    EXPECT_TRUE(classico.Flat);

    const TCoresSistema &farmacia = temas.at(12);
    EXPECT_EQ(farmacia.Descricao, QStringLiteral("Clássico Farmacia"));
    EXPECT_EQ(farmacia.CorFontSecundaria, 0x000000);

    const TCoresSistema &volcano = temas.at(25);
    EXPECT_EQ(volcano.Descricao, QStringLiteral("Volcano"));
    EXPECT_EQ(volcano.Tipo, TSysTheme_Dashboard2);
    EXPECT_EQ(volcano.CorFontLabelDestaque, 0x014594);
    EXPECT_EQ(volcano.CorFocoEdit, 0xD6E5FC);
    EXPECT_EQ(temas.at(16).CorFonteBotaoPrincipal, 0x8357B0);
    for (std::size_t i = 0; i < temas.size(); ++i)
        EXPECT_EQ(temas.at(i).Tipo, i <= 12 ? TSysTheme_Padrao : TSysTheme_Dashboard2) << i;
}

// The contrast of two colours of the theme encoding (system colours
// resolve through the application's palette, as the screens do).
double contraste(int pTexto, int pFundo)
{
    return teste::Contraste(nx::widgets::toQColor(pTexto).rgb(), nx::widgets::toQColor(pFundo).rgb());
}

// Every text the screens put on a theme colour reads: at least 4.5:1 in
// every built-in theme, for the pairs each family uses.
TEST(Cfg_CoresSistema, EveryTextOfEveryBuiltInThemeReads)
{
    using C = TCoresSistema;
    struct Par {
        const char *onde;
        int C::*texto;
        int C::*fundo;
        bool classico, dashboard2;
    } pares[] = {
        {"form text", &C::CorFont, &C::CorFundo, true, true},
        // Classic buttons write the form's font colour on each button colour.
        {"main button", &C::CorFont, &C::CorBotaoPrincipal, true, false},
        {"secondary button", &C::CorFont, &C::CorBotaoSecundario, true, false},
        {"other buttons", &C::CorFont, &C::CorBotaoOutros, true, false},
        {"standard buttons", &C::CorFont, &C::CorBotaoPadrao, true, false},
        // The title colour carries the title font (login panel) and, in
        // the set-up pass, the form's font (title-coloured buttons and
        // panels) and the secondary font.
        {"title font on the title", &C::CorFontTitulo, &C::CorTitulo, true, false},
        {"form font on the title", &C::CorFont, &C::CorTitulo, true, false},
        {"secondary font on the title", &C::CorFontSecundaria, &C::CorTitulo, true, true},
        // Dashboard2 gives each button colour its own font colour and writes
        // the inverted font on the title colour (login panel, title bars).
        {"main button", &C::CorFonteBotaoPrincipal, &C::CorBotaoPrincipal, false, true},
        {"secondary button", &C::CorFonteBotaoSecundario, &C::CorBotaoSecundario, false, true},
        {"other buttons", &C::CorFonteBotaoOutros, &C::CorBotaoOutros, false, true},
        {"standard buttons", &C::CorFonteBotaoPadrao, &C::CorBotaoPadrao, false, true},
        {"inverted font on the title", &C::CorFontInvertida, &C::CorTitulo, false, true},
        {"highlighted label", &C::CorFontLabelDestaque, &C::CorReadOnly, false, true},
        {"read-only edit", &C::CorFont, &C::CorReadOnly, false, true},
        {"edit", &C::CorFont, &C::CorFundoEdit, false, true},
    };
    for (const TCoresSistema &tema : TCfg_CoresSistema::Temas()) {
        const bool dashboard2 = tema.Tipo == TSysTheme_Dashboard2;
        for (const Par &p : pares)
            if (dashboard2 ? p.dashboard2 : p.classico)
                EXPECT_GE(contraste(tema.*p.texto, tema.*p.fundo), 4.5)
                    << tema.Descricao.toStdString() << ": " << p.onde;
    }
}

TEST(Cfg_CoresSistema, ThemeListAndWhatSavingStores)
{
    const QStringList generica = TCfg_CoresSistema::ListaTemas(true);
    const QStringList outra = TCfg_CoresSistema::ListaTemas(false);
    EXPECT_EQ(generica.size(), 27);
    EXPECT_EQ(outra.size(), 14);
    EXPECT_EQ(generica.first(), QStringLiteral("Customizado"));
    EXPECT_EQ(outra.at(2), QStringLiteral("Rosa"));

    const struct {
        int posicao;
        int tema;
        TSysTheme tipo;
    } casos[] = {{-1, -1, TSysTheme_Padrao}, {0, -1, TSysTheme_Padrao}, {2, 1, TSysTheme_Padrao},
                 {14, 13, TSysTheme_Dashboard2}, {26, 25, TSysTheme_Dashboard2}, {27, -1, TSysTheme_Padrao}};
    for (const auto &c : casos) {
        const auto salvo = TCfg_CoresSistema::TemaSalvo(c.posicao);
        EXPECT_EQ(salvo.Tema, c.tema) << c.posicao;
        EXPECT_EQ(salvo.Tipo, c.tipo) << c.posicao;
    }
}

TEST(Cfg_CoresSistema, CodedColumns)
{
    EXPECT_EQ(TCfg_CoresSistema::GetText(QStringLiteral("TIPO"), 1), QStringLiteral("Avancado (Será desativado em breve)"));
    EXPECT_EQ(TCfg_CoresSistema::GetText(QStringLiteral("TIPO"), QVariant()), QString());
    EXPECT_EQ(TCfg_CoresSistema::GetText(QStringLiteral("MENU_DINAMICO"), 0), QStringLiteral("Automático"));
    EXPECT_EQ(TCfg_CoresSistema::GetText(QStringLiteral("MODELO_NAVEGACAO"), 5), QString());
    EXPECT_EQ(TCfg_CoresSistema::SetText(QStringLiteral("TIPO"), QStringLiteral("Dashboard 2.0")), 3);
    EXPECT_EQ(TCfg_CoresSistema::SetText(QStringLiteral("TIPO"), QStringLiteral("Outro")), -1);
    EXPECT_EQ(TCfg_CoresSistema::SetText(QStringLiteral("MODELO_NAVEGACAO"), QString()), -1);
    EXPECT_EQ(TCfg_CoresSistema::ColunasCores().size(), 11u);
}

} // namespace
