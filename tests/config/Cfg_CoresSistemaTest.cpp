// Built-in themes and the texts and saving rules of the theme rows.

#include "config/Cfg_CoresSistema.h"

#include <gtest/gtest.h>

namespace {

TEST(Cfg_CoresSistema, BuiltInThemes)
{
    const auto &temas = TCfg_CoresSistema::Temas();
    ASSERT_EQ(temas.size(), 26u);
    const TCoresSistema &classico = temas.at(0);
    EXPECT_EQ(classico.Descricao, QStringLiteral("Clássico Nolvex"));
    EXPECT_EQ(classico.CorTitulo, 0xDF9C74);
    EXPECT_EQ(classico.CorBotaoPadrao, clBtnFace);
    EXPECT_EQ(classico.CorDestaque, 0x8C4300);
    EXPECT_EQ(classico.CorCard, 0); // run of Dashboard 2 colours is empty in classic themes
    EXPECT_EQ(classico.FontName, QStringLiteral("Tahoma"));
    EXPECT_TRUE(classico.Flat);

    const TCoresSistema &farmacia = temas.at(12);
    EXPECT_EQ(farmacia.Descricao, QStringLiteral("Clássico Farmacia"));
    EXPECT_EQ(farmacia.CorFontSecundaria, 0xECE6D5);

    const TCoresSistema &volcano = temas.at(25);
    EXPECT_EQ(volcano.Descricao, QStringLiteral("Volcano"));
    EXPECT_EQ(volcano.Tipo, TSysTheme_Dashboard2);
    EXPECT_EQ(volcano.CorFontLabelDestaque, 0x0472EC);
    EXPECT_EQ(volcano.CorFocoEdit, 0xD6E5FC);
    EXPECT_EQ(temas.at(16).CorFonteBotaoPrincipal, 0xC082FF);
    for (std::size_t i = 0; i < temas.size(); ++i)
        EXPECT_EQ(temas.at(i).Tipo, i <= 12 ? TSysTheme_Padrao : TSysTheme_Dashboard2) << i;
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
