// The module registry as data: its size, its keys and the records the
// start-up relies on.

#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"

#include "common/Exceptions.h"

#include <QSet>
#include <gtest/gtest.h>

#include <map>

namespace {

TEST(ModulosSistemaTest, RegistryHoldsEveryModuleOnceWhateverTheCase)
{
    const TListaModulos &lista = ModulosSistema();
    ASSERT_EQ(lista.size(), 714);
    QSet<QString> chaves;
    for (const TSysModulo &m : lista) {
        EXPECT_FALSE(m.MODULO.isEmpty());
        EXPECT_LE(m.MODULO.size(), 50) << m.MODULO.toStdString();
        EXPECT_LE(m.DESCRICAO.size(), 80) << m.MODULO.toStdString();
        EXPECT_FALSE(m.DESCRICAO.trimmed().isEmpty()) << m.MODULO.toStdString();
        EXPECT_TRUE(m.CODIGO.isEmpty());
        chaves.insert(m.MODULO.toUpper());
    }
    EXPECT_EQ(chaves.size(), lista.size());

    // Every key is found in any case.
    for (const TSysModulo &m : lista) {
        EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(m.MODULO.toLower(), lista).MODULO, m.MODULO);
        EXPECT_TRUE(TPF_ControleUsuario::ModuloExiste(m.MODULO.toUpper(), lista));
    }
}

TEST(ModulosSistemaTest, ProductsKindsAndReferencesOfTheRegistry)
{
    std::map<int, int> porProduto;
    std::map<int, int> porTipo;
    for (const TSysModulo &m : ModulosSistema()) {
        ++porProduto[m.SISTEMA];
        ++porTipo[m.TIPO];
        if (m.TIPO == TpMdl_Tablet) {
            EXPECT_TRUE(m.MODULO.startsWith(QLatin1Char('G')) || m.MODULO == QLatin1String("NolvexMobile.apk"));
        }
        if (m.TIPO == TpMdl_Kiosk) {
            EXPECT_TRUE(m.MODULO.startsWith(QLatin1String("GKiosk")));
        }
    }
    EXPECT_EQ(porProduto[TpMdlSis_Nolvex], 20);
    EXPECT_EQ(porProduto[TpMdlSis_Mobile], 48);
    EXPECT_EQ(porProduto[TpMdlSis_Kiosk], 22);
    EXPECT_EQ(porProduto[TpMdlSis_PDV], 3);
    EXPECT_EQ(porProduto[TpMdlSis_Produto13], 5);
    EXPECT_EQ(porProduto[TpMdlSis_Produto11], 1);
    EXPECT_EQ(porProduto[TpMdlSis_Produto65], 1);
    EXPECT_EQ(porTipo[TpMdl_Sistema], 3);

    const TSysModulo principal = ModuloSistemaPrincipal();
    EXPECT_EQ(principal.MODULO, QStringLiteral("NolvexVendas.exe"));
    EXPECT_EQ(principal.DESCRICAO, QStringLiteral("ACESSO AO SISTEMA - Nolvex Vendas"));
    EXPECT_EQ(principal.TIPO, TpMdl_Sistema);
    EXPECT_EQ(principal.GRUPO, TpMdlGrp_Outro);
    EXPECT_EQ(principal.SUBGRUPO, TpMdlSbGrp_Outro);
    EXPECT_EQ(principal.SISTEMA, TpMdlSis_Nolvex);
    EXPECT_EQ(principal.PERMISSAO, PrmssMdl_Acesso);

    const TSysModulo funcao = TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncLayoutEtiquetaEditar"), ModulosSistema());
    EXPECT_EQ(funcao.PERMISSAO, PrmssMdl_Acesso_Novo_Editar);
    EXPECT_EQ(funcao.REFERENTE, QStringLiteral("TFOtr_LayoutDinamicoPath"));
    EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncCancelarContaParcela"), ModulosSistema()).REFERENTE,
              QStringLiteral("TfMov_ContaReceber, TfMov_ContaPagar"));
    EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncDescontoPorItem"), ModulosSistema()).DESCRICAO,
              QStringLiteral("PERMITE O USUÁRIO DÊ DESCONTO POR ITEM"));

    EXPECT_EQ(ModulosIsentos(), (QStringList{"TfRel_Visualizador", "TfRel_VisualizadorDinamico",
                                             "TfRel_VisualizadorDinamicoBackground", "Tf_Navegador"}));
}

TEST(ModulosSistemaTest, LookupInAListRaisesOnlyForANonEmptyList)
{
    try {
        TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_NaoExiste"), ModulosSistema());
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Modulo não encontrado na Lista, contate a NOLVEX SISTEMAS"));
    }
    EXPECT_TRUE(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_NaoExiste"), {}).MODULO.isEmpty());
    EXPECT_FALSE(TPF_ControleUsuario::ModuloExiste(QStringLiteral("TfCad_NaoExiste"), ModulosSistema()));
}

} // namespace
