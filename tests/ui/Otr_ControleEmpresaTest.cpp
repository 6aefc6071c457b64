#include "support/DatabaseFixtures.h"

#include "config/SysCfgGlobals.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "ui/Otr_ControleEmpresa.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The workstation's default company and the multi-company switch, put back
// after the test.
class EmpresaConfigurada {
public:
    EmpresaConfigurada(int pEmpresaId, bool pMultiEmpresa)
        : FEmpresaId(GSysCfg()->Geral()->CfgDefault()->EmpresaId), FMulti(GSysCfg()->Geral()->MultiEmpresa)
    {
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = pEmpresaId;
        GSysCfg()->Geral()->MultiEmpresa = pMultiEmpresa;
    }
    ~EmpresaConfigurada()
    {
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = FEmpresaId;
        GSysCfg()->Geral()->MultiEmpresa = FMulti;
    }

private:
    int FEmpresaId;
    bool FMulti;
};

class ControleEmpresaTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Banco()->CacheInvalidate(QStringLiteral("CADASTRO"));
        const QString sql = QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA) "
                                           "VALUES (?, ?, ?, ?)");
        Executar(QStringLiteral("DELETE FROM CADASTRO WHERE ID IN (3, 4)"));
        Executar(sql, {3, QStringLiteral("Comércio Centro Ltda"), QStringLiteral("Loja Centro"), QStringLiteral("S")});
        Executar(sql, {4, QStringLiteral("Cliente Qualquer"), QStringLiteral("Não é empresa"), QStringLiteral("N")});
        auto *layout = new QVBoxLayout(&FTela);
        for (QWidget *w : {static_cast<QWidget *>(FEdit), static_cast<QWidget *>(FLabel), static_cast<QWidget *>(FProximo)})
            layout->addWidget(w);
    }

    bool mostrar()
    {
        FTela.show();
        FTela.activateWindow();
        QApplication::setActiveWindow(&FTela);
        return QTest::qWaitForWindowActive(&FTela);
    }

    QWidget FTela;
    nx::widgets::Edit *FEdit = new nx::widgets::Edit(&FTela);
    nx::widgets::Label *FLabel = new nx::widgets::Label(&FTela);
    nx::widgets::Edit *FProximo = new nx::widgets::Edit(&FTela);
    TOtr_ControleEmpresa *FControle = new TOtr_ControleEmpresa(FEdit, FProximo, FLabel);
};

} // namespace

TEST_F(ControleEmpresaTest, AFixedCompanyIsShownDisabledAndSkipped)
{
    EmpresaConfigurada cfg(3, false);
    EXPECT_EQ(FControle->parent(), FEdit) << "owned by the company edit";
    EXPECT_EQ(FControle->GetEmpresa(), 3);
    EXPECT_EQ(FEdit->text(), "3");
    EXPECT_EQ(FLabel->text(), "Loja Centro");
    EXPECT_FALSE(FControle->GetEnabled());
    EXPECT_FALSE(FEdit->isEnabled());

    ASSERT_TRUE(mostrar());
    FControle->SetFocus();
    EXPECT_TRUE(FProximo->hasFocus());

    FEdit->setText("9");
    FControle->SetClear();
    EXPECT_EQ(FEdit->text(), "9") << "a fixed company is left as it is";
}

TEST_F(ControleEmpresaTest, SeveralCompaniesKeepTheEditOpenAndClearBackToTheDefault)
{
    EmpresaConfigurada cfg(3, true);
    EXPECT_TRUE(FControle->GetEnabled());
    EXPECT_TRUE(FEdit->isEnabled());
    FEdit->setText("5");
    FLabel->setText("Outra");
    FControle->SetClear();
    EXPECT_EQ(FEdit->text(), "3");
    EXPECT_EQ(FLabel->text(), "Loja Centro");

    ASSERT_TRUE(mostrar());
    FControle->SetFocus();
    EXPECT_TRUE(FEdit->hasFocus());
}

TEST_F(ControleEmpresaTest, WithoutADefaultCompany)
{
    {
        EmpresaConfigurada cfg(0, true);
        FLabel->setText("Anterior");
        EXPECT_EQ(FControle->GetEmpresa(), 0);
        EXPECT_EQ(FEdit->text(), "0");
        EXPECT_EQ(FLabel->text(), "Anterior") << "no company 0: the label keeps its text";
        FControle->SetClear();
        EXPECT_TRUE(FEdit->text().isEmpty());
        EXPECT_TRUE(FLabel->text().isEmpty());
    }
    {
        EmpresaConfigurada cfg(0, false);
        EXPECT_TRUE(FControle->GetEnabled()) << "nothing fixed: the user picks the company";
        FEdit->setText("7");
        FControle->SetClear();
        EXPECT_EQ(FEdit->text(), "7");
    }
}

TEST_F(ControleEmpresaTest, APartyThatIsNoCompanyGivesNoName)
{
    EmpresaConfigurada cfg(4, false);
    FLabel->setText("Anterior");
    EXPECT_EQ(FControle->GetEmpresa(), 4);
    EXPECT_EQ(FLabel->text(), "Anterior");

    TOtr_ControleEmpresa semEdit(nullptr, nullptr, nullptr);
    EXPECT_EQ(semEdit.GetEmpresa(), 4);
    EXPECT_FALSE(semEdit.GetEnabled());
    EXPECT_NO_THROW(semEdit.SetClear());
}
