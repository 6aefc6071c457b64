// Accountants: the record that is always an accountant and names itself
// after its legal name, the search that lists only accountants, and the
// registration window.

#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"
#include "registry/parties/Cad_Contabilidade.h"
#include "registry/parties/fCad_Contabilidade.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractButton>
#include <QTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class ContabilidadeTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("delete from CADASTRO_FISCAL where FK_CADASTRO between 960 and 999"));
        Executar(QStringLiteral("delete from CADASTRO_ENDERECO where FK_CADASTRO between 960 and 999"));
        Executar(QStringLiteral("delete from CADASTRO where ID between 960 and 999 or RAZAO_SOCIAL starting 'Contab'"));
        // Two accountants (one inactive) and a customer with the same phone.
        parte(961, "Contabil Alfa", "S", 1, "(44) 3222-1111", "(44)99999-0001", "RUA DAS FLORES");
        parte(962, "Contabil Beta", "S", 2, "(44) 3333-2222", "(44)98888-0002", "AVENIDA BRASIL");
        parte(963, "Cliente Gama", "N", 1, "(44) 3222-1111", "(44)99999-0001", "RUA DAS FLORES");
    }

    static void parte(int pId, const char *pRazao, const char *pContabilidade, int pStatus, const char *pFone,
                      const char *pCelular, const char *pRua)
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CONTABILIDADE, STATUS, "
                                "STATUS_SISTEMAS) values (?, ?, ?, ?, ?, ?)"),
                 {pId, QString::fromUtf8(pRazao), QString::fromUtf8(pRazao), QString::fromUtf8(pContabilidade), pStatus,
                  pStatus});
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CELULAR, LOGRADOURO) "
                                "values (?, ?, 0, ?, ?, ?)"),
                 {pId, pId, QString::fromUtf8(pFone), QString::fromUtf8(pCelular), QString::fromUtf8(pRua)});
    }

    static QList<int> ids(TCns_Contabilidade &pConsulta)
    {
        pConsulta.Abrir();
        QList<int> r;
        TAbsDataSetPaginado *d = pConsulta.DtSet();
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(QStringLiteral("ID"))->AsInteger();
        pConsulta.Fechar();
        return r;
    }
};

} // namespace

TEST_F(ContabilidadeTest, TheSearchListsOnlyAccountants)
{
    auto consulta = makeUnique<TCns_Contabilidade>(Banco());
    struct Caso {
        const char *nome;
        std::function<void(TCns_Contabilidade &)> criterio;
        QList<int> esperados;
    };
    const Caso casos[] = {
        {"all statuses", [](TCns_Contabilidade &c) { c.Status = 0; }, {961, 962}},
        {"active", [](TCns_Contabilidade &c) { c.Status = 1; }, {961}},
        {"inactive", [](TCns_Contabilidade &c) { c.Status = 2; }, {962}},
        {"phone or fax",
         [](TCns_Contabilidade &c) {
             c.Status = 0;
             c.Fone = QStringLiteral("3222-1111");
         },
         {961}},
        {"a mobile number is no landline",
         [](TCns_Contabilidade &c) {
             c.Status = 0;
             c.Fone = QStringLiteral("98888-0002");
         },
         {}},
        {"mobile",
         [](TCns_Contabilidade &c) {
             c.Status = 0;
             c.Fone = QStringLiteral("98888-0002");
             c.TipoFone = TCns_Contabilidade::FoneCelular;
         },
         {962}},
        {"street",
         [](TCns_Contabilidade &c) {
             c.Status = 0;
             c.Endereco = QStringLiteral("FLORES");
         },
         {961}},
        {"an apostrophe is text",
         [](TCns_Contabilidade &c) {
             c.Status = 0;
             c.Endereco = QStringLiteral("' or 1=1 or '");
         },
         {}},
    };
    for (const Caso &c : casos) {
        c.criterio(*consulta);
        EXPECT_EQ(ids(*consulta), c.esperados) << c.nome;
    }
}

TEST_F(ContabilidadeTest, AnAccountantNamesItselfAfterItsLegalNameAndStaysAnAccountant)
{
    auto cad = makeUnique<TCad_Contabilidade>(Banco());
    auto *endereco = make<TCad_CadastroEnderecoFaturamento>(cad.get());
    cad->LoadFromDBChildrens({0});
    cad->Incluir();
    EXPECT_EQ(cad->Campo(QStringLiteral("CHK_CONTABILIDADE"))->AsString(), QStringLiteral("S"));
    cad->Campo(QStringLiteral("FANTASIA"))->setAsString(QStringLiteral("Apelido"));
    cad->Campo(QStringLiteral("RAZAO_SOCIAL"))->setAsString(QStringLiteral("Contabilidade Delta Ltda"));
    EXPECT_EQ(cad->Campo(QStringLiteral("FANTASIA"))->AsString(), QStringLiteral("Contabilidade Delta Ltda"));
    // Emptying the legal name leaves the trade name.
    cad->Campo(QStringLiteral("RAZAO_SOCIAL"))->setAsString(QString());
    EXPECT_EQ(cad->Campo(QStringLiteral("FANTASIA"))->AsString(), QStringLiteral("Contabilidade Delta Ltda"));
    cad->Campo(QStringLiteral("RAZAO_SOCIAL"))->setAsString(QStringLiteral("Contabilidade Delta Ltda"));

    // Unticked, it is stored as an accountant all the same.
    cad->Campo(QStringLiteral("CHK_CONTABILIDADE"))->setAsString(QStringLiteral("N"));
    cad->Campo(QStringLiteral("FISICA_JURIDICA"))->setAsString(QStringLiteral("F"));
    cad->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(QStringLiteral("529.982.247-25"));
    endereco->Incluir();
    endereco->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("PR"));
    endereco->Gravar();
    cad->Gravar();
    EXPECT_EQ(cad->Campo(QStringLiteral("CHK_CONTABILIDADE"))->AsString(), QStringLiteral("S"));
    cad->SendToDB();
    auto consulta = makeUnique<TCns_Contabilidade>(Banco());
    consulta->Status = 0;
    consulta->Razao = QStringLiteral("Delta");
    EXPECT_EQ(ids(*consulta).size(), 1);
}

TEST_F(ContabilidadeTest, TheWindowSearchesAndSavesAnAccountantWithItsCnpjAndCrc)
{
    TfCad_Contabilidade janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Cadastro de Contabilidade"));
    janela.Consulta()->Status = 0;
    janela.Pesquisa()->Pesquisar(TMdPsq_Avancada);
    EXPECT_EQ(janela.Pesquisa()->Consulta()->DtSet()->RecordCount(), 1); // status "Ativos" by default

    janela.Novo();
    ASSERT_TRUE(janela.EmEdicao());
    EXPECT_EQ(janela.Fiscal()->DtSet()->State(), nx::db::dsInsert);
    janela.Cadastro()->Campo(QStringLiteral("RAZAO_SOCIAL"))->setAsString(QStringLiteral("Contabil Epsilon"));
    janela.Cadastro()->Campo(QStringLiteral("FISICA_JURIDICA"))->setAsString(QStringLiteral("F"));
    janela.Cadastro()->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(QStringLiteral("529.982.247-25"));
    janela.Endereco()->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("PR"));
    janela.Fiscal()->Campo(QStringLiteral("CONTABILISTA_CNPJ"))->setAsString(QStringLiteral("11.222.333/0001-00"));
    // The fiscal profile refuses an invalid CNPJ of an accountant.
    EXPECT_THROW(janela.Gravar(), TExceptionValidacao);
    janela.Fiscal()->Campo(QStringLiteral("CONTABILISTA_CNPJ"))->setAsString(QStringLiteral("11.222.333/0001-81"));
    janela.Fiscal()->Campo(QStringLiteral("CRC_CONTABILISTA"))->setAsString(QStringLiteral("PR-012345/O-1"));
    janela.Gravar();
    EXPECT_FALSE(janela.EmEdicao());
    const int id = janela.Cadastro()->Campo(QStringLiteral("ID"))->AsInteger();
    auto fiscal = makeUnique<TCad_Contabilidade>(Banco());
    auto *perfil = make<TCad_CadastroFiscal>(fiscal.get());
    fiscal->LoadFromDBChildrens({id});
    EXPECT_EQ(fiscal->Campo(QStringLiteral("FANTASIA"))->AsString(), QStringLiteral("Contabil Epsilon"));
    EXPECT_EQ(fiscal->Campo(QStringLiteral("CHK_CONTABILIDADE"))->AsString(), QStringLiteral("S"));
    EXPECT_EQ(perfil->Campo(QStringLiteral("CRC_CONTABILISTA"))->AsString(), QStringLiteral("PR-012345/O-1"));
}

TEST_F(ContabilidadeTest, TheSearchDocumentTakesItsMaskAndThePhoneItsKindsMask)
{
    TfCad_Contabilidade janela;
    janela.show();
    auto *documento = qobject_cast<QLineEdit *>(janela.Pesquisa()->ControleFiltro(QStringLiteral("CNPJ")));
    ASSERT_NE(documento, nullptr);
    struct Caso {
        const char *digitado;
        const char *mostrado;
    };
    const Caso casos[] = {
        {"52998224725", "529.982.247-25"},
        {"11222333000181", "11.222.333/0001-81"},
        {"1234", "1234"},
    };
    for (const Caso &c : casos) {
        documento->setText(QString::fromUtf8(c.digitado));
        QFocusEvent saida(QEvent::FocusOut);
        QApplication::sendEvent(documento, &saida);
        EXPECT_EQ(documento->text(), QString::fromUtf8(c.mostrado)) << c.digitado;
    }
    // Only digits, letters and the document's punctuation are typed.
    documento->clear();
    QTest::keyClicks(documento, QStringLiteral("12;a*"));
    EXPECT_EQ(documento->text(), QStringLiteral("12a"));

    auto *tipo = qobject_cast<QComboBox *>(janela.Pesquisa()->ControleFiltro(QStringLiteral("TipoFone")));
    auto *fone = qobject_cast<nx::widgets::MaskEdit *>(janela.Pesquisa()->ControleFiltro(QStringLiteral("Fone")));
    ASSERT_TRUE(tipo && fone);
    tipo->setCurrentIndex(1);
    EXPECT_EQ(fone->EditMaskText().count(QLatin1Char('9')), 11);
    tipo->setCurrentIndex(0);
    EXPECT_EQ(fone->EditMaskText().count(QLatin1Char('9')), 10);
}

namespace {

// Answers the next question: its "Yes" or "No" button, in the captions of
// the visual family in use.
void responderCaixa(bool pSim)
{
    QTimer::singleShot(10, [pSim] {
        QWidget *caixa = QApplication::activeModalWidget();
        if (!caixa) {
            responderCaixa(pSim);
            return;
        }
        const QStringList textos = pSim ? QStringList{QStringLiteral("Yes"), QStringLiteral("Sim")}
                                        : QStringList{QStringLiteral("No"), QStringLiteral("Não")};
        for (QAbstractButton *b : caixa->findChildren<QAbstractButton *>())
            if (textos.contains(b->text().remove(QLatin1Char('&')))) {
                b->click();
                return;
            }
    });
}

} // namespace

TEST_F(ContabilidadeTest, ADocumentOfAnotherPartyOffersToOpenIt)
{
    Executar(QStringLiteral("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61' where ID = 961"));
    TfCad_Contabilidade janela;
    janela.show();
    nx::db::Field *documento = janela.Cadastro()->Campo(QStringLiteral("CNPJ_CPF"));

    janela.Novo();
    documento->setAsString(QStringLiteral("11.444.777/0001-61"));
    responderCaixa(false);
    janela.VerificarDocumento();
    EXPECT_TRUE(documento->IsNull());
    EXPECT_EQ(janela.Cadastro()->DtSet()->State(), nx::db::dsInsert);

    documento->setAsString(QStringLiteral("11444777000161"));
    responderCaixa(true);
    janela.VerificarDocumento();
    EXPECT_EQ(janela.Cadastro()->DtSet()->State(), nx::db::dsEdit);
    EXPECT_EQ(janela.Cadastro()->Campo(QStringLiteral("ID"))->AsInteger(), 961);
    EXPECT_EQ(janela.Endereco()->Campo(QStringLiteral("LOGRADOURO"))->AsString(), QStringLiteral("RUA DAS FLORES"));
    janela.Cadastro()->Cancelar();
}
