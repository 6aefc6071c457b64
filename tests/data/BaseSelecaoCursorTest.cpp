#include "support/DatabaseFixtures.h"

#include "data/AbsTransaction.h"
#include "data/BaseSelecaoCursor.h"
#include "platform/db/Field.h"

using namespace nx::test;

namespace {

using Mudanca = std::pair<int, int>;

// Customers to tick, up to a highest id.
class TSel_Cliente : public TBaseSelecao {
public:
    TSel_Cliente(QObject *AOwner, TAbsDataBase *pBase) : TBaseSelecao(AOwner, pBase)
    {
        DtSet()->FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
        DtSet()->FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 40);
        OnCountChange = [this](QObject *pSender, int pAntes, int pDepois) {
            EXPECT_EQ(pSender, this);
            Mudancas.emplace_back(pAntes, pDepois);
        };
    }
    int IdMaximo = 0;
    int Limpezas = 0;
    std::vector<Mudanca> Mudancas;

    QString RetornaSQL() override
    {
        return QStringLiteral("select ID, NOME from CLIENTE") + RetornaFiltro() + QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override
    {
        return IdMaximo > 0 ? QStringLiteral(" where ID <= %1").arg(IdMaximo) : QString();
    }
    void LimpaFiltro() override
    {
        IdMaximo = 0;
        ++Limpezas;
    }

    void Carregar(int pIdMaximo)
    {
        IdMaximo = pIdMaximo;
        LoadFromDB();
        Mudancas.clear();
    }
    void Marcar(std::initializer_list<int> pIds)
    {
        for (int id : pIds) {
            ASSERT_TRUE(DtSet()->Locate(QStringLiteral("ID"), id)) << id;
            MarcaDesmarca();
        }
    }
    QList<int> Visiveis()
    {
        QList<int> ids;
        for (DtSet()->First(); !DtSet()->Eof(); DtSet()->Next())
            ids << DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
        return ids;
    }
};

class BaseSelecaoCursorTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({
            QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(40))"),
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= 8) do begin "
                           "insert into CLIENTE values (:i, 'Cliente ' || :i); i = i + 1; end end"),
        });
        FSel = makeUnique<TSel_Cliente>(FDb.get());
    }
    void TearDown() override
    {
        FSel.reset();
        DataTest::TearDown();
    }

    std::unique_ptr<TSel_Cliente> FSel;
};

} // namespace

TEST_F(BaseSelecaoCursorTest, TheRowsOfTheSearchComeWithAnUntickedColumn)
{
    TSel_Cliente &s = *FSel;
    EXPECT_EQ(s.DataSource()->DataSet(), s.DtSet());
    EXPECT_EQ(s.DtSet()->Fields(s.DtSet()->FieldCount() - 1)->FieldName(), QStringLiteral("Selecionado"));
    EXPECT_TRUE(s.LimparAntesDeCarregar());
    EXPECT_FALSE(s.RegistroSelecionado());
    s.MarcaDesmarca(); // nothing to tick
    EXPECT_EQ(s.SelecionadoCount(), 0);

    s.IdMaximo = 5;
    s.LoadFromDB();
    EXPECT_EQ(s.Visiveis(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.IdMaximo, 0); // Fechar before the load cleared the filter
    EXPECT_EQ(s.Mudancas, (std::vector<Mudanca>{{0, 0}, {0, 0}}));
    EXPECT_FALSE(s.Transaction()->InTransaction());
    EXPECT_NE(s.Campo(QStringLiteral("nome")), nullptr);
    EXPECT_EQ(s.Campo(QStringLiteral("Selecionado")), s.DtSet()->FieldByName(QStringLiteral("Selecionado")));
    EXPECT_EQ(s.Campo(QStringLiteral("CPF")), nullptr);
}

TEST_F(BaseSelecaoCursorTest, TickingAndUntickingReportEveryChangeOfTheCount)
{
    TSel_Cliente &s = *FSel;
    s.Carregar(5);
    s.Marcar({1, 2, 3, 2});
    EXPECT_EQ(s.Mudancas, (std::vector<Mudanca>{{0, 1}, {1, 2}, {2, 3}, {3, 2}}));
    EXPECT_EQ(s.SelecionadoCount(), 2);
    EXPECT_FALSE(s.RegistroSelecionado()); // on row 2
    s.DtSet()->First();
    EXPECT_TRUE(s.RegistroSelecionado());

    // Typing in the grid's column counts the same way.
    ASSERT_TRUE(s.DtSet()->Locate(QStringLiteral("ID"), 5));
    s.DtSet()->Edit();
    s.Campo(QStringLiteral("Selecionado"))->setAsBoolean(true);
    s.DtSet()->Post();
    EXPECT_EQ(s.SelecionadoCount(), 3);
}

TEST_F(BaseSelecaoCursorTest, DeletingATickedRowLowersTheCount)
{
    TSel_Cliente &s = *FSel;
    s.Carregar(5);
    s.Marcar({1, 2});
    ASSERT_TRUE(s.DtSet()->Locate(QStringLiteral("ID"), 2));
    s.DtSet()->Delete();
    EXPECT_EQ(s.SelecionadoCount(), 1);
    ASSERT_TRUE(s.DtSet()->Locate(QStringLiteral("ID"), 4));
    s.DtSet()->Delete();
    EXPECT_EQ(s.SelecionadoCount(), 1);
    EXPECT_EQ(s.Visiveis(), (QList<int>{1, 3, 5}));
    EXPECT_EQ(s.Mudancas, (std::vector<Mudanca>{{0, 1}, {1, 2}, {2, 1}}));
}

TEST_F(BaseSelecaoCursorTest, TickingAllChangesOnlyTheRowsThatDiffer)
{
    TSel_Cliente &s = *FSel;
    s.Carregar(5);
    s.Marcar({2, 4});
    s.Mudancas.clear();
    s.MarcaDesmarcaTodos(true);
    EXPECT_EQ(s.Mudancas, (std::vector<Mudanca>{{2, 3}, {3, 4}, {4, 5}}));
    EXPECT_EQ(s.SelecionadoCount(), 5);
    EXPECT_FALSE(s.DtSet()->ControlsDisabled());

    s.Mudancas.clear();
    s.MarcaDesmarcaTodos(false);
    EXPECT_EQ(s.Mudancas.size(), 5u);
    EXPECT_EQ(s.SelecionadoCount(), 0);
    s.Filtrar(BsSelFltr_Selecionados);
    EXPECT_TRUE(s.Visiveis().isEmpty());
}

TEST_F(BaseSelecaoCursorTest, TheViewShowsTickedOrUntickedRowsAndNeverDeletedOnes)
{
    TSel_Cliente &s = *FSel;
    s.Carregar(6);
    s.Marcar({1, 3, 6});
    ASSERT_TRUE(s.DtSet()->Locate(QStringLiteral("ID"), 5));
    s.DtSet()->Delete();
    ASSERT_TRUE(s.DtSet()->Locate(QStringLiteral("ID"), 6));
    s.DtSet()->Delete();

    const std::pair<TBaseSelecaoFiltrar, QList<int>> casos[] = {
        {BsSelFltr_Selecionados, {1, 3}},
        {BsSelFltr_NaoSelecionados, {2, 4}},
        {BsSelFltr_NaoFiltrar, {1, 2, 3, 4}},
    };
    for (const auto &[filtro, ids] : casos) {
        s.Filtrar(filtro);
        EXPECT_EQ(s.Visiveis(), ids) << filtro;
    }
    EXPECT_EQ(s.SelecionadoCount(), 2);
}

TEST_F(BaseSelecaoCursorTest, TickingAllWorksOnTheRowsInView)
{
    TSel_Cliente &s = *FSel;
    s.Carregar(6);
    s.Marcar({1, 2, 3, 5});
    // Unticking takes each row out of a view of ticked rows as it goes.
    s.Filtrar(BsSelFltr_Selecionados);
    s.MarcaDesmarcaTodos(false);
    EXPECT_EQ(s.SelecionadoCount(), 0);
    EXPECT_TRUE(s.Visiveis().isEmpty());

    s.Filtrar(BsSelFltr_NaoFiltrar);
    s.Marcar({4});
    s.Filtrar(BsSelFltr_NaoSelecionados);
    s.MarcaDesmarcaTodos(true);
    EXPECT_EQ(s.SelecionadoCount(), 6);
    s.Filtrar(BsSelFltr_NaoFiltrar);
    s.DtSet()->First();
    EXPECT_TRUE(s.RegistroSelecionado());
}

TEST_F(BaseSelecaoCursorTest, ClosingEmptiesTheListAndLoadingAgainReplacesOrAddsRows)
{
    TSel_Cliente &s = *FSel;
    s.Carregar(3);
    s.Marcar({1, 2});
    const int limpezas = s.Limpezas;
    s.Mudancas.clear();
    s.Fechar();
    EXPECT_EQ(s.Mudancas, (std::vector<Mudanca>{{0, 0}}));
    EXPECT_EQ(s.SelecionadoCount(), 0);
    EXPECT_TRUE(s.DtSet()->IsEmpty());
    EXPECT_EQ(s.Limpezas, limpezas + 1);
    s.MarcaDesmarca();
    EXPECT_EQ(s.SelecionadoCount(), 0);

    s.Carregar(3);
    s.Marcar({3});
    s.IdMaximo = 4;
    s.LoadFromDB(); // empties first
    EXPECT_EQ(s.Visiveis(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.SelecionadoCount(), 0);

    s.Marcar({4});
    s.Mudancas.clear();
    s.setLimparAntesDeCarregar(false);
    s.IdMaximo = 1;
    s.LoadFromDB(); // adds to what is there, ticks and all
    EXPECT_EQ(s.Visiveis(), (QList<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(s.SelecionadoCount(), 1);
    EXPECT_EQ(s.Mudancas, (std::vector<Mudanca>{{1, 1}}));

    s.Abrir(); // the base only closes
    EXPECT_TRUE(s.DtSet()->IsEmpty());
    EXPECT_EQ(s.SelecionadoCount(), 0);
}
