// The links beside a DB label whose field a lookup of the business object
// fills.

#include "support/DatabaseFixtures.h"

#include "data/BaseSistema.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Form.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PF_Interface.h"

namespace {

// A party with the trade name of its company, looked up from CADASTRO.
class TCadastroComEmpresa : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("CADASTRO");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().SQL_Select = QStringLiteral("select C.*, E.FANTASIA as EMPRESA_FANTASIA from CADASTRO C "
                                          "left join CADASTRO E on E.ID = C.FK_EMPRESA where C.ID = ?");
        AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("FANTASIA"),
                       QStringLiteral("FK_EMPRESA"), QStringLiteral("EMPRESA_FANTASIA"), nx::db::ftString, 100,
                       QStringLiteral("CHK_EMPRESA = 'S'"), false, TpLk_Empresa);
        TBaseSistema::CreateBefore();
    }
};

class LinkLookupTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        FSistema = TPF_Interface::SistemaAtual();
        FCopyright = TPF_Interface::CopyrightAtual();
        TPF_Interface::DefinirVersao(TPF_Interface::Produtos().ComLinks.value(0),
                                     TPF_Interface::Produtos().CopyrightGenerico);
        Executar(QStringLiteral("DELETE FROM CADASTRO WHERE ID IN (7, 8)"));
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, FANTASIA, CHK_EMPRESA) VALUES (7, 'Matriz', 'S')"));
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, FANTASIA, FK_EMPRESA) VALUES (8, 'Cliente', 7)"));
        FObjeto = makeUnique<TCadastroComEmpresa>(Banco());
        FObjeto->LoadFromDB({8});
        FRotulo = new nx::widgets::DBLabel(&FForm);
        FRotulo->setObjectName(QStringLiteral("Lbl_Empresa"));
        FRotulo->setGeometry(10, 10, 120, 20);
        FOutro = new nx::widgets::DBLabel(&FForm);
        FOutro->setObjectName(QStringLiteral("Lbl_Fantasia"));
        FOutro->setGeometry(10, 40, 120, 20);
        TPF_Interface::SetupInterface(&FForm);
    }

    void TearDown() override
    {
        TPF_Interface::DefinirVersao(FSistema, FCopyright);
        DefaultConnectionTest::TearDown();
    }

    nx::widgets::Form FForm;
    std::unique_ptr<TCadastroComEmpresa> FObjeto;
    nx::widgets::DBLabel *FRotulo = nullptr;
    nx::widgets::DBLabel *FOutro = nullptr;
    int FSistema = 0;
    QString FCopyright;
};

} // namespace

TEST_F(LinkLookupTest, ALookedUpFieldGetsTheLinkToItsRegistration)
{
    ASSERT_EQ(FObjeto->Campo("EMPRESA_FANTASIA")->AsString(), "Matriz");
    int analises = 0;
    QList<int> clientes;
    TPF_Interface::SetField(FObjeto->DataSource(), {"EMPRESA_FANTASIA"}, FRotulo, true,
                            [&](int pCliente) { ++analises, clientes << pCliente; });
    EXPECT_EQ(FRotulo->text(), "Matriz");
    auto *link = FForm.findChild<T_LinkDynamicLabel *>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->FieldKey, "FK_EMPRESA");
    EXPECT_EQ(link->LookupName, "EMPRESA_FANTASIA");
    EXPECT_EQ(link->TableLookup, "CADASTRO");
    EXPECT_EQ(link->LookupType, TpLk_Empresa);
    EXPECT_EQ(link->DataSet, FObjeto->DtSet());
    EXPECT_EQ(link->LLabel(), FRotulo);
    EXPECT_EQ(nx::widgets::Tag(link), -703);
    EXPECT_EQ(link->geometry(), QRect(10 + 120 - 20 + 1, 11, 20, 18));
    auto *analise = FForm.findChild<T_LinkAnalyticsLabelDB *>();
    ASSERT_TRUE(analise);
    EXPECT_EQ(analise->geometry(), QRect(10 + 120 - 40 + 2, 11, 18, 18));
    ASSERT_TRUE(analise->OnClick);
    analise->OnClick(analise);
    EXPECT_EQ(analises, 1);
    EXPECT_EQ(clientes, QList<int>{FObjeto->Campo("FK_EMPRESA")->AsInteger()}) << "the customer of the lookup's key";

    // Binding again adds nothing.
    TPF_Interface::SetField(FObjeto->DataSource(), {"EMPRESA_FANTASIA"}, FRotulo, true,
                            [&](int) { ++analises; });
    EXPECT_EQ(FForm.findChildren<T_LinkDynamicLabel *>().size(), 1);
    EXPECT_EQ(FForm.findChildren<T_LinkAnalyticsLabelDB *>().size(), 1);
}

TEST_F(LinkLookupTest, OtherFieldsAndOtherEditionsGetNoLookupLink)
{
    int rastreios = 0;
    // A stored field: no lookup fills it, so the tracking link is the one.
    TPF_Interface::SetField(FObjeto->DataSource(), {"FANTASIA"}, FOutro, true, {}, [&] { ++rastreios; });
    EXPECT_FALSE(FForm.findChild<T_LinkDynamicLabel *>());
    auto *rastreio = FForm.findChild<T_LinkRastreioLabelDB *>();
    ASSERT_TRUE(rastreio);
    rastreio->OnClick(rastreio);
    EXPECT_EQ(rastreios, 1);

    // Not asked for, or outside the generic edition: no lookup link.
    TPF_Interface::SetField(FObjeto->DataSource(), {"EMPRESA_FANTASIA"}, FRotulo, false);
    EXPECT_FALSE(FForm.findChild<T_LinkDynamicLabel *>());
    TPF_Interface::DefinirVersao(TPF_Interface::SistemaAtual(), QStringLiteral("OutraEdicao"));
    TPF_Interface::SetField(FObjeto->DataSource(), {"EMPRESA_FANTASIA"}, FRotulo, true);
    EXPECT_FALSE(FForm.findChild<T_LinkDynamicLabel *>());
}
