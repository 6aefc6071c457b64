// An order with items and lots: the three levels of a document tree.

#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "data/BaseSistemaTerceiroNivel.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

using namespace nx::test;

namespace {

class TPedido : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("PEDIDO");
        Def().Generator = QStringLiteral("GEN_PEDIDO");
        Def().GeneratorField = QStringLiteral("ID");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().SQL_Select = QStringLiteral("select * from PEDIDO where ID = ?");
        TBaseSistema::CreateBefore();
    }
};

class TPedidoItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("PEDIDO_ITEM");
        Def().Generator = QStringLiteral("GEN_PEDIDO_ITEM");
        Def().GeneratorField = QStringLiteral("ID");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().FieldKeyMaster = QStringLiteral("ID");
        Def().FieldKeyDetail = QStringLiteral("FK_PEDIDO");
        Def().SQL_Select = QStringLiteral("select * from PEDIDO_ITEM where FK_PEDIDO = ? order by ID");
        AdicionaLookup(QStringLiteral("PRODUTO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("FK_PRODUTO"), QStringLiteral("PRODUTO_DESCRICAO"), nx::db::ftString, 40);
        TBaseSistema::CreateBefore();
    }
};

class TPedidoItemLote : public TBaseSistemaTerceiroNivel {
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("PEDIDO_ITEM_LOTE");
        Def().Generator = QStringLiteral("GEN_PEDIDO_ITEM_LOTE");
        Def().GeneratorField = QStringLiteral("ID");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().FieldKeyMaster = QStringLiteral("ID");
        Def().FieldKeyDetail = QStringLiteral("FK_PEDIDO_ITEM");
        Def().SQL_Select = QStringLiteral("select L.* from PEDIDO_ITEM_LOTE L join PEDIDO_ITEM I on I.ID = "
                                          "L.FK_PEDIDO_ITEM where I.FK_PEDIDO = ? order by L.ID");
        TBaseSistemaTerceiroNivel::CreateBefore();
    }
};

// The tree of one "screen": order, items, lots.
struct Arvore {
    std::unique_ptr<TPedido> pedido;
    TPedidoItem *itens = nullptr;
    TPedidoItemLote *lotes = nullptr;

    explicit Arvore(TAbsDataBase *pDb)
        : pedido(makeUnique<TPedido>(pDb)), itens(make<TPedidoItem>(pedido.get())),
          lotes(make<TPedidoItemLote>(itens))
    {
    }
};

void definir(TBaseSistema &pObjeto, const char *pCampo, const QVariant &pValor)
{
    pObjeto.Campo(QLatin1String(pCampo))->setAsVariant(pValor);
}

class BaseSistemaTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        T_ControleTBaseRegistro::INICIALIZAR();
        executarDeFora({
            QStringLiteral("create table PRODUTO (ID integer not null primary key, DESCRICAO varchar(40))"),
            QStringLiteral("create table PEDIDO (ID integer not null primary key, NUMERO integer, CLIENTE "
                           "varchar(40), ATIVO D_SIM_NAO, TOTAL D_MONETARIO)"),
            QStringLiteral("create table PEDIDO_ITEM (ID integer not null primary key, FK_PEDIDO integer "
                           "references PEDIDO(ID), FK_PRODUTO integer, DESCRICAO varchar(40), QTDE D_QUANTIDADE)"),
            QStringLiteral("create table PEDIDO_ITEM_LOTE (ID integer not null primary key, FK_PEDIDO_ITEM "
                           "integer references PEDIDO_ITEM(ID) on delete cascade, LOTE varchar(20), QTDE D_QUANTIDADE check (QTDE > 0))"),
            QStringLiteral("create generator GEN_PEDIDO"),
            QStringLiteral("create generator GEN_PEDIDO_ITEM"),
            QStringLiteral("create generator GEN_PEDIDO_ITEM_LOTE"),
            QStringLiteral("set generator GEN_PEDIDO to 1000"),
            QStringLiteral("set generator GEN_PEDIDO_ITEM to 2000"),
            QStringLiteral("set generator GEN_PEDIDO_ITEM_LOTE to 3000"),
            QStringLiteral("create table LOG_OPER (N integer, TABELA varchar(20), OP char(1), ID integer, TR bigint)"),
            QStringLiteral("create generator GEN_LOG"),
            QStringLiteral("insert into PRODUTO values (7, 'Parafuso')"),
            QStringLiteral("insert into PRODUTO values (8, 'Porca')"),
        });
        for (const char *tabela : {"PEDIDO", "PEDIDO_ITEM", "PEDIDO_ITEM_LOTE"}) {
            const QString t = QLatin1String(tabela);
            executarDeFora({QStringLiteral("create trigger TL_%1 for %1 after insert or update or delete as begin "
                                           "insert into LOG_OPER values (gen_id(GEN_LOG, 1), '%1', "
                                           "case when inserting then 'I' when updating then 'U' else 'D' end, "
                                           "coalesce(new.ID, old.ID), current_transaction); end")
                                .arg(t)});
        }
    }
    void TearDown() override
    {
        T_ControleTBaseRegistro::FINALIZAR();
        DataTest::TearDown();
    }

    // An order with two items of two lots each, saved and loaded again.
    void gravarPedidoCompleto(Arvore &a)
    {
        a.pedido->Incluir();
        definir(*a.pedido, "NUMERO", 55);
        definir(*a.pedido, "CLIENTE", QStringLiteral("Ana"));
        a.pedido->Gravar();
        for (int i = 1; i <= 2; ++i) {
            a.itens->Incluir();
            definir(*a.itens, "DESCRICAO", QStringLiteral("item %1").arg(i));
            definir(*a.itens, "FK_PRODUTO", 6 + i);
            a.itens->Gravar();
            for (int l = 1; l <= 2; ++l) {
                a.lotes->Incluir();
                definir(*a.lotes, "LOTE", QStringLiteral("L%1%2").arg(i).arg(l));
                definir(*a.lotes, "QTDE", l);
                a.lotes->Gravar();
            }
        }
        a.pedido->SendToDB();
    }

    QString log()
    {
        QString r;
        nx::fb::Transaction tr(*FFora, nx::fb::TransactionOptions::readOnlyCommitted());
        tr.start();
        nx::fb::Statement st(tr, QStringLiteral("select TABELA, OP, ID from LOG_OPER order by N"));
        st.openCursor(tr);
        while (st.fetch())
            r += st.value(0).toString() + QLatin1Char(':') + st.value(1).toString() + st.value(2).toString()
                + QLatin1Char(' ');
        tr.commit();
        return r.trimmed();
    }
    int contar(const char *pTabela)
    {
        return deFora(QStringLiteral("select count(*) from %1").arg(QLatin1String(pTabela))).toInt();
    }
    // The rows shown, as "ID:FK:text".
    static QString linhas(TBaseSistema &pObj, const char *pChave, const char *pTexto)
    {
        QStringList r;
        nx::db::DataSet *d = pObj.DtSet();
        const nx::db::Bookmark marca = d->GetBookmark();
        for (d->First(); !d->Eof(); d->Next())
            r << pObj.Campo(QStringLiteral("ID"))->AsString() + QLatin1Char(':')
                    + pObj.Campo(QLatin1String(pChave))->AsString() + QLatin1Char(':')
                    + pObj.Campo(QLatin1String(pTexto))->AsString();
        if (!marca.isNull())
            d->GotoBookmark(marca);
        return r.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(BaseSistemaTest, ConstructionReadsTheTableDefinitionAndSharesTheRootTransaction)
{
    Arvore a(FDb.get());
    const TAbsDefTabela &def = a.itens->DefTabela();
    EXPECT_EQ(def.Fields, (QStringList{"ID", "FK_PEDIDO", "FK_PRODUTO", "DESCRICAO", "QTDE"}));
    EXPECT_EQ(def.ForeignKeys, QStringList{QStringLiteral("FK_PEDIDO")});
    EXPECT_EQ(a.pedido->DefTabela().DomainSimNao, QStringList{QStringLiteral("ATIVO")});
    QStringList numericos;
    for (const TAbsNumeric &n : a.pedido->DefTabela().FieldNumeric)
        numericos << n.FieldName + QLatin1Char('/') + n.FieldType;
    EXPECT_EQ(numericos.size(), 3);
    EXPECT_TRUE(numericos.contains(QStringLiteral("TOTAL/D_MONETARIO"))) << numericos.join(' ').toStdString();
    EXPECT_TRUE(def.SQL_Insert.startsWith(QStringLiteral("insert into PEDIDO_ITEM")));
    EXPECT_EQ(a.itens->Transaction(), a.pedido->Transaction());
    EXPECT_EQ(a.lotes->Transaction(), a.pedido->Transaction());
    EXPECT_EQ(a.lotes->MasterBase(), a.itens);
    EXPECT_TRUE(a.pedido->DonoDaTransacao());
    EXPECT_FALSE(a.itens->DonoDaTransacao());
    EXPECT_EQ(a.itens->CamposLoockups(QStringLiteral("FK_PRODUTO")), QStringList{QStringLiteral("PRODUTO_DESCRICAO")});
}

TEST_F(BaseSistemaTest, ConstructionErrors)
{
    auto pedido = makeUnique<TPedido>(FDb.get());
    try {
        make<TPedidoItem>(pedido.get(), FDb.get());
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Quando o Owner for uma Transação ou um TBase não é necessario "
                                              "passar a Base de conexão"));
    }
    try {
        makeUnique<TPedidoItem>(FDb.get());
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    }
    try {
        pedido->Campo(QStringLiteral("NAO_HA"));
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi encontrado o Campo: NAO_HA em: (anonymous namespace)::TPedido"));
    }
    // Only the failed object goes; its owner keeps no half-built child.
    EXPECT_TRUE(pedido->findChildren<TPedidoItem *>().isEmpty());
}

TEST_F(BaseSistemaTest, SendsTheWholeTreeInCreationOrderInOneTransaction)
{
    Arvore a(FDb.get());
    int antes = 0, depois = 0;
    a.pedido->OnBeforeSendDB = [&](QObject *s) {
        EXPECT_EQ(s, a.pedido.get());
        EXPECT_EQ(log(), QString()); // nothing sent yet
        ++antes;
    };
    a.pedido->OnAfterSendDB = [&](QObject *) { ++depois; };
    gravarPedidoCompleto(a);

    EXPECT_EQ(antes, 1);
    EXPECT_EQ(depois, 1);
    EXPECT_EQ(log(), QStringLiteral("PEDIDO:I1001 PEDIDO_ITEM:I2001 PEDIDO_ITEM:I2002 PEDIDO_ITEM_LOTE:I3001 "
                                    "PEDIDO_ITEM_LOTE:I3002 PEDIDO_ITEM_LOTE:I3003 PEDIDO_ITEM_LOTE:I3004"));
    EXPECT_EQ(deFora(QStringLiteral("select count(distinct TR) from LOG_OPER")).toInt(), 1);
    EXPECT_FALSE(a.pedido->Transaction()->InTransaction());
    EXPECT_EQ(deFora(QStringLiteral("select list(FK_PEDIDO) from PEDIDO_ITEM")).toString(), QStringLiteral("1001,1001"));
    EXPECT_EQ(deFora(QStringLiteral("select list(FK_PEDIDO_ITEM || '/' || LOTE, ' ') from (select * from "
                                    "PEDIDO_ITEM_LOTE order by ID)"))
                  .toString(),
              QStringLiteral("2001/L11 2001/L12 2002/L21 2002/L22"));
    EXPECT_EQ(a.pedido->DtSet()->RegStatus(), RegSt_Browsing);
    EXPECT_FALSE(a.pedido->TemSnapshot());
    // The item's lookup followed its product.
    a.itens->DtSet()->First();
    EXPECT_EQ(a.itens->Campo(QStringLiteral("PRODUTO_DESCRICAO"))->AsString(), QStringLiteral("Parafuso"));
}

TEST_F(BaseSistemaTest, AFailureInTheDeepestChildRollsBackAndRestoresEveryDataset)
{
    Arvore a(FDb.get());
    gravarPedidoCompleto(a);
    executarDeFora({QStringLiteral("delete from LOG_OPER")});

    // Changes on every level, then a lot that the table refuses.
    a.pedido->Editar();
    definir(*a.pedido, "CLIENTE", QStringLiteral("Bia"));
    a.pedido->Gravar();
    a.itens->DtSet()->First();
    a.itens->Editar();
    definir(*a.itens, "DESCRICAO", QStringLiteral("item 1 alterado"));
    a.itens->Gravar();
    a.lotes->DtSet()->First();
    a.lotes->Excluir();
    a.itens->Incluir();
    definir(*a.itens, "DESCRICAO", QStringLiteral("item novo"));
    a.itens->Gravar();
    a.lotes->Incluir();
    definir(*a.lotes, "LOTE", QStringLiteral("RUIM"));
    definir(*a.lotes, "QTDE", 0);
    a.lotes->Gravar();
    a.pedido->Gravar(); // posts the item the new lot put into edit

    const QByteArray pedidoAntes = a.pedido->DtSet()->SaveToBytes();
    const QByteArray itensAntes = a.itens->DtSet()->SaveToBytes();
    const QByteArray lotesAntes = a.lotes->DtSet()->SaveToBytes();
    const QString vistosAntes = linhas(*a.lotes, "FK_PEDIDO_ITEM", "LOTE");

    EXPECT_THROW(a.pedido->SendToDB(), nx::Exception);

    EXPECT_FALSE(a.pedido->Transaction()->InTransaction());
    EXPECT_EQ(deFora(QStringLiteral("select CLIENTE from PEDIDO")).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(contar("PEDIDO_ITEM"), 2);
    EXPECT_EQ(contar("PEDIDO_ITEM_LOTE"), 4);
    EXPECT_EQ(a.pedido->DtSet()->SaveToBytes(), pedidoAntes);
    EXPECT_EQ(a.itens->DtSet()->SaveToBytes(), itensAntes);
    EXPECT_EQ(a.lotes->DtSet()->SaveToBytes(), lotesAntes);
    EXPECT_FALSE(a.pedido->TemSnapshot() || a.lotes->TemSnapshot());
    // The new item and its lot are still new; the lots show those of the
    // item the cursor is on.
    EXPECT_EQ(a.itens->DtSet()->RegStatus(), RegSt_Inserting);
    EXPECT_EQ(linhas(*a.lotes, "FK_PEDIDO_ITEM", "LOTE"), vistosAntes);

    // Mended, the same tree saves.
    a.lotes->DtSet()->First();
    a.lotes->Editar();
    definir(*a.lotes, "QTDE", 3);
    a.lotes->Gravar();
    a.pedido->SendToDB();
    EXPECT_EQ(deFora(QStringLiteral("select CLIENTE from PEDIDO")).toString(), QStringLiteral("Bia"));
    EXPECT_EQ(contar("PEDIDO_ITEM"), 3);
    EXPECT_EQ(contar("PEDIDO_ITEM_LOTE"), 4);
    EXPECT_EQ(deFora(QStringLiteral("select count(*) from PEDIDO_ITEM_LOTE where LOTE = 'RUIM'")).toInt(), 1);
}

TEST_F(BaseSistemaTest, DetailsFollowTheScrollOfTheirMaster)
{
    {
        Arvore a(FDb.get());
        gravarPedidoCompleto(a);
    }
    Arvore a(FDb.get());
    a.pedido->LoadFromDBChildrens({1001});
    a.lotes->LoadFromDB({1001});
    EXPECT_EQ(a.itens->DtSet()->RecordCount(), 2);

    a.itens->DtSet()->First();
    EXPECT_EQ(linhas(*a.lotes, "FK_PEDIDO_ITEM", "LOTE"), QStringLiteral("3001:2001:L11 3002:2001:L12"));
    a.itens->DtSet()->Next();
    EXPECT_EQ(linhas(*a.lotes, "FK_PEDIDO_ITEM", "LOTE"), QStringLiteral("3003:2002:L21 3004:2002:L22"));

    // A lot deleted in memory leaves the view at once and is sent as a delete.
    a.lotes->DtSet()->First();
    a.lotes->Excluir();
    EXPECT_EQ(linhas(*a.lotes, "FK_PEDIDO_ITEM", "LOTE"), QStringLiteral("3004:2002:L22"));
    a.itens->DtSet()->First();
    EXPECT_EQ(a.lotes->DtSet()->RecordCount(), 2);
    a.pedido->SendToDB();
    EXPECT_EQ(deFora(QStringLiteral("select list(ID) from PEDIDO_ITEM_LOTE where FK_PEDIDO_ITEM = 2002")).toString(),
              QStringLiteral("3004"));

    // A lot added under a new item gives the item its id first.
    a.itens->Incluir();
    definir(*a.itens, "DESCRICAO", QStringLiteral("terceiro"));
    a.lotes->Incluir();
    EXPECT_EQ(a.itens->Campo(QStringLiteral("ID"))->AsInteger(), 2003);
    EXPECT_EQ(a.lotes->Campo(QStringLiteral("FK_PEDIDO_ITEM"))->AsInteger(), 2003);
    definir(*a.lotes, "QTDE", 1);
    a.lotes->Gravar();
    a.itens->Gravar();
    EXPECT_EQ(a.lotes->DtSet()->RecordCount(), 1);

    // While the master loads, its scroll does not refilter the details.
    a.itens->DtSet()->setStatus(DtSetSt_Loading);
    const QString filtro = a.lotes->DtSet()->Filter();
    a.itens->DtSet()->First();
    EXPECT_EQ(a.lotes->DtSet()->Filter(), filtro);
    a.itens->DtSet()->setStatus(DtSetSt_Browsing);
}

TEST_F(BaseSistemaTest, ExcluirAndCancelarWalkTheChildren)
{
    {
        Arvore a(FDb.get());
        gravarPedidoCompleto(a);
    }
    Arvore a(FDb.get());
    a.pedido->LoadFromDBChildrens({1001});
    a.lotes->LoadFromDB({1001});

    // Deleting an item removes its lots first.
    a.itens->DtSet()->First();
    a.itens->Excluir();
    EXPECT_EQ(a.itens->DtSet()->RecordCount(), 1);
    a.pedido->SendToDB();
    EXPECT_EQ(contar("PEDIDO_ITEM"), 1);
    EXPECT_EQ(deFora(QStringLiteral("select list(FK_PEDIDO_ITEM) from PEDIDO_ITEM_LOTE")).toString(),
              QStringLiteral("2002,2002"));

    // Cancelling a new item removes the lots added under it.
    a.itens->Incluir();
    a.lotes->Incluir();
    definir(*a.lotes, "QTDE", 1);
    a.lotes->Gravar();
    a.itens->Cancelar();
    a.itens->DtSet()->First();
    EXPECT_EQ(a.itens->DtSet()->RecordCount(), 1);
    a.pedido->SendToDB();
    EXPECT_EQ(contar("PEDIDO_ITEM_LOTE"), 2);

    // Deleting the order deletes only the order row.
    a.pedido->Excluir();
    EXPECT_EQ(a.itens->DtSet()->RecordCount(), 1);
}

TEST_F(BaseSistemaTest, LoadingWhileEditingChangesNothing)
{
    {
        Arvore a(FDb.get());
        gravarPedidoCompleto(a);
    }
    Arvore a(FDb.get());
    a.pedido->LoadFromDB({1001});
    a.pedido->Editar();
    definir(*a.pedido, "CLIENTE", QStringLiteral("Carla"));
    executarDeFora({QStringLiteral("update PEDIDO set CLIENTE = 'Outro'")});
    a.pedido->LoadFromDB({1001});
    EXPECT_EQ(a.pedido->Campo(QStringLiteral("CLIENTE"))->AsString(), QStringLiteral("Carla"));
    a.pedido->Cancelar();
    a.pedido->LoadFromDB({1001});
    EXPECT_EQ(a.pedido->Campo(QStringLiteral("CLIENTE"))->AsString(), QStringLiteral("Outro"));
    // Only the direct children load with the object.
    a.pedido->LoadFromDBChildrens({1001});
    EXPECT_EQ(a.itens->DtSet()->RecordCount(), 2);
    EXPECT_TRUE(a.lotes->DtSet()->IsEmpty());
}

TEST_F(BaseSistemaTest, ASecondScreenCannotEditTheSameRecord)
{
    {
        Arvore a(FDb.get());
        gravarPedidoCompleto(a);
    }
    Arvore tela1(FDb.get()), tela2(FDb.get());
    tela1.pedido->LoadFromDB({1001});
    tela2.pedido->LoadFromDB({1001});

    tela1.pedido->Editar();
    try {
        tela2.pedido->Editar();
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Registro em edição em outra tela"));
    }
    EXPECT_EQ(tela2.pedido->DtSet()->State(), nx::db::dsBrowse);
    tela1.pedido->Editar(); // the screen holding it may go on

    tela1.pedido->Gravar();
    tela2.pedido->Editar();
    EXPECT_THROW(tela1.pedido->Editar(), TExceptionErroInterno);
    tela2.pedido->Cancelar();
    tela1.pedido->Editar();
    definir(*tela1.pedido, "CLIENTE", QStringLiteral("Dora"));
    tela1.pedido->Gravar();
    tela1.pedido->Editar();
    tela1.pedido->SendToDB(); // a successful save releases it too
    tela2.pedido->Editar();
    tela2.pedido->Cancelar();

    // An empty object neither checks nor registers; new records without a
    // key are not records of the database yet.
    Arvore vazia(FDb.get());
    vazia.pedido->Editar();
    EXPECT_EQ(vazia.pedido->DtSet()->State(), nx::db::dsBrowse);
    Arvore nova1(FDb.get()), nova2(FDb.get());
    for (Arvore *n : {&nova1, &nova2}) {
        n->pedido->Incluir();
        n->pedido->Gravar();
        n->pedido->Editar();
    }
    EXPECT_EQ(T_ControleTBaseRegistro::Instancia()->Count(), 0);
}

TEST_F(BaseSistemaTest, LookupDefinitionsMergeAndRemove)
{
    auto pedido = makeUnique<TPedido>(FDb.get());
    pedido->AdicionaLookup(QStringLiteral("PRODUTO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("FK_X"), QStringLiteral("R1"), nx::db::ftString, 10);
    pedido->AdicionaLookup(QStringLiteral(" produto "), QStringLiteral("id"), QStringLiteral("UNIDADE"),
                           QStringLiteral("fk_x"), QStringLiteral("R2"), nx::db::ftString, 10);
    pedido->AdicionaLookup(QStringLiteral("PRODUTO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("FK_X"), QStringLiteral("R3"), nx::db::ftString, 10, QStringLiteral("(ATIVO = 'S')"));
    ASSERT_EQ(pedido->DefTabela().FieldLookups.size(), 2);
    EXPECT_EQ(pedido->CamposLoockups(QStringLiteral("FK_X")), (QStringList{"R1", "R2", "R3"}));
    pedido->RemoveLookup(QStringLiteral("produto"), QStringLiteral("ID"), QStringLiteral("descricao"),
                         QStringLiteral("FK_X"), QStringLiteral("R1"));
    EXPECT_EQ(pedido->CamposLoockups(QStringLiteral("FK_X")), (QStringList{"R2", "R3"}));
    pedido->RemoveLookup(QStringLiteral("PRODUTO"), QStringLiteral("ID"), QStringLiteral("UNIDADE"),
                         QStringLiteral("FK_X"), QStringLiteral("R2"));
    ASSERT_EQ(pedido->DefTabela().FieldLookups.size(), 1);
    EXPECT_EQ(pedido->DefTabela().FieldLookups[0].LookupCondicao, QStringLiteral("(ATIVO = 'S')"));
    pedido->ClearLookups();
    EXPECT_TRUE(pedido->DefTabela().FieldLookups.isEmpty());
}
