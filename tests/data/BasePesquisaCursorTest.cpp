#include "support/DatabaseFixtures.h"

#include "common/Constante.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BasePesquisaCursor.h"
#include "data/BasePesquisaPaginada.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

using namespace nx::test;

namespace {

// A customer search whose filter property is the lowest id.
class TCns_Cliente : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    int IdMinimo = 0;
    QString Preambulo;
    QString SQLFixo;
    QString Colunas = QStringLiteral("ID, NOME, SALDO, LIMITE, SALDO * 2 DOBRO, current_connection CONEXAO");
    int Padroes = 0;
    bool CarregandoAoMontar = false;

    QString RetornaSQL() override
    {
        CarregandoAoMontar = InLoading();
        if (!SQLFixo.isEmpty())
            return Preambulo + SQLFixo;
        return Preambulo + QStringLiteral("select ") + Colunas + QStringLiteral(" from CLIENTE") + RetornaFiltro()
            + QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override
    {
        return IdMinimo > 0 ? QStringLiteral(" where ID >= %1").arg(IdMinimo) : QString();
    }
    void LimpaFiltro() override { IdMinimo = 0; }
    void SetFiltroPadrao() override { ++Padroes; }
};

class TCns_ClientePaginada : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override { return QStringLiteral("select ID from CLIENTE order by ID"); }
    QString RetornaFiltro() override { return {}; }
    void LimpaFiltro() override {}
};

class BasePesquisaCursorTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        TConstanteInitialization::INICIALIZAR();
        executarDeFora({
            QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(40), SALDO "
                           "numeric(15,4), LIMITE numeric(15,3))"),
            QStringLiteral("create table VISITA (ID integer)"),
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= 250) do begin "
                           "insert into CLIENTE values (:i, 'Cliente ' || :i, :i / 4.0, :i * 10); i = i + 1; end end"),
        });
    }

    // Ends the cursor's attachment from outside, as a server restart would.
    void derrubar(int pConexao)
    {
        nx::fb::Transaction tr(*FFora);
        tr.start();
        nx::fb::Statement st(tr, QStringLiteral("delete from mon$attachments where mon$attachment_id = :ID"));
        st.setParam(QStringLiteral("ID"), pConexao);
        st.execute(tr);
        tr.commit();
    }
};

} // namespace

TEST_F(BasePesquisaCursorTest, ASearchOpensInItsTransactionAndConsumesItsFilter)
{
    auto c = makeUnique<TCns_Cliente>(FDb.get());
    EXPECT_TRUE(c->DonoDaTransacao());
    EXPECT_TRUE(c->Transaction()->ReadOnly());
    EXPECT_EQ(c->Padroes, 1);

    c->IdMinimo = 248;
    c->Abrir();
    EXPECT_TRUE(c->CarregandoAoMontar);
    EXPECT_FALSE(c->InLoading());
    EXPECT_EQ(c->IdMinimo, 0);
    ASSERT_TRUE(c->Query()->Active());
    EXPECT_EQ(c->Query()->FieldByName(QStringLiteral("ID")).AsInteger(), 248);
    EXPECT_EQ(c->QuantidadeRegistros(), 3);
    // The rows are read lazily: the level stays open until Fechar.
    EXPECT_EQ(c->Transaction()->NroTransactionAberta(), 1);

    c->Abrir(); // closes first, and the cleared filter brings every row
    EXPECT_EQ(c->QuantidadeRegistros(), 250);
    EXPECT_EQ(c->Transaction()->NroTransactionAberta(), 1);

    const int padroes = c->Padroes;
    c->IdMinimo = 5;
    c->Fechar(false);
    EXPECT_FALSE(c->Query()->Active());
    EXPECT_TRUE(c->Query()->SQL().Text().isEmpty());
    EXPECT_FALSE(c->Transaction()->InTransaction());
    EXPECT_EQ(c->IdMinimo, 5);
    EXPECT_EQ(c->Padroes, padroes + 1);
    c->Fechar(true);
    EXPECT_EQ(c->IdMinimo, 0);
    EXPECT_EQ(c->QuantidadeRegistros(), 0);
}

TEST_F(BasePesquisaCursorTest, ThePreambleRunsFirstInTheSameTransaction)
{
    auto c = makeUnique<TCns_Cliente>(FDb.get());
    c->SQLFixo = QStringLiteral("select ID from CLIENTE where ID >= cast(rdb$get_context('USER_TRANSACTION', "
                                "'MINIMO') as integer) order by ID");
    const QString preambulos[] = {
        QStringLiteral("/*<executar_antes>execute block as begin "
                       "rdb$set_context('USER_TRANSACTION', 'MINIMO', '247'); end</executar_antes>*/\r"),
        QStringLiteral("  \r/*<EXECUTAR_ANTES>execute block as begin "
                       "rdb$set_context('USER_TRANSACTION', 'MINIMO', '247'); end</EXECUTAR_ANTES>*/\r"),
    };
    for (const QString &preambulo : preambulos) {
        c->Preambulo = preambulo;
        c->Abrir();
        QList<int> ids;
        for (c->Query()->First(); !c->Query()->Eof(); c->Query()->Next())
            ids << c->Query()->Fields(0).AsInteger();
        EXPECT_EQ(ids, (QList<int>{247, 248, 249, 250})) << preambulo.toStdString();
        c->Fechar();
    }
}

TEST_F(BasePesquisaCursorTest, AFailedSearchRollsItsLevelBackAndStillConsumesTheFilter)
{
    auto c = makeUnique<TCns_Cliente>(FDb.get());
    const QString preambulos[] = {
        QString(),
        QStringLiteral("/*<executar_antes>execute procedure NAO_EXISTE</executar_antes>*/\r"),
    };
    for (const QString &preambulo : preambulos) {
        c->Preambulo = preambulo;
        c->Colunas = preambulo.isEmpty() ? QStringLiteral("NAO_EXISTE") : QStringLiteral("ID");
        c->IdMinimo = 3;
        EXPECT_THROW(c->Abrir(), nx::Exception) << preambulo.toStdString();
        EXPECT_FALSE(c->Transaction()->InTransaction());
        EXPECT_FALSE(c->InLoading());
        EXPECT_EQ(c->IdMinimo, 0);
    }
    c->Preambulo.clear();
    c->Colunas = QStringLiteral("ID");
    c->Abrir();
    EXPECT_EQ(c->QuantidadeRegistros(), 250);
}

TEST_F(BasePesquisaCursorTest, NumericColumnsTakeTheDecimalsOfTheirColumn)
{
    executarDeFora({QStringLiteral("create procedure SP_GET_PRODUTO_SALDO returns (SALDO numeric(15,4)) as begin "
                                   "SALDO = 1.5; suspend; end")});
    auto c = makeUnique<TCns_Cliente>(FDb.get());
    c->Colunas = QStringLiteral("ID, NOME, SALDO, LIMITE LIMITE_CREDITO, SALDO * 2 DOBRO, "
                                "(select SALDO from SP_GET_PRODUTO_SALDO) ESTOQUE, cast(ID as bigint) GRANDE");
    c->Abrir();
    const std::pair<const char *, QString> casos[] = {
        {"SALDO", QStringLiteral(",0.0000")},
        {"LIMITE_CREDITO", QStringLiteral(",0.000")}, // by its origin column, under another name
        {"DOBRO", MascaraValor},                       // computed: no origin
        {"ESTOQUE", MascaraValor},                     // the stock procedure keeps the general mask
        {"ID", QString()},
        {"GRANDE", QString()},
        {"NOME", QString()},
    };
    for (const auto &[campo, mascara] : casos)
        EXPECT_EQ(c->DisplayFormat(QLatin1String(campo)), mascara) << campo;
    c->Fechar();
    EXPECT_TRUE(c->DisplayFormat(QStringLiteral("SALDO")).isEmpty());
}

TEST_F(BasePesquisaCursorTest, CountingKeepsTheCurrentRow)
{
    auto c = makeUnique<TCns_Cliente>(FDb.get());
    c->Abrir();
    for (int i = 0; i < 3; ++i)
        c->Query()->Next();
    ASSERT_EQ(c->Query()->RecNo(), 4);
    EXPECT_EQ(c->QuantidadeRegistros(), 250);
    EXPECT_EQ(c->Query()->RecNo(), 4);
    EXPECT_EQ(c->Query()->FieldByName(QStringLiteral("ID")).AsInteger(), 4);
    c->Query()->Next();
    EXPECT_EQ(c->Query()->FieldByName(QStringLiteral("ID")).AsInteger(), 5);
}

TEST_F(BasePesquisaCursorTest, ACursorOfATransactionSharesItAndEndsOnlyItsOwnLevel)
{
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    tr->StartTransaction();
    FDb->ExecuteSQL(tr.get(), QStringLiteral("insert into VISITA values (1)"));
    auto *c = make<TCns_Cliente>(tr.get());
    EXPECT_FALSE(c->DonoDaTransacao());
    EXPECT_EQ(c->Transaction(), tr.get());
    EXPECT_FALSE(tr->ReadOnly());
    c->Colunas = QStringLiteral("(select count(*) from VISITA) VISITAS");
    c->Abrir();
    EXPECT_EQ(c->Query()->Fields(0).AsInteger(), 1); // sees the work of its transaction
    EXPECT_EQ(tr->NroTransactionAberta(), 2);
    c->Abrir();
    EXPECT_EQ(tr->NroTransactionAberta(), 2);
    c->Fechar();
    EXPECT_EQ(tr->NroTransactionAberta(), 1);
    c->Abrir();
    delete c; // the destructor ends the level the search opened
    EXPECT_EQ(tr->NroTransactionAberta(), 1);

    auto *p = make<TCns_ClientePaginada>(tr.get());
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    EXPECT_EQ(tr->NroTransactionAberta(), 2);
    p->Fechar();
    delete p;
    EXPECT_EQ(tr->NroTransactionAberta(), 1);

    // The owner still decides about its own work.
    tr->Rollback();
    EXPECT_EQ(deFora(QStringLiteral("select count(*) from VISITA")).toInt(), 0);
}

TEST_F(BasePesquisaCursorTest, ClosingAfterTheConnectionDroppedReportsItAndStartsAfresh)
{
    auto c = makeUnique<TCns_Cliente>(FDb.get());
    c->Abrir(); // the rows come one by one, so closing needs the server
    derrubar(c->Query()->FieldByName(QStringLiteral("CONEXAO")).AsInteger());
    c->IdMinimo = 200;
    const int padroes = c->Padroes;
    try {
        c->Fechar(true);
        ADD_FAILURE() << "the lost connection was not reported";
    } catch (const std::exception &e) {
        EXPECT_TRUE(TBasePesquisaCursor::ConexaoPerdida(e)) << e.what();
    }
    EXPECT_FALSE(c->Transaction()->InTransaction());
    // The filter is reset all the same.
    EXPECT_EQ(c->IdMinimo, 0);
    EXPECT_EQ(c->Padroes, padroes + 1);
    // The next search reconnects.
    c->Abrir();
    EXPECT_EQ(c->QuantidadeRegistros(), 250);
    c->Fechar();

    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    auto *alheio = make<TCns_Cliente>(tr.get());
    alheio->Abrir();
    derrubar(alheio->Query()->FieldByName(QStringLiteral("CONEXAO")).AsInteger());
    EXPECT_THROW(alheio->Fechar(), nx::Exception);
}
