// The key/value settings of one user and of everybody: which row a read
// finds, how writes create and update rows, and the transaction each uses.

#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "data/PF_Dados.h"

#include "support/DatabaseFixtures.h"

#include <gtest/gtest.h>

namespace {

class PF_DadosTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("DELETE FROM SYS_ATUALIZACAO"));
    }
    static QVariant campo(int pId, const char *pCampo)
    {
        return Banco()->GetLookup(pId, QStringLiteral("ID"), QStringLiteral("SYS_ATUALIZACAO"),
                                  QString::fromLatin1(pCampo), {}, nullptr, false);
    }
};

TEST_F(PF_DadosTest, UserAndGlobalValuesAreKeptApartAndBlanksAndCaseDoNotMatter)
{
    const int doUsuario5 = TPF_DADOS::SetValor(QStringLiteral("  abc "), QStringLiteral("x"), QStringLiteral("cinco"), 5, nullptr);
    const int doUsuario6 = TPF_DADOS::SetValor(QStringLiteral("abc"), QStringLiteral("X "), QStringLiteral("seis"), 6, nullptr);
    const int global = TPF_DADOS::SetGlobal(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("todos"), nullptr);
    EXPECT_EQ(QSet<int>({doUsuario5, doUsuario6, global}).size(), 3);
    EXPECT_EQ(campo(doUsuario5, "UUID").toString(), QStringLiteral("abc"));
    EXPECT_EQ(campo(doUsuario5, "PARAMETRO").toString(), QStringLiteral("X"));
    EXPECT_TRUE(campo(global, "FK_SYS_USUARIO").isNull());

    struct Caso {
        const char *Uuid, *Parametro;
        int Usuario; // 0: the global read
        const char *Esperado;
    };
    const Caso casos[] = {
        {" abc ", "x", 5, "cinco"}, {"abc", " X", 6, "seis"}, {"abc", "x", 0, "todos"},
        {"abc", "x", 7, ""},        {"abc", "y", 5, ""},      {"ABC", "x", 5, ""}, // the key keeps its case
        {"   ", "x", 5, ""},
    };
    for (const Caso &c : casos) {
        const QString uuid = QString::fromUtf8(c.Uuid), parametro = QString::fromUtf8(c.Parametro);
        const QString lido = c.Usuario ? TPF_DADOS::Get(uuid, parametro, c.Usuario, nullptr)
                                       : TPF_DADOS::GetGlobal(uuid, parametro, nullptr);
        EXPECT_EQ(lido, QString::fromUtf8(c.Esperado)) << c.Uuid << "|" << c.Parametro << "|" << c.Usuario;
    }

    // A second write of the same setting updates its row.
    EXPECT_EQ(TPF_DADOS::SetValor(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("5b"), 5, nullptr), doUsuario5);
    EXPECT_EQ(TPF_DADOS::SetGlobal(QStringLiteral("abc "), QStringLiteral("X"), QStringLiteral("t2"), nullptr), global);
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("abc"), QStringLiteral("x"), 5, nullptr), QStringLiteral("5b"));
    EXPECT_EQ(TPF_DADOS::GetGlobal(QStringLiteral("abc"), QStringLiteral("x"), nullptr), QStringLiteral("t2"));
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("abc"), QStringLiteral("x"), 6, nullptr), QStringLiteral("seis"));
}

TEST_F(PF_DadosTest, AnEmptySubKeyReadsTheOldestRowAndANullValueReadsEmpty)
{
    Executar(QStringLiteral("INSERT INTO SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) VALUES (?, ?, ?, ?, ?)"),
             {20, 5, QStringLiteral("k"), QStringLiteral("B"), QStringLiteral("segundo")});
    Executar(QStringLiteral("INSERT INTO SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) VALUES (?, ?, ?, ?, ?)"),
             {10, 5, QStringLiteral("k"), QStringLiteral("A"), QStringLiteral("primeiro")});
    Executar(QStringLiteral("INSERT INTO SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) VALUES (?, ?, ?, ?, ?)"),
             {30, 5, QStringLiteral("n"), QStringLiteral("A"), QVariant()});
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("k"), QString(), 5, nullptr), QStringLiteral("primeiro"));
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("k"), QStringLiteral("b"), 5, nullptr), QStringLiteral("segundo"));
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("n"), QStringLiteral("a"), 5, nullptr), QString());
}

TEST_F(PF_DadosTest, WritesRefuseBlankKeysAndAGivenRunningTransactionDecidesTheOutcome)
{
    struct Caso {
        const char *Uuid, *Parametro, *Mensagem;
    };
    for (const Caso c : {Caso{"", "x", "UUID deve ser informado."}, Caso{"  ", "  ", "UUID deve ser informado."},
                         Caso{"k", "   ", "Parametro deve ser informado."}}) {
        try {
            TPF_DADOS::SetValor(QString::fromUtf8(c.Uuid), QString::fromUtf8(c.Parametro), QStringLiteral("v"), 1, nullptr);
            ADD_FAILURE() << "accepted " << c.Uuid << "|" << c.Parametro;
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.Mensagem));
        }
    }

    // A running transaction is used and left open: its rollback undoes the
    // write.
    std::unique_ptr<TAbsTransaction> tr = Banco()->GetNewAbsTransaction();
    tr->StartTransaction();
    TPF_DADOS::SetGlobal(QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("v"), tr.get());
    EXPECT_TRUE(tr->Active());
    EXPECT_EQ(TPF_DADOS::GetGlobal(QStringLiteral("t"), QStringLiteral("p"), tr.get()), QStringLiteral("v"));
    tr->Rollback();
    EXPECT_EQ(TPF_DADOS::GetGlobal(QStringLiteral("t"), QStringLiteral("p"), nullptr), QString());

    // One that is not running is started and committed.
    TPF_DADOS::SetGlobal(QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("w"), tr.get());
    EXPECT_FALSE(tr->Active());
    EXPECT_EQ(TPF_DADOS::GetGlobal(QStringLiteral("t"), QStringLiteral("p"), nullptr), QStringLiteral("w"));
}

} // namespace
