#include "support/DatabaseFixtures.h"

#include "common/Constante.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BasePesquisaPaginada.h"
#include "data/BasePesquisaPaginadaToast.h"
#include "platform/db/Field.h"

#include <QWidget>

using namespace nx::test;

namespace {

// A customer search with one filter property, consumed by each search.
class TCns_Cliente : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString FiltroNome;
    QString SQL = QStringLiteral("select ID, NOME, SALDO, SALDO * 2 DOBRO from CLIENTE order by ID");
    int Limpezas = 0;

    QString RetornaSQL() override { return SQL; }
    QString RetornaFiltro() override { return FiltroNome; }
    void LimpaFiltro() override
    {
        FiltroNome.clear();
        ++Limpezas;
    }
};

class BasePesquisaPaginadaTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        TConstanteInitialization::INICIALIZAR();
        executarDeFora({
            QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(40), SALDO "
                           "numeric(15,4))"),
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= 250) do begin "
                           "insert into CLIENTE values (:i, 'Cliente ' || :i, :i / 4.0); i = i + 1; end end"),
        });
    }

    static QList<int> ids(nx::db::DataSet *d)
    {
        QList<int> r;
        const int atual = d->RecNo();
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(QStringLiteral("ID"))->AsInteger();
        d->setRecNo(atual);
        return r;
    }
};

} // namespace

TEST_F(BasePesquisaPaginadaTest, PagingRewritesTheSelect)
{
    TCns_Cliente c(nullptr, FDb.get());
    struct Caso {
        const char *sql;
        int offset;
        const char *esperado;
    } casos[] = {
        {"select ID, NOME from CLIENTE order by NOME", 0, "select FIRST 100 SKIP 0  ID, NOME from CLIENTE order by NOME"},
        {"select ID, NOME from CLIENTE order by NOME", 100, "select FIRST 100 SKIP 100  ID, NOME from CLIENTE order by NOME"},
        {"SELECT FIRST 10 * FROM T", 0, "SELECT FIRST 100 SKIP 0  * FROM T"},
        {"SELECT first (5 + 5) skip 3, A FROM T", 200, "SELECT FIRST 100 SKIP 200 , A FROM T"},
        {"/*<executar_antes>select 1 from X</executar_antes>*/\rselect A from T", 0,
         "/*<executar_antes>select 1 from X</executar_antes>*/\rselect FIRST 100 SKIP 0  A from T"},
        {"execute procedure P", 0, "execute procedure P"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(c.AplicaPaginacao(QString::fromUtf8(k.sql), 100, k.offset), QString::fromUtf8(k.esperado)) << k.sql;
}

TEST_F(BasePesquisaPaginadaTest, TheCountKeepsInnerOrdersAndDropsTheOuterOne)
{
    TCns_Cliente c(nullptr, FDb.get());
    const std::pair<const char *, const char *> casos[] = {
        {"select a.ID from A a where a.X in (select b.ID from B b order by b.ID) order by a.ID;",
         "SELECT COUNT(*) from A a where a.X in (select b.ID from B b order by b.ID)"},
        {"select A, 'order by' from T -- order by A\rwhere B = ')' order\r by A",
         "SELECT COUNT(*) from T -- order by A\rwhere B = ')'"},
        {"select (select max(X) from U) M, Y from T /* order by */ order by 1",
         "SELECT COUNT(*) from T /* order by */"},
        {"update T set A = 1", "update T set A = 1"},
    };
    for (const auto &[sql, esperado] : casos)
        EXPECT_EQ(c.RetornaSQLContagem(QString::fromUtf8(sql)), QString::fromUtf8(esperado)) << sql;
}

TEST_F(BasePesquisaPaginadaTest, PagesLoadAsTheGridScrollsAndEqualTheUnpagedRows)
{
    QWidget form;
    auto *c = make<TCns_Cliente>(&form, FDb.get());
    ASSERT_TRUE(c->PaginacaoAtiva());
    QStringList avisos;
    TBasePesquisaPaginadaToast::SetApresentador(
        [&](QObject *f, bool visivel) { avisos << QString::number(f == &form) + (visivel ? "+" : "-"); });
    int primeiras = 0;
    c->OnAfterFirstOpen = [&](QObject *) { ++primeiras; };

    c->FiltroNome = QStringLiteral("x");
    c->Abrir();
    EXPECT_TRUE(c->FiltroNome.isEmpty());
    EXPECT_EQ(primeiras, 1);
    EXPECT_EQ(c->DtSet()->RecordCount(), 100);
    EXPECT_EQ(c->PaginacaoOffset(), 100);
    EXPECT_FALSE(c->PaginacaoUltimaPagina());
    EXPECT_FALSE(avisos.contains(QStringLiteral("1+"))); // no notice for the first page
    avisos.clear();
    EXPECT_EQ(c->QuantidadeRegistros(), 250);
    EXPECT_EQ(c->Campo(QStringLiteral("SALDO"))->DisplayFormat(), QStringLiteral(",0.0000"));
    EXPECT_EQ(c->Campo(QStringLiteral("DOBRO"))->DisplayFormat(), MascaraValor);
    EXPECT_TRUE(c->Campo(QStringLiteral("ID"))->DisplayFormat().isEmpty());

    // A margin of 10: row 89 does not load, row 90 does.
    c->DtSet()->setRecNo(89);
    EXPECT_EQ(c->DtSet()->RecordCount(), 100);
    c->DtSet()->setRecNo(90);
    EXPECT_EQ(c->DtSet()->RecordCount(), 200);
    EXPECT_EQ(c->DtSet()->RecNo(), 90);
    EXPECT_EQ(avisos, (QStringList{"1+", "1-"}));
    c->DtSet()->Last();
    EXPECT_EQ(c->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(c->PaginacaoUltimaPagina());
    EXPECT_FALSE(c->Transaction()->InTransaction() && c->PaginacaoCarregando());

    auto semForm = makeUnique<TCns_Cliente>(FDb.get());
    EXPECT_FALSE(semForm->PaginacaoAtiva());
    semForm->Abrir();
    EXPECT_TRUE(semForm->PaginacaoUltimaPagina());
    EXPECT_EQ(ids(semForm->DtSet()), ids(c->DtSet()));
    EXPECT_EQ(ids(c->DtSet()).size(), 250);

    c->Fechar();
    EXPECT_FALSE(c->DtSet()->Active());
    EXPECT_TRUE(c->SQLPaginacaoBase().isEmpty());
    EXPECT_FALSE(c->Transaction()->InTransaction());
    TBasePesquisaPaginadaToast::SetApresentador({});
}

TEST_F(BasePesquisaPaginadaTest, APageOfExactlyTheSizeIsNotTheLast)
{
    QWidget form;
    auto *c = make<TCns_Cliente>(&form, FDb.get());
    c->SQL = QStringLiteral("select ID from CLIENTE where ID <= 100 order by ID");
    c->Abrir();
    EXPECT_FALSE(c->PaginacaoUltimaPagina());
    c->CarregaProximaPagina();
    EXPECT_TRUE(c->PaginacaoUltimaPagina());
    EXPECT_EQ(c->DtSet()->RecordCount(), 100);
    EXPECT_EQ(c->PaginacaoOffset(), 100);
}

TEST_F(BasePesquisaPaginadaTest, ADynamicFilterReadsPagesUntilHalfAPageArrived)
{
    QWidget form;
    auto *c = make<TCns_Cliente>(&form, FDb.get());
    c->OnFiltroDinamico = [](TAbsQuery *q) { return q->FieldByName(QStringLiteral("ID")).AsInteger() % 10 == 0; };
    c->Abrir();
    // Ten rows per page of 100 pass: six pages give 60 rows, more than 50.
    EXPECT_EQ(c->PaginacaoOffset(), 250);
    EXPECT_EQ(c->DtSet()->RecordCount(), 25);
    EXPECT_TRUE(c->PaginacaoUltimaPagina());
    c->setPaginacaoTamanho(20);
    c->Abrir();
    // Two rows of each page of 20 pass: six pages bring 12, more than 10.
    EXPECT_EQ(c->PaginacaoOffset(), 120);
    EXPECT_EQ(c->DtSet()->RecordCount(), 12);
}

TEST_F(BasePesquisaPaginadaTest, ThePreambleRunsFirstInTheSameTransaction)
{
    auto c = makeUnique<TCns_Cliente>(FDb.get());
    c->SQL = QStringLiteral("/*<executar_antes>execute procedure SP_SET_CONTEXT_INTEGER('USER_TRANSACTION', "
                            "'LIMITE', 3)</executar_antes>*/\r"
                            "select ID from CLIENTE where ID <= cast(rdb$get_context('USER_TRANSACTION', "
                            "'LIMITE') as integer) order by ID");
    c->Abrir();
    EXPECT_EQ(ids(c->DtSet()), (QList<int>{1, 2, 3}));
    EXPECT_EQ(c->QuantidadeRegistros(), 3);
}

TEST_F(BasePesquisaPaginadaTest, TheToastIsPlacedAtTheBottomCentre)
{
    EXPECT_EQ(TBasePesquisaPaginadaToast::Posicao(QRect(0, 0, 800, 600)), QRect(310, 508, 180, 44));
    EXPECT_EQ(TBasePesquisaPaginadaToast::Posicao(QRect(0, 0, 100, 60)), QRect(0, 0, 180, 44));
}
