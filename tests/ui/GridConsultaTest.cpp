#include "support/DatabaseFixtures.h"

#include "data/AbsQuery.h"
#include "data/BasePesquisaPaginada.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Form.h"
#include "ui/PFInterfaceQueryDataSet.h"
#include "ui/PF_Interface.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A screen with a grid over a query of CADASTRO, opened in a transaction
// that is committed before the user clicks.
class GridConsultaTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("DELETE FROM CADASTRO WHERE ID BETWEEN 101 AND 105"));
        const QString sql = QStringLiteral("INSERT INTO CADASTRO (ID, FANTASIA, RAZAO_SOCIAL) VALUES (?, ?, ?)");
        Executar(sql, {101, QStringLiteral("Caju"), QStringLiteral("Excluída")});
        Executar(sql, {102, QStringLiteral("Bacuri"), QStringLiteral("b")});
        Executar(sql, {103, QStringLiteral("Amora"), QStringLiteral("c")});
        Executar(sql, {104, QStringLiteral("Caqui"), QStringLiteral("d")});
        Executar(sql, {105, QStringLiteral("Damasco"), QStringLiteral("e")});
        FTransacao = Banco()->GetNewAbsTransaction();
        FTransacao->setParent(nullptr);
        FQuery = FTransacao->GetNewAbsQuery().release(); // owned by the transaction
        FDados = new TPFInterfaceQueryDataSet(FQuery, &FForm);
        FFonte = new nx::db::DataSource(FDados, &FForm);
        FGrade = new nx::widgets::DBGrid(&FForm);
        for (const char *titulo : {"Código", "Fantasia", "Razão Social"})
            FGrade->AddColumn(QString::fromUtf8(titulo), 120);
        auto *layout = new QVBoxLayout(&FForm);
        layout->addWidget(FGrade);
        FForm.resize(500, 300);
    }

    void TearDown() override
    {
        FForm.close();
        FTransacao.reset();
        DefaultConnectionTest::TearDown();
    }

    void Abrir(const QString &pSQL, int pMinimo)
    {
        FTransacao->StartTransaction();
        FQuery->SQL().setText(pSQL);
        FQuery->ParamByName(QStringLiteral("MINIMO")).AsInteger = pMinimo;
        FQuery->Open();
        FTransacao->Commit();
        TPF_Interface::SetField(FFonte, {"ID", "FANTASIA", "RAZAO_SOCIAL"}, FGrade);
    }

    void ClicarTitulo(int pColuna)
    {
        QHeaderView *titulos = FGrade->horizontalHeader();
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(pColuna) + 5, titulos->height() / 2));
    }

    QStringList Coluna(const QString &pCampo)
    {
        QStringList valores;
        for (FDados->First(); !FDados->Eof(); FDados->Next())
            valores << FDados->FieldByName(pCampo)->AsString();
        FDados->First();
        return valores;
    }

    QList<bool> TitulosNegrito()
    {
        QList<bool> negrito;
        for (int i = 0; i < FGrade->ColumnCount(); ++i)
            negrito << FGrade->Columns(i).Title.Font.bold();
        return negrito;
    }

    nx::widgets::Form FForm;
    std::unique_ptr<TAbsTransaction> FTransacao;
    TAbsQuery *FQuery = nullptr;
    TPFInterfaceQueryDataSet *FDados = nullptr;
    nx::db::DataSource *FFonte = nullptr;
    nx::widgets::DBGrid *FGrade = nullptr;
};

const QString kConsulta = QStringLiteral("select ID, FANTASIA, RAZAO_SOCIAL from CADASTRO "
                                         "where RAZAO_SOCIAL <> 'Excluída' and ID >= :minimo order by ID");

} // namespace

TEST_F(GridConsultaTest, ClickingATitleSortsThroughTheQuery)
{
    Abrir(kConsulta, 101);
    ASSERT_EQ(Coluna("FANTASIA"), QStringList({"Bacuri", "Amora", "Caqui", "Damasco"}));
    bool textoChamado = false;
    FDados->FieldByName("FANTASIA")->OnGetText = [&](nx::db::Field *f, QString &t, bool) {
        textoChamado = true;
        t = f->AsString().toUpper();
    };
    FDados->FieldByName("ID")->setDisplayFormat("000000");
    FForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FForm));

    ClicarTitulo(1);
    EXPECT_EQ(Coluna("FANTASIA"), QStringList({"Amora", "Bacuri", "Caqui", "Damasco"}))
        << "the literal and the parameter still filter the rows";
    EXPECT_TRUE(FQuery->SQL().Text().endsWith(" order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/")) << FQuery->SQL().Text().toStdString();
    EXPECT_TRUE(FQuery->SQL().Text().contains("'Excluída'"));
    EXPECT_EQ(TitulosNegrito(), QList<bool>({false, true, false}));
    EXPECT_FALSE(FTransacao->InTransaction()) << "the reopening took and gave back its own level";
    ASSERT_TRUE(FDados->FieldByName("FANTASIA")->OnGetText);
    EXPECT_EQ(FDados->FieldByName("FANTASIA")->DisplayText(), "AMORA");
    EXPECT_TRUE(textoChamado);
    EXPECT_EQ(FDados->FieldByName("ID")->DisplayText(), "000103");

    ClicarTitulo(1);
    EXPECT_EQ(Coluna("FANTASIA"), QStringList({"Damasco", "Caqui", "Bacuri", "Amora"})) << "second click: descending";
    EXPECT_TRUE(FQuery->SQL().Text().endsWith(" order by 2 DESC /*_2_DESC_*/ /*INDEX_2_*/"));

    ClicarTitulo(0);
    EXPECT_EQ(Coluna("ID"), QStringList({"102", "103", "104", "105"}));
    EXPECT_EQ(TitulosNegrito(), QList<bool>({true, false, false}));
}

TEST_F(GridConsultaTest, AStatementTheDatabaseRefusesLeavesThePreviousOneOpen)
{
    // ROWS must close the statement: an ORDER BY after it is a syntax error.
    const QString sql = QStringLiteral("select ID, FANTASIA, RAZAO_SOCIAL from CADASTRO where ID >= :minimo rows 10");
    Abrir(sql, 102);
    ASSERT_EQ(FDados->RecordCount(), 4);
    TPF_Interface::GridTitleClick(FGrade->Columns(1));
    EXPECT_EQ(FQuery->SQL().Text(), sql);
    EXPECT_EQ(FDados->RecordCount(), 4) << "reopened with its parameter";
    EXPECT_EQ(TitulosNegrito(), QList<bool>({false, false, false}));
    EXPECT_FALSE(FTransacao->InTransaction());
}

TEST_F(GridConsultaTest, SortingAnEmptyQueryDoesNothing)
{
    Abrir(kConsulta, 1000);
    ASSERT_TRUE(FDados->IsEmpty());
    TPF_Interface::GridTitleClick(FGrade->Columns(1));
    EXPECT_EQ(FQuery->SQL().Text(), kConsulta);
}

namespace {

// The paged search of the same rows, as search screens have it.
class TCns_Cadastro : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString SQL = QStringLiteral("select ID, FANTASIA from CADASTRO where ID between 101 and 105 "
                                 "and RAZAO_SOCIAL <> 'Excluída' order by ID");
    QString RetornaSQL() override { return SQL; }
    QString RetornaFiltro() override { return {}; }
    void LimpaFiltro() override {}
};

} // namespace

TEST_F(GridConsultaTest, APagedSearchSortsThroughItsOwnStatement)
{
    auto pesquisa = makeUnique<TCns_Cadastro>(Banco());
    int aberturas = 0;
    pesquisa->OnAfterFirstOpen = [&](QObject *) { ++aberturas; };
    pesquisa->Abrir();
    auto *fonte = pesquisa->DataSource();
    TPF_Interface::SetField(fonte, {"ID", "FANTASIA", "ID"}, FGrade);
    nx::db::DataSet *ds = pesquisa->DtSet();
    ds->FieldByName("FANTASIA")->OnGetText = [](nx::db::Field *f, QString &t, bool) { t = f->AsString().toUpper(); };
    auto fantasias = [ds] {
        QStringList v;
        for (ds->First(); !ds->Eof(); ds->Next())
            v << ds->FieldByName("FANTASIA")->AsString();
        return v;
    };
    ASSERT_EQ(fantasias(), QStringList({"Bacuri", "Amora", "Caqui", "Damasco"}));

    TPF_Interface::GridTitleClick(FGrade->Columns(1));
    EXPECT_EQ(fantasias(), QStringList({"Amora", "Bacuri", "Caqui", "Damasco"}));
    EXPECT_TRUE(pesquisa->SQLPaginacaoBase().endsWith(" order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"));
    EXPECT_EQ(TitulosNegrito(), QList<bool>({false, true, false}));
    EXPECT_EQ(aberturas, 2) << "the search's own after-open handler still runs";
    ASSERT_TRUE(ds->FieldByName("FANTASIA")->OnGetText) << "text handlers survive the reopening";
    ds->First();
    EXPECT_EQ(ds->FieldByName("FANTASIA")->DisplayText(), "AMORA");

    TPF_Interface::GridTitleClick(FGrade->Columns(1));
    EXPECT_EQ(fantasias(), QStringList({"Damasco", "Caqui", "Bacuri", "Amora"}));

    // A statement the database refuses: the search opens its own again.
    pesquisa->SQL = QStringLiteral("select ID, FANTASIA from CADASTRO where ID between 101 and 105 rows 10");
    pesquisa->Abrir();
    TPF_Interface::GridTitleClick(FGrade->Columns(1));
    EXPECT_EQ(pesquisa->SQLPaginacaoBase(), pesquisa->SQL);
    EXPECT_EQ(ds->RecordCount(), 5);
}
