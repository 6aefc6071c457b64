// Captions and defaults of the coded parameter columns.

#include "config/Cfg_ParametroCaptions.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(Cfg_ParametroCaptions, SpotChecksOfTheTable)
{
    const struct {
        const char *coluna;
        QVariant valor;
        const char *texto;
    } casos[] = {
        {"VALIDAR_GTIN", 2, "Sefaz / GS1"},
        {"VALIDAR_GTIN", 3, "GS1 / Sefaz"},
        {"UTILIZA_TAXA_SERVICO", 0, "Nao"},
        {"UTILIZA_TAXA_SERVICO_COVER", 3, "Somente Mesa"},
        {"CONTROLA_LIMITE_DESCONTO", 3, "Não"},
        {"APROVACAO_AUTOMATICA_PDV", 0, "Sim"},
        {"PESQUISA_DATA_PADRAO", 1, "Em Branco"},
        {"CONTA_RECEBER_VALOR_RTC", 1,
         "Gerar Conta a Receber com os valores do CBS/IBS/IS destacados na primeira parcela. (A partir de 2027)"},
        {"FORMULA_PERCENTUAL", 0, "Com Base no Valor de Custo, Lucro = ( ( (ValorVenda * 100) / ValorCusto ) - 100 ) "},
        {"DIGITA_CODIGO", 4, "Referência/Código de Barras"},
        {"DIGITA_CODIGO", 5, ""},
        {"DIGITA_CODIGO", -1, ""},
        {"DIGITA_CODIGO", QVariant(), ""},
        {"MULTI_EMPRESA", "S", "Sim"},
        {"MULTI_EMPRESA", "N", "Não"},
        {"MULTI_EMPRESA", "s", ""},
        {"MULTI_EMPRESA", "X", ""},
        {"COLUNA_SEM_CODIGO", 1, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TCfg_ParametroCaptions::GetText(QString::fromLatin1(c.coluna), c.valor), QString::fromUtf8(c.texto))
            << c.coluna << " " << c.valor.toString().toStdString();
}

TEST(Cfg_ParametroCaptions, EveryChoiceReadsBackThroughItsCaption)
{
    int simNao = 0;
    for (const TCfgParametroColuna &c : TCfg_ParametroCaptions::Colunas()) {
        if (c.SimNao) {
            ++simNao;
            EXPECT_EQ(TCfg_ParametroCaptions::SetText(c.Coluna, QStringLiteral("Sim"), {}), QVariant(QStringLiteral("S")));
            EXPECT_EQ(TCfg_ParametroCaptions::SetText(c.Coluna, QStringLiteral("Não"), {}), QVariant(QStringLiteral("N")));
            continue;
        }
        ASSERT_GE(c.Captions.size(), 2) << c.Coluna.toStdString();
        EXPECT_EQ(QSet<QString>(c.Captions.begin(), c.Captions.end()).size(), c.Captions.size())
            << c.Coluna.toStdString();
        for (int i = 0; i < c.Captions.size(); ++i)
            EXPECT_EQ(TCfg_ParametroCaptions::SetText(c.Coluna, TCfg_ParametroCaptions::GetText(c.Coluna, i), -7), QVariant(i))
                << c.Coluna.toStdString();
        EXPECT_EQ(TCfg_ParametroCaptions::SetText(c.Coluna, QStringLiteral("nenhuma"), 1), QVariant(1));
        EXPECT_EQ(TCfg_ParametroCaptions::SetText(c.Coluna, QString(), 1), QVariant(1));
    }
    EXPECT_EQ(simNao, 80);
}

TEST(Cfg_ParametroCaptions, NewRowDefaults)
{
    QMap<QString, QVariant> valores;
    for (const auto &[coluna, valor] : TCfg_ParametroCaptions::ValoresNovoRegistro())
        valores.insert(coluna, valor);
    EXPECT_EQ(valores.value(QStringLiteral("CONTROLA_LIMITE_DESCONTO")), QVariant(3));
    EXPECT_EQ(valores.value(QStringLiteral("APROVACAO_AUTOMATICA_PDV")), QVariant(1));
    EXPECT_EQ(valores.value(QStringLiteral("UTILIZA_CODIGO_MENU")), QVariant(QStringLiteral("S")));
    EXPECT_EQ(valores.value(QStringLiteral("CALCULA_PESO_AUTOMATICO")), QVariant(QStringLiteral("N")));
    EXPECT_EQ(valores.value(QStringLiteral("PS_PREFIX_NOVO")), QVariant(QStringLiteral("[A]")));
    EXPECT_FALSE(valores.contains(QStringLiteral("LANCAR_ITENS_KIT")));
    EXPECT_FALSE(valores.contains(QStringLiteral("DIGITA_CODIGO")));
}

} // namespace
