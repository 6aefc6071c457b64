// The known error-message table, against errors a real Firebird server
// raises for constraints of the names the table knows, and against the
// table's own ordering rules.

#include "DialogosTeste.h"

#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/TempDatabase.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/MensagensErroConhecidas.h"

#include <QLabel>
#include <optional>

using namespace nx::fb;
using nx::test::TempDatabase;

namespace {

TempDatabase::Options SemMigracoes()
{
    TempDatabase::Options o;
    o.afterCreate = [](Attachment &) {};
    return o;
}

void Executar(Attachment &att, const QString &sql, const TransactionOptions &opcoes = {})
{
    Transaction tx(att, opcoes);
    tx.start();
    Statement st(tx, sql);
    st.execute(tx);
    tx.commit();
}

// The error the statement raises, if any.
std::optional<DatabaseError> Erro(Attachment &att, const QString &sql)
{
    try {
        Executar(att, sql);
    } catch (const DatabaseError &e) {
        return e;
    }
    return std::nullopt;
}

class KnownErrorsOnServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase(SemMigracoes());
        Attachment &a = db->attachment();
        const QStringList ddl = {
            "create domain D_MEDIDA numeric(15,4) check (value >= 0)",
            "create table CADASTRO (ID integer not null primary key)",
            "create table PEDIDO (ID integer not null primary key, FK_CADASTRO integer,"
            " TOTAL_PESO_BRUTO numeric(15,4) not null,"
            " constraint FK_PEDIDO_3 foreign key (FK_CADASTRO) references CADASTRO (ID))",
            "create table SYS_USUARIO (ID integer not null primary key, CODIGO varchar(20),"
            " constraint IND_SYS_USUARIO_3 unique (CODIGO))",
            "create table PRODUTO_BARRA (ID integer not null primary key, CODIGO varchar(20))",
            "create unique index IND_PRODUTO_CODIGO_BARRA on PRODUTO_BARRA (CODIGO)",
            "create table PRODUTO_INFO_ADICIONAIS (ID integer not null primary key, ALTURA D_MEDIDA)",
            "create table NOTA_FISCAL (ID integer not null primary key)",
            "create table CONTA (ID integer not null primary key, FK_NOTA integer,"
            " constraint FK_CONTA_6 foreign key (FK_NOTA) references NOTA_FISCAL (ID))",
            "create table LAYOUT (ID integer not null primary key)",
            "create table PARAMETROS_IMPRESSO (ID integer not null primary key, FK_LAYOUT integer,"
            " constraint FK_PARAMETROS_IMPRESSO_7 foreign key (FK_LAYOUT) references LAYOUT (ID))",
        };
        for (const QString &s : ddl)
            Executar(a, s);
        for (const QString &s : QStringList{"insert into CADASTRO (ID) values (1)",
                                 "insert into SYS_USUARIO (ID, CODIGO) values (1, 'ABC')",
                                 "insert into PRODUTO_BARRA (ID, CODIGO) values (1, '789')",
                                 "insert into NOTA_FISCAL (ID) values (1)",
                                 "insert into CONTA (ID, FK_NOTA) values (1, 1)", "insert into LAYOUT (ID) values (1)",
                                 "insert into PARAMETROS_IMPRESSO (ID, FK_LAYOUT) values (1, 1)",
                                 "insert into PEDIDO (ID, FK_CADASTRO, TOTAL_PESO_BRUTO) values (1, 1, 0)"})
            Executar(a, s);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static TempDatabase *db;
};

TempDatabase *KnownErrorsOnServerTest::db = nullptr;

TEST_F(KnownErrorsOnServerTest, ConstraintViolationsBecomeTheirPortugueseMessages)
{
    struct Caso {
        const char *sql;
        int linha;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"insert into PEDIDO (ID, FK_CADASTRO, TOTAL_PESO_BRUTO) values (2, 99, 0)", 200,
         QStringLiteral("Não foi possível gravar. Cliente não cadastrado na base de dados!")},
        {"insert into SYS_USUARIO (ID, CODIGO) values (2, 'ABC')", 24, QStringLiteral("Código de validação já cadastrado!")},
        {"insert into PRODUTO_BARRA (ID, CODIGO) values (2, '789')", 76,
         QStringLiteral("Já existe no sistema o Código de Barras a ser inserido.")},
        {"insert into PEDIDO (ID, FK_CADASTRO, TOTAL_PESO_BRUTO) values (3, 1, null)", 176,
         QStringLiteral("Por favor preencha o Peso Bruto!")},
        {"insert into PRODUTO_INFO_ADICIONAIS (ID, ALTURA) values (1, -1)", 30, QStringLiteral("Altura inválida!")},
        {"delete from NOTA_FISCAL where ID = 1", 17,
         QStringLiteral("Essa nota não pode ser excluída, pois está vinculada à alguma conta!")},
        {"delete from LAYOUT where ID = 1", 28,
         QStringLiteral("Não foi possível excluir o Layout pois o mesmo está sendo utilizado!")},
        {"update PEDIDO set TOTAL_PESO_BRUTO = cast('abc' as integer)", 90,
         QStringLiteral("Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!")},
        {"update PEDIDO set TOTAL_PESO_BRUTO = cast(100000 as numeric(4,2))", 59,
         QStringLiteral("Valor numérico maior que o permitido!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        const auto erro = Erro(db->attachment(), QString::fromLatin1(c.sql));
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(TMensagensErroConhecidas::Localizar(erro->message()), c.linha) << erro->message().toStdString();
        EXPECT_EQ(TMensagensErroConhecidas::Traduzir(erro->message()), c.mensagem);
    }
}

TEST_F(KnownErrorsOnServerTest, LockConflictAndUpdateConflictPassUnchanged)
{
    auto outra = db->attach();
    TransactionOptions semEspera;
    semEspera.lockWait = LockWait::NoWait;

    Transaction t1(db->attachment(), semEspera);
    t1.start();
    Statement u1(t1, QStringLiteral("update CADASTRO set ID = ID where ID = 1"));
    u1.execute(t1);

    Transaction t2(*outra, semEspera);
    t2.start();
    Statement u2(t2, QStringLiteral("update CADASTRO set ID = ID where ID = 1"));
    try {
        u2.execute(t2);
        FAIL() << "no lock conflict";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isLockConflict());
        EXPECT_EQ(TMensagensErroConhecidas::Localizar(e.message()), -1) << e.message().toStdString();
        EXPECT_EQ(TMensagensErroConhecidas::Traduzir(e.message()), e.message());
    }
    t2.rollback();
    t1.commit();

    // A snapshot that updates a row another transaction changed after it
    // started: the server's "deadlock / update conflicts" error.
    TransactionOptions instantaneo;
    instantaneo.isolation = Isolation::Snapshot;
    Transaction antiga(db->attachment(), instantaneo);
    antiga.start();
    Statement leitura(antiga, QStringLiteral("select count(*) from CADASTRO"));
    leitura.openCursor(antiga);
    leitura.fetch();
    leitura.closeCursor();
    Executar(*outra, QStringLiteral("update CADASTRO set ID = ID where ID = 1"));
    Statement conflito(antiga, QStringLiteral("update CADASTRO set ID = ID where ID = 1"));
    try {
        conflito.execute(antiga);
        FAIL() << "no update conflict";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("deadlock"))) << e.message().toStdString();
        EXPECT_EQ(TMensagensErroConhecidas::Localizar(e.message()), -1);
    }
    antiga.rollback();
}

class KnownErrorsDialogTest : public teste::Sessao {};

TEST_F(KnownErrorsDialogTest, Dashboard2DialogShowsTheReplacementOfAServerError)
{
    TempDatabase db(SemMigracoes());
    Executar(db.attachment(), QStringLiteral("create table PEDIDO (ID integer not null primary key,"
                                             " TOTAL_PESO_BRUTO numeric(15,4) not null)"));
    const auto erro = Erro(db.attachment(), QStringLiteral("insert into PEDIDO (ID) values (1)"));
    ASSERT_TRUE(erro.has_value());

    QString titulo, subTitulo, mensagem;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<Tf_ExceptionDashboard2 *>(w);
        titulo = d->L.Lbl_Titulo->text();
        subTitulo = d->L.Lbl_SubTitulo->text();
        mensagem = d->L.Mensagem;
        d->close();
    });
    Tf_ExceptionDashboard2::GetInstance()->SetException(*erro);
    EXPECT_EQ(titulo, QStringLiteral("Erro não identificado:"));
    EXPECT_EQ(subTitulo, QStringLiteral("Ocorreu o seguinte erro: DatabaseError"));
    EXPECT_EQ(mensagem, QStringLiteral("Por favor preencha o Peso Bruto!"));
}

TEST(KnownErrorsTableTest, OrderDecidesBetweenOverlappingRows)
{
    struct Caso {
        QString mensagem;
        int linha;
    };
    const QList<Caso> casos = {
        {QStringLiteral("'31/02/20201' is not a valid date; violation of FOREIGN KEY constraint \"FK_PRODUTO_1\" on table \"PRODUTO\""), 0},
        {QStringLiteral("violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_2\" on table \"PARAMETROS_IMPRESSO\""), 21},
        {QStringLiteral("violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_7\" on table \"X\""), 28},
        {QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"IND_SYS_USUARIO_3\" on table \"SYS_USUARIO\""), 24},
        {QStringLiteral("violation of FOREIGN KEY constraint \"FK_CONTA_PARCELA_FINANCEIRO_1\" on table \"CONTA_PARCELA_FINANCEIRO\""), 179},
        {QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index \"IND_URL_AMIGAVEL_2\""), 117},
        {QStringLiteral("'1,5' is not a valid floating point value for field 'VALOR'"), 73},
        {QStringLiteral("'x' is not a valid floating point value"), 89},
        {QStringLiteral("Nada conhecido aqui"), -1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TMensagensErroConhecidas::Localizar(c.mensagem), c.linha) << c.mensagem.toStdString();
    EXPECT_EQ(TMensagensErroConhecidas::Traduzir(QStringLiteral("Nada conhecido aqui")), QStringLiteral("Nada conhecido aqui"));
}

TEST(KnownErrorsTableTest, EveryRowHasAPatternAndAMessage)
{
    ASSERT_EQ(TMensagensErroConhecidas::Count(), 223);
    for (int i = 0; i < TMensagensErroConhecidas::Count(); ++i) {
        EXPECT_FALSE(TMensagensErroConhecidas::Padrao(i).isEmpty()) << i;
        EXPECT_FALSE(TMensagensErroConhecidas::Mensagem(i).isEmpty()) << i;
    }
    EXPECT_EQ(TMensagensErroConhecidas::Mensagem(2), QStringLiteral("Valor Inválido!\rTecle ESC para cancelar a alteração."));
    EXPECT_EQ(TMensagensErroConhecidas::Mensagem(203),
              QStringLiteral("Não foi possível gravar. Transportadora não cadastrada na base de dados!"));
}

} // namespace
