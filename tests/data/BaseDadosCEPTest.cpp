#include "support/DatabaseFixtures.h"

#include "data/AbsTransaction.h"
#include "data/BaseDadosCEP.h"
#include "platform/firebird/Attachment.h"

#include <QCoreApplication>

using namespace nx::test;

namespace {

const QStringList kBaseNova = {
    QStringLiteral("create table CEPS (UF char(2), CIDADE varchar(60), BAIRRO varchar(60), TIPO_LOGRADOURO "
                   "varchar(20), LOGRADOURO varchar(100), LOGRADOURO_COMPLETO varchar(120), CEP varchar(8), "
                   "COMPLEMENTO varchar(60), NOME varchar(100), CHAVE_CONSULTA varchar(20))"),
    QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, CEP) values "
                   "('SP', 'São Paulo', 'Sé', 'Praça', 'da Sé', '01001000')"),
    QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, CEP) values "
                   "('PR', 'Maringá', null, 'Avenida', 'Brasil', '87013000')"),
    QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, CEP) values "
                   "('RS', 'Gravataí', 'Centro', 'Rua', 'D''Ávila', '9404''000')"),
};

// Street names point at their district by the sum of two codes.
const QStringList kBaseAntiga = {
    QStringLiteral("create table LOCALIDADES (CODIGO integer, NOME varchar(60), UF char(2))"),
    QStringLiteral("create table BAIRROS (LOCALIDADE integer, CODIGO integer, NOME varchar(60))"),
    QStringLiteral("create table TIPO (CODIGO integer, ABREV varchar(20))"),
    QStringLiteral("create table MAIN (CEP varchar(8), NOME varchar(100), LOCALIDADE integer, "
                   "CODIGO_BAIRRO_INI integer, CODIGO_BAIRRO_FIM integer, CODIGO_TIPO integer)"),
    QStringLiteral("insert into LOCALIDADES values (1, 'São José dos Pinhais', 'PR')"),
    QStringLiteral("insert into LOCALIDADES values (2, 'Goiânia', 'GO')"),
    QStringLiteral("insert into BAIRROS values (1, 3, 'Afonso Pena')"),
    QStringLiteral("insert into BAIRROS values (1, 2, 'Centro')"),
    QStringLiteral("insert into BAIRROS values (2, 1, 'Setor Oeste')"),
    QStringLiteral("insert into TIPO values (1, 'R')"),
    QStringLiteral("insert into TIPO values (2, 'Av')"),
    QStringLiteral("insert into MAIN values ('83045000', 'Rui Barbosa', 1, 2, 1, 2)"),
    QStringLiteral("insert into MAIN values ('74110010', 'Caçú', 2, 1, 0, 1)"),
    QStringLiteral("insert into MAIN values ('7411''011', 'C''Arroyo', 2, 1, 0, 1)"),
};

struct Caso {
    const char *cep;
    const char *tipo;
    const char *endereco;
    const char *bairro;
    const char *cidade;
    const char *uf;
};

class BaseDadosCEPTest : public ::testing::Test {
protected:
    void SetUp() override { useInstallFolder(); }

    // A postal-code database made of the given statements.
    static std::unique_ptr<nx::test::TempDatabase> banco(const QStringList &pComandos)
    {
        nx::test::TempDatabase::Options options;
        options.fileName = QStringLiteral("cep.fdb");
        options.afterCreate = [pComandos](nx::fb::Attachment &att) { execute(att, pComandos); };
        return std::make_unique<nx::test::TempDatabase>(options);
    }

    static std::unique_ptr<TBaseDadosCEP> conectar(const nx::test::TempDatabase &pBanco)
    {
        auto cep = std::make_unique<TBaseDadosCEP>();
        TConexao c;
        c.Alias = pBanco.path();
        c.User = QStringLiteral("SYSDBA");
        EXPECT_TRUE(cep->Conectar(c));
        return cep;
    }

    static void conferir(TBaseDadosCEP &pCEP, const Caso &pCaso)
    {
        const TEndereco e = pCEP.RetornaEndereco(QString::fromUtf8(pCaso.cep));
        EXPECT_EQ(e.Tipo, QString::fromUtf8(pCaso.tipo)) << pCaso.cep;
        EXPECT_EQ(e.Endereco, QString::fromUtf8(pCaso.endereco)) << pCaso.cep;
        EXPECT_EQ(e.Bairro, QString::fromUtf8(pCaso.bairro)) << pCaso.cep;
        EXPECT_EQ(e.Cidade, QString::fromUtf8(pCaso.cidade)) << pCaso.cep;
        EXPECT_EQ(e.UF, QString::fromUtf8(pCaso.uf)) << pCaso.cep;
        EXPECT_FALSE(pCEP.TransactionReadOnly()->InTransaction()) << pCaso.cep;
    }
};

} // namespace

TEST_F(BaseDadosCEPTest, TheNewerLayoutReadsTheCepsTable)
{
    const auto db = banco(kBaseNova);
    const auto cep = conectar(*db);
    EXPECT_FALSE(cep->VerificouBase());
    EXPECT_TRUE(cep->BaseNova());
    EXPECT_TRUE(cep->VerificouBase());
    const Caso casos[] = {
        // only the city loses its accents
        {"01001000", "Praça", "da Sé", "Sé", "Sao Paulo", "SP"},
        {"87013000", "Avenida", "Brasil", "", "Maringa", "PR"},
        {"9404'000", "Rua", "D'Ávila", "Centro", "Gravatai", "RS"},
        {"01001'00", "", "", "", "", ""},
        {"' or 1=1", "", "", "", "", ""},
        {"99999999", "", "", "", "", ""},
        {"01001-000", "", "", "", "", ""}, // longer than the column
        {"", "", "", "", "", ""},
    };
    for (const Caso &k : casos)
        conferir(*cep, k);
}

TEST_F(BaseDadosCEPTest, TheOlderLayoutJoinsItsFourTables)
{
    const auto db = banco(kBaseAntiga);
    const auto cep = conectar(*db);
    EXPECT_FALSE(cep->BaseNova());
    EXPECT_TRUE(cep->VerificouBase());
    const Caso casos[] = {
        {"83045000", "Av", "Rui Barbosa", "Afonso Pena", "Sao Jose dos Pinhais", "PR"},
        {"74110010", "R", "Caçú", "Setor Oeste", "Goiania", "GO"},
        {"7411'011", "R", "C'Arroyo", "Setor Oeste", "Goiania", "GO"},
        {"' or 1=1", "", "", "", "", ""},
        {"83045001", "", "", "", "", ""},
    };
    for (const Caso &k : casos)
        conferir(*cep, k);
    EXPECT_TRUE(cep->RetornaEndereco(QString(300, QLatin1Char('8'))).Endereco.isEmpty());
}

TEST_F(BaseDadosCEPTest, TheLayoutFoundStaysForTheRunningProgram)
{
    const auto db = banco(kBaseNova);
    const auto cep = conectar(*db);
    EXPECT_TRUE(cep->BaseNova());

    execute(db->attachment(), {QStringLiteral("drop table CEPS")});
    // The connection keeps the layout it found: its query now fails, and the
    // failure leaves no transaction open.
    EXPECT_TRUE(cep->BaseNova());
    EXPECT_THROW(cep->RetornaEndereco(QStringLiteral("01001000")), nx::Exception);
    EXPECT_FALSE(cep->TransactionReadOnly()->InTransaction());
}

TEST_F(BaseDadosCEPTest, TheProgramsConnectionStartsUnconnectedAndRefusesLookups)
{
    TBaseDadosCEP *cep = TBaseDadosCEP::BD();
    ASSERT_NE(cep, nullptr);
    EXPECT_EQ(TBaseDadosCEP::BD(), cep);
    EXPECT_EQ(cep->parent(), QCoreApplication::instance());
    EXPECT_TRUE(cep->EhBaseDadosCEP());
    EXPECT_FALSE(cep->Connected());

    EXPECT_THROW(cep->RetornaEndereco(QStringLiteral("01001000")), nx::Exception);
    EXPECT_FALSE(cep->TransactionReadOnly()->InTransaction());
    EXPECT_FALSE(cep->VerificouBase());

    // Once connected it answers, and the layout is asked then.
    const auto db = banco(kBaseNova);
    TConexao c;
    c.Alias = db->path();
    c.User = QStringLiteral("SYSDBA");
    ASSERT_TRUE(cep->Conectar(c));
    EXPECT_EQ(cep->RetornaEndereco(QStringLiteral("01001000")).Cidade, QStringLiteral("Sao Paulo"));
    EXPECT_TRUE(cep->VerificouBase());
    cep->Desconectar(true);
}
