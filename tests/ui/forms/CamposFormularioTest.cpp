// Screens declared as tables: every kind of field becomes its control with
// its caption, bound to its field, on its page and in its line; the filters
// of the search panel read back what was typed.

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "ui/forms/CamposFormulario.h"
#include "ui/forms/Frm_Pesquisa.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr TPaginaFormulario Paginas[] = {
    {"Tbs_Principal", "Principal", 2},
    {"Tbs_Outros", "Outros", 1},
};

constexpr TCampoFormulario Campos[] = {
    {.Campo = "ID", .Rotulo = "Código", .SomenteLeitura = true},
    {.Campo = "NOME", .Rotulo = "Nome"},
    {.Campo = "OBS", .Rotulo = "Observações", .Tipo = TpCmp_Memo, .Extensao = 2},
    {.Campo = "STATUS", .Rotulo = "Status", .Tipo = TpCmp_Combo, .Itens = "Ativo|Inativo"},
    {.Campo = "ATIVO", .Rotulo = "Ativo", .Tipo = TpCmp_Check, .Itens = "1|0"},
    {.Campo = "NASCIMENTO", .Rotulo = "Nascimento", .Tipo = TpCmp_Data, .Pagina = 1},
    {.Campo = "FK_CIDADE", .Rotulo = "Cidade", .Tipo = TpCmp_Lookup, .Pagina = 1},
    {.Campo = "LKP_CIDADE", .Tipo = TpCmp_Rotulo, .Pagina = 1, .Nome = "Lbl_NomeCidade"},
    {.Campo = "FOTO", .Rotulo = "Foto", .Tipo = TpCmp_Imagem, .Pagina = 1},
};

TEST(CamposFormularioTest, EveryKindOfFieldBecomesItsBoundControlInItsPlace)
{
    QWidget form;
    nx::db::DataSet ds;
    for (const char *nome : {"NOME", "OBS", "STATUS", "ATIVO", "FK_CIDADE", "LKP_CIDADE"})
        ds.FieldDefs().Add(QLatin1String(nome), nx::db::ftString, 40);
    ds.FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NASCIMENTO"), nx::db::ftDate);
    ds.FieldDefs().Add(QStringLiteral("FOTO"), nx::db::ftBlob);
    ds.CreateDataSet();
    nx::db::DataSource fonte(&ds, &form);
    QList<QWidget *> paginas;
    for (const TPaginaFormulario &p : Paginas)
        paginas << TMontadorCampos::CriarPagina(p, &form);
    const QList<TCampoMontado> montados = TMontadorCampos::Montar(Campos, paginas, &fonte);
    ASSERT_EQ(montados.size(), int(std::size(Campos)));

    struct Esperado {
        const char *nome;
        const char *classe;
        int pagina, linha, coluna;
    } esperados[] = {
        {"DBEd_ID", "nx::widgets::DBEdit", 0, 0, 1},
        {"DBEd_NOME", "nx::widgets::DBEdit", 0, 0, 3},
        {"DBMm_OBS", "nx::widgets::DBMemo", 0, 1, 1},
        {"DBCmb_STATUS", "nx::widgets::DBComboBox", 0, 2, 1},
        {"DBChk_ATIVO", "nx::widgets::DBCheckBox", 0, 2, 3},
        {"DBDt_NASCIMENTO", "nx::widgets::DBEdit", 1, 0, 1},
        {"DBBtEd_FK_CIDADE", "nx::widgets::DBButtonEdit", 1, 1, 1},
        {"Lbl_NomeCidade", "nx::widgets::DBLabel", 1, 2, 1},
        {"DBImg_FOTO", "nx::widgets::DBImage", 1, 3, 1},
    };
    for (int i = 0; i < montados.size(); ++i) {
        const TCampoMontado &m = montados[i];
        const Esperado &e = esperados[i];
        SCOPED_TRACE(e.nome);
        EXPECT_EQ(m.Controle->objectName(), QLatin1String(e.nome));
        EXPECT_STREQ(m.Controle->metaObject()->className(), e.classe);
        EXPECT_EQ(m.Controle->property("DataField").toString(), QLatin1String(Campos[i].Campo));
        QGridLayout *grade = TMontadorCampos::GradeCampos(paginas[e.pagina]);
        const int indice = grade->indexOf(m.Controle);
        ASSERT_GE(indice, 0);
        int linha, coluna, linhas, colunas;
        grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
        EXPECT_EQ(linha, e.linha);
        EXPECT_EQ(coluna, e.coluna);
        // The caption stands at the control's left; a check box carries its own.
        auto *rotulo = qobject_cast<QLabel *>(m.Rotulo);
        if (Campos[i].Tipo == TpCmp_Check || !*Campos[i].Rotulo) {
            EXPECT_FALSE(m.Rotulo);
        } else {
            ASSERT_TRUE(rotulo);
            EXPECT_EQ(rotulo->text(), QString::fromUtf8(Campos[i].Rotulo));
            EXPECT_EQ(rotulo->buddy(), m.Controle);
        }
    }
    // The memo spans the whole line of a two-pair page.
    int l, c, ls, cs;
    QGridLayout *principal = TMontadorCampos::GradeCampos(paginas[0]);
    principal->getItemPosition(principal->indexOf(montados[2].Controle), &l, &c, &ls, &cs);
    EXPECT_EQ(cs, 3);
    EXPECT_EQ(qobject_cast<nx::widgets::DBComboBox *>(montados[3].Controle)->Items(),
              (QStringList{QStringLiteral("Ativo"), QStringLiteral("Inativo")}));
    EXPECT_EQ(qobject_cast<nx::widgets::DBCheckBox *>(montados[4].Controle)->ValueChecked(), QStringLiteral("1"));
    // A date field takes the date mask (and with it the calendar link).
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NASCIMENTO"))->EditMask(), QStringLiteral("99/99/9999;1; "));
}

TEST(CamposFormularioTest, TheSearchFiltersReadBackWhatWasTyped)
{
    static constexpr TFiltroPesquisa Filtros[] = {
        {"Codigo", "Código", TpFlt_Numero},
        {"Inicio", "Cadastro desde", TpFlt_Data},
        {"Status", "Status", TpFlt_Combo, "Todos|Ativos|Inativos", 1},
    };
    static constexpr TColunaGrade Colunas[] = {{"ID", "Código", 60}};
    TFrm_Pesquisa painel(Filtros, Colunas);
    painel.show();
    auto *inicio = qobject_cast<QLineEdit *>(painel.ControleFiltro(QStringLiteral("inicio")));
    ASSERT_TRUE(inicio);
    EXPECT_EQ(painel.TextoFiltro(QStringLiteral("Inicio")), QString()) << "an empty date mask is no filter";
    inicio->setFocus();
    QTest::keyClicks(inicio, QStringLiteral("01022024"));
    EXPECT_EQ(painel.TextoFiltro(QStringLiteral("Inicio")), QStringLiteral("01/02/2024"));
    EXPECT_EQ(painel.IndiceFiltro(QStringLiteral("Status")), 1);
    EXPECT_EQ(painel.IndiceFiltro(QStringLiteral("Codigo")), -1);
    EXPECT_EQ(painel.Grd_Grade->Columns(0).FieldName, QStringLiteral("ID"));

    painel.ED_Consulta->setText(QStringLiteral(" ana,  bia carla,"));
    EXPECT_EQ(painel.ChavesConsulta(), (QStringList{"ana", "bia", "carla"}));

    // A screen of filters only: no simplified box.
    painel.ExibirSimplificada(false);
    EXPECT_FALSE(painel.SimplificadaAberta());
    EXPECT_FALSE(painel.ED_Consulta->isVisible());
    EXPECT_TRUE(inicio->isVisible());
    painel.LimparPesquisa();
    EXPECT_EQ(painel.TextoFiltro(QStringLiteral("Inicio")), QString());
    EXPECT_EQ(painel.IndiceFiltro(QStringLiteral("Status")), 1);
}

} // namespace
