// The tax-reform row, the benefit codes and the fiscal data frame of a
// product, on the product fixture's database; the frame runs headless.

#include "ProdutoTeste.h"

#include "registry/products/fOtr_ProdutoFiscalCompra.h"
#include "platform/widgets/DBControls.h"
#include <QApplication>
#include <QTimer>

#include "config/SysCfg.h"
#include "config/SysCfgFiscal.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "registry/products/Cad_CodigoBeneficio.h"
#include "registry/products/Cad_ProdutoRTC.h"
#include "registry/products/Frm_CadastroFiscal.h"

#include <QComboBox>
#include <QTest>
#include <QTabBar>

namespace {

using namespace produtoteste;

class ProdutoFiscalTest : public ProdutoTest {
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 1;
        base.Executar({
            L("delete from RTC_ALIQUOTA"),
            L("insert into RTC_ALIQUOTA (ID, DATA_INI, CBS_ALIQUOTA, IBS_UF_ALIQUOTA_PADRAO, IBS_MUN_ALIQUOTA_PADRAO, "
              "IBS_UF_ALIQUOTA_SP) values (50, current_date - 10, 0.9, 0.1, 0.02, 0.3)"),
            L("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, IBS_RED_N_ALIQUOTA, "
              "CBS_RED_N_ALIQUOTA, DATA_INI) values (51, '200', 'Alíquota reduzida', '200003', 'Redução de 60%', 60, 60, "
              "current_date - 10)"),
            L("insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (70, 'SP', 3550308, 'São Paulo')"),
            L("update CADASTRO_ENDERECO set FK_UF_MUNICIPIO_IBGE = 70 where ID = 1"),
            L("insert into RTC_IBS_MUNICIPAL (ID, CODIGO_MUNICIPIO, IBS_MUN_ALIQUOTA, DATA_INI) "
              "values (52, 3550308, 0.05, current_date - 10)"),
            L("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (2, 'Indústria', 0)"),
            L("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (3, 'Inativo', 1)"),
            L("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) values (2, 'Fábrica', 'S', 1, 0)"),
            L("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT, CHK_INDUSTRIAL) "
              "values (2, 2, 2, 2, 'S')"),
            L("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (2, 2, 0, 'SP')"),
        });
    }
    void TearDown() override
    {
        TSysCfgGlobals::FINALIZAR();
        ProdutoTest::TearDown();
    }
};

TEST_F(ProdutoFiscalTest, TaxReformRowShowsTheRatesOfTheCompanyStateAndItsClassification)
{
    const struct {
        const char *uf;
        double ibsUF;
    } casos[] = {{"SP", 0.3}, {"RJ", 0.1}, {"EX", 0.1}, {"", 0.1}};
    for (const auto &c : casos) {
        base.Executar({L("update CADASTRO_ENDERECO set UF = '") + QLatin1String(c.uf) + L("' where ID = 1")});
        Arvore a(TBaseDadosPadrao::BD());
        auto *rtc = make<TCad_ProdutoRTC>(a.produto.get());
        novoProduto(a);
        rtc->LoadDefault();
        EXPECT_EQ(rtc->Campo(L("CST"))->AsString(), L("000")) << c.uf;
        EXPECT_EQ(rtc->Campo(L("CCLASSTRIB"))->AsString(), L("000001"));
        EXPECT_DOUBLE_EQ(rtc->Campo(L("IBS_UF_ALIQUOTA"))->AsFloat(), c.ibsUF) << c.uf;
        EXPECT_DOUBLE_EQ(rtc->Campo(L("IBS_MUN_ALIQUOTA"))->AsFloat(), 0.05);
        EXPECT_DOUBLE_EQ(rtc->Campo(L("CBS_ALIQUOTA"))->AsFloat(), 0.9);
        rtc->Gravar();
        a.produto->SendToDB();

        // Loaded again, the same rates come from the load query.
        Arvore b(TBaseDadosPadrao::BD());
        auto *lido = make<TCad_ProdutoRTC>(b.produto.get());
        b.produto->LoadFromDBChildrens({a.f("ID")->AsInteger()});
        EXPECT_DOUBLE_EQ(lido->Campo(L("IBS_UF_ALIQUOTA"))->AsFloat(), c.ibsUF) << c.uf;
        EXPECT_EQ(lido->Campo(L("LKP_RTC_CST"))->AsString(), L("Tributação integral"));
    }

    Arvore a(TBaseDadosPadrao::BD());
    auto *rtc = make<TCad_ProdutoRTC>(a.produto.get());
    novoProduto(a);
    rtc->LoadDefault();
    rtc->Campo(L("CST"))->setAsString(L("200"));
    rtc->Campo(L("CCLASSTRIB"))->setAsString(L("200003"));
    EXPECT_DOUBLE_EQ(rtc->Campo(L("IBS_RED_N_ALIQUOTA"))->AsFloat(), 60.0);
    EXPECT_EQ(rtc->Campo(L("LKP_RTC_cClassTrib"))->AsString(), L("Redução de 60%"));
    rtc->Campo(L("CST"))->setAsString(L("000"));
    EXPECT_DOUBLE_EQ(rtc->Campo(L("IBS_RED_N_ALIQUOTA"))->AsFloat(), 0.0);
    EXPECT_EQ(recusa([&] { rtc->Gravar(); }), L("Combinação de CST e cClassTrib de IBS e CBS Inválida!"));
    rtc->Campo(L("CCLASSTRIB"))->Clear();
    EXPECT_EQ(recusa([&] { rtc->Gravar(); }), L("Informe o cClassTrib do IBS/CBS!"));
}

TEST_F(ProdutoFiscalTest, BenefitCodesNeedOnePrincipalPerKindAndNoRepeatedCode)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *codigos = make<TCad_CodigoBeneficio>(a.fiscal);
    novoProduto(a);
    a.fiscal->LoadsDefault();
    a.fiscal->DtSet()->First();
    a.produto->SendToDB();
    const int fiscalId = a.fiscal->Campo(L("ID"))->AsInteger();
    ASSERT_GT(fiscalId, 0);
    EXPECT_EQ(recusa([&] { codigos->Validar(fiscalId); }), QString());

    const auto incluir = [&](const char *pCodigo, const char *pTipo, const char *pPrincipal) {
        codigos->Incluir();
        codigos->Campo(L("CBENEF"))->setAsString(QLatin1String(pCodigo));
        codigos->Campo(L("TIPO"))->setText(QString::fromUtf8(pTipo));
        codigos->Campo(L("PRINCIPAL"))->setText(QString::fromUtf8(pPrincipal));
        codigos->Gravar();
    };
    incluir("SP800001", "Venda Interna", "Não");
    incluir("SP800002", "Venda Interna", "Não");
    codigos->DtSet()->First();
    const QString antes = codigos->Campo(L("CBENEF"))->AsString();
    EXPECT_EQ(recusa([&] { codigos->Validar(fiscalId); }),
              L("É necessário existir um codigo principal para o tipo Venda Interna no grupo fiscal Comércio"));
    EXPECT_EQ(codigos->Campo(L("CBENEF"))->AsString(), antes);

    codigos->Editar();
    codigos->Campo(L("PRINCIPAL"))->setText(L("Sim"));
    codigos->Gravar();
    incluir("SP900001", "Importação", "Sim");
    incluir("SP900001", "Importação", "Não");
    EXPECT_EQ(recusa([&] { codigos->Validar(fiscalId); }),
              L("Codigo SP900001 duplicado para o tipo Importação no grupo fiscal Comércio"));
    EXPECT_EQ(codigos->DtSet()->RecordCount(), 4);
    codigos->Excluir();
    EXPECT_EQ(recusa([&] { codigos->Validar(fiscalId); }), QString());
    EXPECT_EQ(codigos->Campo(L("UUID"))->AsString().size(), 38);

    // Saved with the product, as the tax engine reads them.
    a.produto->SendToDB();
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_CODIGO_BENEFICO where PRINCIPAL = 'S' and FK_PRODUTO = ")
                    + a.f("ID")->AsString() + L(" and FK_PRODUTO_FISCAL = ") + QString::number(fiscalId)),
              L("2"));
}

TEST_F(ProdutoFiscalTest, FrameShowsOneTabPerActiveGroupAndAppendsTheRowOfAGroupWhileEditing)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *rtc = make<TCad_ProdutoRTC>(a.produto.get());
    novoProduto(a);
    a.fiscal->LoadsDefault();
    // Only the group of the Simples Nacional company keeps its row.
    a.fiscal->DtSet()->Locate(L("FK_PRODUTO_FISCAL_GRUPO"), 2);
    a.fiscal->Excluir();
    rtc->LoadDefault();

    TFrm_CadastroFiscal frame;
    frame.SetFields(a.fiscal, rtc, nullptr);
    // Binding repaints the controls in one batch once the event loop runs.
    QTest::qWait(250);
    ASSERT_EQ(frame.TbCtrl_Fiscal->count(), 3);
    EXPECT_EQ(frame.TbCtrl_Fiscal->tabText(0), L("Reforma Tributária"));
    EXPECT_EQ(frame.TbCtrl_Fiscal->tabText(1), L("Comércio"));
    EXPECT_EQ(frame.TbCtrl_Fiscal->tabText(2), L("Indústria"));
    EXPECT_EQ(frame.FTabGrupoID, (QList<int>{TFrm_CadastroFiscal::TabReforma, 1, 2}));
    EXPECT_FALSE(frame.Pn_ReformaTributaria->isHidden());
    // Without the fiscal price lists the pauta fields are not shown.
    EXPECT_TRUE(frame.Controle(L("FK_BL_PT_DESC_INTERNO"))->isHidden());
    EXPECT_FALSE(frame.Controle(L("FK_BL_DESC_INTERNO"))->isHidden());

    // The default company's group is selected.
    frame.CarregarRegistroConformeTabCtrl();
    EXPECT_EQ(frame.TbCtrl_Fiscal->currentIndex(), 1);
    EXPECT_TRUE(frame.Pn_ReformaTributaria->isHidden());
    EXPECT_EQ(a.fiscal->Campo(L("FK_PRODUTO_FISCAL_GRUPO"))->AsInteger(), 1);

    // Browsing: the group without a row cannot be entered.
    EXPECT_FALSE(frame.SelecionarAba(2));
    EXPECT_EQ(frame.TbCtrl_Fiscal->currentIndex(), 1);

    // Editing: the row is appended with the defaults of the normal regime.
    a.produto->Editar();
    EXPECT_TRUE(frame.SelecionarAba(2));
    EXPECT_EQ(a.fiscal->Campo(L("FK_PRODUTO_FISCAL_GRUPO"))->AsInteger(), 2);
    EXPECT_EQ(a.fiscal->Campo(L("LKP_EMPRESA_ID"))->AsInteger(), 2);
    EXPECT_EQ(a.fiscal->Campo(L("FK_ICMS"))->AsInteger(), 1);

    // The IPI framework is chosen only for an exit code.
    frame.HabilitaForm(true);
    auto *cst = qobject_cast<QComboBox *>(frame.Controle(L("IPI_CST")));
    ASSERT_TRUE(cst);
    const struct {
        const char *codigo;
        bool habilitado;
    } casos[] = {{"00", false}, {"50", true}, {"49", false}, {"99", true}};
    for (const auto &c : casos) {
        a.fiscal->Campo(L("IPI_CST"))->setAsString(QLatin1String(c.codigo));
        EXPECT_EQ(frame.Controle(L("LKP_ENQUADRAMENTO_IPI"))->isEnabled(), c.habilitado)
            << c.codigo << ' ' << cst->currentText().toStdString();
    }
    frame.SelecionarAba(0);
    EXPECT_FALSE(frame.Pn_ReformaTributaria->isHidden());
    EXPECT_TRUE(frame.Pn_ProdutoFiscal->isHidden());
}

TEST_F(ProdutoFiscalTest, PurchaseValuesOpenFromTheFrameAndAreEditableOnlyWhileTheProductIs)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *rtc = make<TCad_ProdutoRTC>(a.produto.get());
    novoProduto(a);
    a.fiscal->LoadsDefault();
    rtc->LoadDefault();
    a.fiscal->DtSet()->First();
    a.fiscal->Editar();
    a.fiscal->Campo(L("CSOSN_PADRAO"))->setAsString(L("500"));
    a.fiscal->Gravar();

    TFrm_CadastroFiscal frame;
    frame.SetFields(a.fiscal, rtc, nullptr);
    ASSERT_TRUE(frame.Btn_Valoresdecompra);
    QString titulo;
    QTimer::singleShot(0, [&] {
        if (auto *janela = qobject_cast<TfOtr_ProdutoFiscalCompra *>(QApplication::activeModalWidget())) {
            titulo = janela->windowTitle();
            janela->Btn_Fechar->click();
        }
    });
    frame.Btn_Valoresdecompra->click();
    EXPECT_EQ(titulo, L("Valores de Compra / Monofásica para Combustível"));

    {
        // browsing: nothing can be changed, Delete leaves the CSOSN
        TfOtr_ProdutoFiscalCompra valores(nullptr, a.fiscal);
        auto *base = qobject_cast<nx::widgets::DBEdit *>(valores.Controle(L("BC_SUBS_TRIBUTARIA")));
        ASSERT_TRUE(base);
        EXPECT_TRUE(base->isReadOnly());
        EXPECT_FALSE(valores.Controle(L("CSOSN_PADRAO"))->isEnabled());
        QTest::keyClick(valores.Controle(L("CSOSN_PADRAO")), Qt::Key_Delete);
        EXPECT_EQ(a.fiscal->Campo(L("CSOSN_PADRAO"))->AsString(), L("500"));
    }
    a.produto->Editar();
    TfOtr_ProdutoFiscalCompra valores(nullptr, a.fiscal);
    valores.show();
    QTest::qWait(50);
    auto *base = qobject_cast<nx::widgets::DBEdit *>(valores.Controle(L("BC_SUBS_TRIBUTARIA")));
    EXPECT_FALSE(base->isReadOnly());
    auto *csosn = qobject_cast<QComboBox *>(valores.Controle(L("CSOSN_PADRAO")));
    ASSERT_TRUE(csosn);
    EXPECT_TRUE(csosn->isEnabled());
    EXPECT_TRUE(csosn->currentText().startsWith(L("500 - "))) << csosn->currentText().toStdString();
    QTest::keyClick(csosn, Qt::Key_Delete);
    EXPECT_TRUE(a.fiscal->Campo(L("CSOSN_PADRAO"))->IsNull());
}

} // namespace
