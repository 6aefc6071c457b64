#include "data/DtSetTemp.h"
#include "common/Exceptions.h"
#include "platform/db/Field.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A change-logging dataset with two loaded rows (ID 1 and 2).
struct Linhas {
    Linhas()
    {
        ds.FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
        ds.FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 20);
        ds.FieldDefs().Add(QStringLiteral("VALOR"), nx::db::ftBCD, 2);
        ds.FieldDefs().Add(QStringLiteral("DATA"), nx::db::ftDate);
        ds.CreateDataSet();
        ds.setStatus(DtSetSt_Loading);
        for (int id : {1, 2})
            adicionar(id, id * 10);
        ds.setStatus(DtSetSt_Browsing);
    }

    void adicionar(int id, int valor)
    {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->setAsInteger(id);
        ds.FieldByName(QStringLiteral("VALOR"))->setAsInteger(valor);
        ds.Post();
    }
    void irPara(int id) { ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), id)); }
    void editarNome(const QString &nome)
    {
        ds.Edit();
        ds.FieldByName(QStringLiteral("NOME"))->setAsString(nome);
    }
    // RegSt of every row, deleted ones included, in ID order.
    QList<int> estados()
    {
        const TDtSetStatus antes = ds.Status();
        ds.setStatus(DtSetSt_Loading);
        ds.setIndexFieldNames(QStringLiteral("ID"));
        QList<int> r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(TDtSetTemp::CampoRegSt)->AsInteger();
        ds.setIndexFieldNames({});
        ds.setStatus(antes);
        return r;
    }

    TDtSetTemp ds;
};

class DtSetTempTest : public ::testing::Test, public Linhas {};

} // namespace

TEST_F(DtSetTempTest, RowStatesFollowTheEditsWhileBrowsingAndHandling)
{
    struct Caso {
        const char *nome;
        TDtSetStatus status;
        std::function<void(Linhas &)> passos;
        QList<int> esperado; // RegSt of the rows by ID
        int visiveis;
    };
    const QList<Caso> casos = {
        {"loaded rows are unchanged", DtSetSt_Browsing, [](Linhas &) {}, {0, 0}, 2},
        {"edit and post marks changed", DtSetSt_Browsing,
         [](Linhas &t) { t.irPara(1); t.editarNome(QStringLiteral("x")); t.ds.Post(); }, {2, 0}, 2},
        {"edit and cancel keeps unchanged", DtSetSt_Browsing,
         [](Linhas &t) { t.irPara(1); t.editarNome(QStringLiteral("x")); t.ds.Cancel(); }, {0, 0}, 2},
        {"new row stays new after an edit", DtSetSt_Browsing,
         [](Linhas &t) {
             t.adicionar(3, 0);
             t.irPara(3);
             t.editarNome(QStringLiteral("y"));
             t.ds.Post();
         },
         {0, 0, 1}, 3},
        {"delete marks and hides", DtSetSt_Browsing, [](Linhas &t) { t.irPara(2); t.ds.Delete(); }, {0, 3}, 1},
        {"deleting a new row marks it too", DtSetSt_Browsing,
         [](Linhas &t) { t.adicionar(3, 0); t.irPara(3); t.ds.Delete(); }, {0, 0, 3}, 2},
        {"delete during an edit drops the edit", DtSetSt_Browsing,
         [](Linhas &t) { t.irPara(1); t.editarNome(QStringLiteral("x")); t.ds.Delete(); }, {3, 0}, 1},
        {"handling logs the same way", DtSetSt_Handling,
         [](Linhas &t) {
             t.irPara(1);
             t.editarNome(QStringLiteral("x"));
             t.ds.Post();
             t.irPara(2);
             t.ds.Delete();
         },
         {2, 3}, 1},
        {"loading logs nothing and removes on delete", DtSetSt_Loading,
         [](Linhas &t) {
             t.irPara(1);
             t.editarNome(QStringLiteral("x"));
             t.ds.Post();
             t.irPara(2);
             t.ds.Delete();
         },
         {0}, 1},
        {"sending removes a deleted row", DtSetSt_Sending,
         [](Linhas &t) {
             t.ds.setStatus(DtSetSt_Browsing);
             t.irPara(1);
             t.editarNome(QStringLiteral("x"));
             t.ds.Post();
             t.ds.setStatus(DtSetSt_Sending);
             t.ds.Delete();
         },
         {0}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Linhas t;
        t.ds.setStatus(c.status);
        c.passos(t);
        t.ds.setStatus(c.status);
        EXPECT_EQ(t.ds.RecordCount(), c.visiveis);
        EXPECT_EQ(t.estados(), c.esperado);
    }
}

TEST_F(DtSetTempTest, NewRowsAreNewExceptWhileLoading)
{
    adicionar(3, 0);
    ds.setStatus(DtSetSt_Loading);
    adicionar(4, 0);
    EXPECT_EQ(estados(), (QList<int>{0, 0, 1, 0}));
}

TEST_F(DtSetTempTest, StatusSwitchesTheRowFilter)
{
    irPara(1);
    editarNome(QStringLiteral("x"));
    ds.Post();
    irPara(2);
    ds.Delete();
    struct Caso {
        TDtSetStatus status;
        QString filtro;
        bool filtrado;
        int linhas;
    };
    const Caso casos[] = {
        {DtSetSt_Loading, QString(), false, 2},
        {DtSetSt_Sending, QStringLiteral("(RegSt <> 0)"), true, 2},
        {DtSetSt_Browsing, QStringLiteral("(RegSt <> 3)"), true, 1},
        {DtSetSt_Handling, QStringLiteral("(RegSt <> 3)"), true, 1},
        {DtSetSt_Sending, QStringLiteral("(RegSt <> 0)"), true, 2},
        {DtSetSt_Handling, QStringLiteral("(RegSt <> 3)"), true, 1},
    };
    for (const Caso &c : casos) {
        ds.setStatus(c.status);
        EXPECT_EQ(ds.Status(), c.status);
        EXPECT_EQ(ds.Filter(), c.filtro) << c.status;
        EXPECT_EQ(ds.Filtered(), c.filtrado) << c.status;
        EXPECT_EQ(ds.RecordCount(), c.linhas) << c.status;
    }
}

TEST_F(DtSetTempTest, SwitchingBetweenBrowsingAndHandlingKeepsTheCursor)
{
    adicionar(3, 0);
    irPara(2);
    ds.setStatus(DtSetSt_Handling);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
    ds.setStatus(DtSetSt_Browsing);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
}

TEST_F(DtSetTempTest, RunningTotalsTakeOldValuesOutAndPutNewOnesIn)
{
    // A master's total of VALOR kept through the hooks.
    qint64 total = 30;
    QStringList chamadas;
    ds.OnCalcReg = [&](TOperadorMatematico op) {
        const qint64 v = ds.FieldByName(QStringLiteral("VALOR"))->AsInteger();
        total += op == Soma ? v : -v;
        chamadas << (op == Soma ? QStringLiteral("+%1").arg(v) : QStringLiteral("-%1").arg(v));
    };
    irPara(1);
    ds.Edit();
    ds.FieldByName(QStringLiteral("VALOR"))->setAsInteger(15);
    ds.Post();
    EXPECT_EQ(total, 35);

    ds.Edit();
    ds.FieldByName(QStringLiteral("VALOR"))->setAsInteger(99);
    ds.Cancel();
    EXPECT_EQ(total, 35);

    adicionar(3, 5);
    EXPECT_EQ(total, 40);

    irPara(2);
    ds.Delete();
    EXPECT_EQ(total, 20);
    EXPECT_EQ(chamadas, (QStringList{"-10", "+15", "-15", "+15", "+5", "-20"}));

    chamadas.clear();
    ds.setStatus(DtSetSt_Handling);
    irPara(1);
    ds.Edit();
    ds.FieldByName(QStringLiteral("VALOR"))->setAsInteger(1);
    ds.Post();
    ds.Delete();
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(DtSetTempTest, PostedRowsAreReportedWithTheirIdentifier)
{
    QList<QPair<QString, TPostEventTipo>> eventos;
    ds.OnPostReg = [&](nx::db::DataSet *, const QString &uuid, TPostEventTipo tipo) { eventos.append({uuid, tipo}); };
    adicionar(3, 0);
    const QString uuid = ds.FieldByName(TDtSetTemp::CampoRegStUUID)->AsString();
    EXPECT_EQ(uuid.size(), 36);
    EXPECT_FALSE(uuid.contains(u'{'));
    irPara(1);
    ds.Delete(); // the row moves out of view before the event runs
    ASSERT_EQ(eventos.size(), 2);
    EXPECT_EQ(eventos[0], qMakePair(uuid, TPostEvent_Atualizacao));
    EXPECT_EQ(eventos[1].second, TPostEvent_Delete);
    EXPECT_TRUE(eventos[1].first.isEmpty()); // loaded without an identifier
}

TEST_F(DtSetTempTest, AfterPostListenersRunInEveryStatusAndTheirErrorsAreIgnored)
{
    int chamadas = 0;
    ds.AddAfterPost([&](TAbsMemDataSet *) { throw TExceptionErroInterno(QStringLiteral("falha")); });
    ds.AddAfterPost([&](TAbsMemDataSet *) { ++chamadas; });
    ds.AddAfterPost(nullptr);
    adicionar(3, 0);
    ds.setStatus(DtSetSt_Loading);
    adicionar(4, 0);
    EXPECT_EQ(chamadas, 2);
}

TEST_F(DtSetTempTest, IndexListenersHearLastAddedFirstAndLoseOneThatRaises)
{
    QStringList ordem;
    ds.AddEventIndex([&](TAbsMemDataSet *) { ordem << QStringLiteral("a"); });
    ds.AddEventIndex([&](TAbsMemDataSet *) {
        ordem << QStringLiteral("b");
        throw TExceptionErroInterno(QStringLiteral("x"));
    });
    ds.AddEventIndex([&](TAbsMemDataSet *) { ordem << QStringLiteral("c"); });
    ds.IndexAdd(QStringLiteral("IDX"), QStringLiteral("ID"), true);
    EXPECT_EQ(ds.IndexName(), QStringLiteral("IDX"));
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
    ds.ClearIndex();
    EXPECT_EQ(ordem, (QStringList{"c", "b", "a", "c", "a"}));
    EXPECT_EQ(ds.IndexFind(QStringLiteral("IDX")), nullptr);
}

TEST_F(DtSetTempTest, OpeningHidesTheLogAndFormatsDecimalsAndDates)
{
    EXPECT_FALSE(ds.FieldByName(TDtSetTemp::CampoRegSt)->Visible());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->EditFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("DATA"))->EditMask(), QStringLiteral("99/99/9999;1; "));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("ID"))->DisplayFormat().isEmpty());
}

TEST_F(DtSetTempTest, PrecisionOnlyForFloatingPointAndBCDFields)
{
    ds.SetPrecision(QStringLiteral("VALOR"), 18); // BCD while open: ignored
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->Precision(), 0);
    try {
        ds.SetPrecision(QStringLiteral("NOME"), 5);
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O campo \"NOME\" nao suporta configuracao de precisao."));
    }
}

TEST_F(DtSetTempTest, SnapshotRestoresTheLogWithDeletedRows)
{
    irPara(1);
    editarNome(QStringLiteral("x"));
    ds.Post();
    irPara(2);
    ds.Delete();
    const QByteArray foto = ds.SaveToBytes();
    // What a failed send leaves behind: states cleared, deleted rows gone.
    ds.setStatus(DtSetSt_Loading);
    ds.EmptyDataSet();
    adicionar(1, 10);
    ds.setStatus(DtSetSt_Browsing);

    ds.LoadFromBytes(foto);
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(estados(), (QList<int>{2, 3}));
}

TEST_F(DtSetTempTest, EmptyAndLoadEventsAndAfterScrollListeners)
{
    int vazios = 0, cargas = 0, rolagens = 0;
    ds.OnEmptyDataSet = [&](nx::db::DataSet *) { ++vazios; };
    ds.OnLoadDataSet = [&](nx::db::DataSet *) { ++cargas; };
    ds.AddAfterScrollListener([&](nx::db::DataSet *) { ++rolagens; });
    ds.First();
    ds.Next();
    ds.ExecuteAfterScroll();
    ds.LoadOfDB({1});
    ds.EmptyDataSet();
    EXPECT_EQ(rolagens, 3);
    EXPECT_EQ(cargas, 1);
    EXPECT_EQ(vazios, 1);
    EXPECT_EQ(ds.RecordCount(), 0);
}
