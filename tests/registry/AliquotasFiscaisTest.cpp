// The fiscal rate views and the legal-basis description search on the
// product fixture's database.

#include "ProdutoTeste.h"

#include "common/Notificador.h"
#include "platform/widgets/Edits.h"
#include "registry/products/Cns_AliquotasFiscais.h"

#include <QLabel>

namespace {

using namespace produtoteste;

class AliquotasFiscaisTest : public ProdutoTest {
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        base.Executar({
            L("insert into ICMS_RED_ST (ID, NOME) values (1, 'Redução bebidas')"),
            L("insert into ICMS_RED_ST (ID, NOME) values (2, 'Redução papel')"),
            L("insert into ICMS_RED_ST_UF (ID, FK_ICMS_RED_ST, UF, REDUCAO) values (1, 1, 'SP', 10)"),
            L("insert into ICMS_RED_ST_UF (ID, FK_ICMS_RED_ST, UF, REDUCAO) values (2, 2, 'RJ', 20)"),
            L("insert into OPERACAO_ST (ID, DESCRICAO) values (7, 'Bebidas')"),
            L("insert into BASE_LEGAL (ID, FK_OPERACAO, DESCRICAO, DESTINO, UF_ORIGEM) values (1, 7, 'RICMS', 0, 'SP')"),
            L("insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, DESCRICAO, TIPO, REVOGADO) "
              "values (1, 1, 'Refrigerante d''água', 0, 'N')"),
            L("insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, DESCRICAO, TIPO, REVOGADO) "
              "values (2, 1, 'Cerveja', 0, 'N')"),
            L("insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF) "
              "values (1, 1, 10, 'SP')"),
            L("insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF) "
              "values (2, 2, 10, 'SP')"),
        });
    }
};

TEST_F(AliquotasFiscaisTest, RateViewsListTheStatesOfOneGroup)
{
    TfCns_ICMS icms;
    EXPECT_EQ(recusa([&] { icms.SetICMS_ID(0); }), L("Necessário digitar o ID do ICMS !"));
    icms.SetICMS_ID(1);
    EXPECT_EQ(icms.DBLbl_Grupo->text(), L("Tributado"));
    EXPECT_GT(icms.Consulta()->DtSet()->RecordCount(), 20); // the seeded states
    TfCns_FCP fcp;
    EXPECT_EQ(recusa([&] { fcp.SetFCP_ID(0); }), L("Necessário digitar o ID do FCP !"));

    // Without a group the ST reductions of every group are listed.
    TfCns_ReducaoICMSST reducao;
    reducao.SetICMS_ID(0);
    EXPECT_EQ(reducao.Consulta()->DtSet()->RecordCount(), 2);
    reducao.SetICMS_ID(2);
    EXPECT_EQ(reducao.Consulta()->DtSet()->RecordCount(), 1);
    EXPECT_EQ(reducao.DBLbl_Grupo->text(), L("Redução papel"));
}

TEST_F(AliquotasFiscaisTest, DescriptionSearchFiltersByTypedTextAndNeedsTheOriginState)
{
    TfCns_BaseLegalDescricao d;
    d.FClassFiscalID = 10;
    d.FOperacaoID = 7;
    d.FDestino = BsLglDest_Interno;
    d.FBaseLegalDescTipo = BLDT_IVA;
    EXPECT_EQ(recusa([&] { d.Consulta(false); }), L("Não foi informado a UF origem!"));
    d.FUFOrigem = L("SP");
    ASSERT_TRUE(d.Consulta(false));
    EXPECT_EQ(d.FCns_BaseDescricao->DtSet()->RecordCount(), 2);
    // A quote typed in the filter is part of the text.
    d.Ed_Descricao->setText(L("d'água"));
    EXPECT_EQ(d.FCns_BaseDescricao->DtSet()->RecordCount(), 1);
    EXPECT_EQ(d.FCns_BaseDescricao->DtSet()->FindField(L("ID"))->AsInteger(), 1);
    d.FUFOrigem = L("RJ");
    EXPECT_FALSE(d.Consulta(false));

    // Nothing for the state: the notice, no list, no choice.
    struct Avisos : INotificador {
        QStringList textos;
        void Aviso(const QString &pTexto) override { textos << pTexto; }
        bool Confirmacao(const QString &, bool) override { return false; }
        void Log(const QString &, const QString &) override {}
    } avisos;
    INotificador *anterior = TNotificador::Instalar(&avisos);
    const int escolhido = TCns_FormBaseLegalDescricao::Pesquisar(10, 7, BLDT_IVA, L("MG"), BsLglDest_Interno);
    TNotificador::Instalar(anterior);
    EXPECT_EQ(escolhido, 0);
    EXPECT_EQ(avisos.textos, QStringList{L("Não foi encontrada nenhuma descrição para operação e class. fiscal informada !")});
}

} // namespace

namespace {

using namespace produtoteste;

TEST_F(AliquotasFiscaisTest, TaxReformAndCodeTableViews)
{
    base.Executar({L("delete from RTC_ALIQUOTA"),
                   L("insert into RTC_ALIQUOTA (ID, DATA_INI, CBS_ALIQUOTA, IBS_UF_ALIQUOTA_PADRAO, IBS_MUN_ALIQUOTA_PADRAO, "
                     "IBS_UF_ALIQUOTA_SP) values (50, current_date - 10, 0.9, 0.1, 0.02, 0.3)"),
                   L("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (2, 'Antigo', 1)")});
    TfCns_IBSUF ibs;
    ibs.Consulta()->Abrir();
    auto *d = ibs.Consulta()->DtSet();
    EXPECT_EQ(d->RecordCount(), 27);
    ASSERT_TRUE(d->Locate(L("UF"), L("SP")));
    EXPECT_DOUBLE_EQ(d->FindField(L("ALIQUOTA"))->AsFloat(), 0.3);
    ASSERT_TRUE(d->Locate(L("UF"), L("RJ")));
    EXPECT_DOUBLE_EQ(d->FindField(L("ALIQUOTA"))->AsFloat(), 0.1);

    auto grupos = makeUnique<TCns_ProdutoFiscalGrupo>(TBaseDadosPadrao::BD());
    const struct {
        int status;
        const char *padrao;
        int linhas;
    } casos[] = {{255, "", 2}, {0, "", 1}, {1, "", 1}, {255, "com", 1}, {255, "2", 1}, {255, "x'y", 0}};
    for (const auto &c : casos) {
        grupos->Fechar();
        grupos->FStatus = c.status;
        grupos->FFiltroPadrao = QLatin1String(c.padrao);
        grupos->Abrir();
        EXPECT_EQ(grupos->DtSet()->RecordCount(), c.linhas) << c.status << ' ' << c.padrao;
    }
}

} // namespace

namespace {

using namespace produtoteste;

TEST_F(AliquotasFiscaisTest, InterstateRatesAdjustTheIvaWithFourPercentForImportedGoods)
{
    base.Executar({L("update BASE_LEGAL_DESCRICAO_CF set NEW_IVA_ORIGINAL = 40, NEW_ALIQUOTA_INTERNA = 18, NEW_FCP_ST = 0, "
                     "NEW_ESPECIFICACAO_CALCULO = 0 where ID = 1"),
                   L("insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF, "
                     "NEW_IVA_ORIGINAL, NEW_ALIQUOTA_INTERNA, NEW_FCP_ST, NEW_ESPECIFICACAO_CALCULO) "
                     "values (3, 1, 10, 'RJ', 40, 20, 2, 0)")});
    const auto esperado = [&](const char *pUF, const QString &pInterestadual) {
        return base.Consultar(L("select AJ.ReturnProdutoIVAAjustado from BASE_LEGAL_DESCRICAO_CF CF, "
                                "SP_CALCULO_NOTA_GET_IVA_AJUST_4(CF.NEW_IVA_ORIGINAL, ") + pInterestadual
                              + L(", CF.NEW_ALIQUOTA_INTERNA, CF.NEW_FCP_ST, CF.NEW_ESPECIFICACAO_CALCULO) AJ "
                                  "where CF.FK_BASE_LEGAL_DESCRICAO = 1 and CF.UF = '") + QLatin1String(pUF) + L("'"))
            .toDouble();
    };
    Arvore a(TBaseDadosPadrao::BD());
    novoProduto(a);
    a.fiscal->LoadsDefault();
    a.fiscal->DtSet()->First();
    a.fiscal->Editar();
    a.fiscal->Campo(L("FK_ICMS"))->setAsInteger(1);
    for (int origem : {2, 0}) {
        a.fiscal->Campo(L("ORIGEM_MERCADORIA"))->setAsInteger(origem);
        a.fiscal->AbrirAliquotasBaseLegal(1);
        auto *d = a.fiscal->FCns_BaseLegalInterEstadualAliq()->DtSet();
        ASSERT_EQ(d->RecordCount(), 2);
        for (const char *uf : {"RJ", "SP"}) {
            ASSERT_TRUE(d->Locate(L("UF"), QLatin1String(uf)));
            const QString interestadual =
                origem == 2 ? L("4.00")
                            : L("(select ICMS_PERCENTUAL from ICMS_UF where FK_ICMS = 1 and UF = '") + QLatin1String(uf) + L("')");
            EXPECT_DOUBLE_EQ(d->FindField(L("IVA_AJUSTADO"))->AsFloat(), esperado(uf, interestadual)) << origem << uf;
        }
    }
    EXPECT_NE(esperado("RJ", L("4.00")), esperado("RJ", L("12.00")));
}

} // namespace
