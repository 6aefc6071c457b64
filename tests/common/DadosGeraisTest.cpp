#include "BaseFolderFixture.h"

#include "common/DadosGerais.h"
#include "common/TipoComum.h"

using DadosGeraisTest = BaseFolderFixture;

TEST_F(DadosGeraisTest, CreationValues)
{
    ASSERT_NE(DadosGerais, nullptr);
    EXPECT_EQ(PastaSistema, nx::Paths::AsFolder(dir.path()));
    EXPECT_EQ(ArquivoPesquisaIni, PastaSistema + "PESQUISA.INI");
    EXPECT_EQ(ArquivoLog, PastaSistema + "nolvex.log");
    EXPECT_EQ(MascaraValor, ",0.00");
    EXPECT_EQ(DadosGerais->PathTerminalIni(), PastaSistema + "TERMINAL.INI");
    EXPECT_EQ(DadosGerais->PathDadosPAFIni(), PastaSistema + "DadosPAF.ini");
    EXPECT_EQ(DadosGerais->GeralCasasDecimais(), 2);
    EXPECT_EQ(DadosGerais->CasasDecimaisControleInterno(), 0);
    EXPECT_EQ(DadosGerais->IndexBase(), 0);
    EXPECT_FALSE(DadosGerais->TecladoTouch() || DadosGerais->SistemaTouch() || DadosGerais->SistemaTouchNew()
                 || DadosGerais->SistemaTouchFontePadrao() || DadosGerais->HomologacaoOnly());
    EXPECT_EQ(DadosGerais->ConfiguracaoOriginalIniEmpresa(), 0);

    DadosGerais->setEmpresaID(12);
    EXPECT_EQ(DadosGerais->Empresa().Id, 12);
}

TEST_F(DadosGeraisTest, ASecondInstanceIsRefused)
{
    TDadosGerais *const primeiro = DadosGerais;
    try {
        TDadosGerais segundo;
        FAIL() << "second instance created";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Violação de Padrão Singleton"));
        EXPECT_STREQ(e.className(), "TExceptionErroInterno");
    }
    EXPECT_EQ(DadosGerais, primeiro);
    // The generic internal-error text is a different one, and stays so.
    EXPECT_EQ(TExceptionErroInterno::CreateErroInterno(ErrIntMsg_ViolacaoSingleton).message(),
              QStringLiteral("Violação do padrao singleton!"));

    TDadosGerais::FINALIZAR();
    EXPECT_EQ(DadosGerais, nullptr);
    TDadosGerais::INICIALIZAR();
    EXPECT_NE(DadosGerais, nullptr);
}

TEST_F(DadosGeraisTest, TouchOfTheSecondGenerationOnlyInThePointOfSale)
{
    const int original = GetCodigoProdutoExecutavel();
    EXPECT_EQ(original, CodigosProdutoSistema[TpMdlSis_Nolvex]);
    DadosGerais->setSistemaTouchNew(true);
    EXPECT_FALSE(DadosGerais->SistemaTouchNew());

    SetCodigoProdutoExecutavel(CodigosProdutoSistema[TpMdlSis_PDV]);
    DadosGerais->setSistemaTouchNew(true);
    EXPECT_TRUE(DadosGerais->SistemaTouchNew());
    DadosGerais->setSistemaTouchNew(false);
    EXPECT_FALSE(DadosGerais->SistemaTouchNew());
    SetCodigoProdutoExecutavel(original);
}
