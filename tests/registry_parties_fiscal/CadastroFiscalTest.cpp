// The fiscal profile of a party on a database: the defaults of a new row,
// the activity flags that exclude each other, the coded columns, saving and
// loading under the party, the checks before a post and the fiscal group
// shared between own companies.

#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_Cadastro.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"

#include <optional>

namespace {

QString L(const char *p) { return QString::fromUtf8(p); }

class CadastroFiscalTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("delete from CADASTRO_FISCAL where FK_CADASTRO >= 500"));
        Executar(QStringLiteral("delete from CADASTRO_ENDERECO where FK_CADASTRO >= 500"));
        Executar(QStringLiteral("delete from CADASTRO where ID >= 500"));
        Executar(QStringLiteral("update or insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (50, 'Grupo SP', 0)"));
        Executar(QStringLiteral("update or insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (51, 'Grupo livre', 0)"));
        // Company 500 (Simples Nacional, retail, SP) already uses group 50.
        empresa(500, 2);
        Executar(QStringLiteral("insert into CADASTRO_FISCAL (FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT, CHK_VAREJO) "
                                "values (500, 50, 1, 'S')"));
        TSysCfgEmpresa *e = GSysCfg()->Empresa(500);
        e->UF = QStringLiteral("SP");
        e->RegimeApuracaoICMS = 2;
        e->RamoAtividade = {EmpRmAtv_Varejo};
    }

    static void empresa(int pId, int pRegime, const char *pEmpresa = "S", const char *pContabilidade = "N")
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, CHK_CONTABILIDADE, "
                                "REGIME_APURACAO_ICMS, FISICA_JURIDICA, CNPJ_CPF, CONTRIBUINTE_ICMS, STATUS) "
                                "values (?, ?, ?, ?, ?, 'J', '11.222.333/0001-81', 9, 1)"),
                 {pId, QStringLiteral("Empresa %1").arg(pId), L(pEmpresa), L(pContabilidade), pRegime});
    }

    void TearDown() override
    {
        liberar();
        nx::test::DefaultConnectionTest::TearDown();
    }

    // The party object lets its record go (a record being edited is held
    // for this program until posted or cancelled).
    void liberar()
    {
        if (!FCadastro)
            return;
        if (FFiscal->DtSet()->State() != nx::db::dsBrowse)
            FFiscal->Cancelar();
        if (FCadastro->DtSet()->State() != nx::db::dsBrowse)
            FCadastro->Cancelar();
        FCadastro.reset();
    }

    // Party pId loaded with its (new) fiscal row in insert state.
    void abrir(int pId)
    {
        liberar();
        FCadastro = makeUnique<TCad_Cadastro>(Banco());
        FFiscal = make<TCad_CadastroFiscal>(FCadastro.get());
        FCadastro->LoadFromDBChildrens({pId});
        FCadastro->Editar();
        if (FFiscal->DtSet()->IsEmpty())
            FFiscal->Incluir();
        else
            FFiscal->Editar();
    }

    nx::db::Field *f(const char *pNome) const { return FFiscal->Campo(L(pNome)); }

    // The message of the post's refusal, nullopt when it passed.
    std::optional<QString> postar()
    {
        try {
            FFiscal->Gravar();
            return std::nullopt;
        } catch (const nx::Exception &e) {
            return e.message();
        }
    }

    std::unique_ptr<TCad_Cadastro> FCadastro;
    TCad_CadastroFiscal *FFiscal = nullptr;
};

} // namespace

TEST_F(CadastroFiscalTest, ANewRowStartsWithTheDefaultsOfAProfile)
{
    empresa(501, 3);
    abrir(501);
    EXPECT_EQ(f("PERFIL")->AsInteger(), 0);
    EXPECT_EQ(f("TIPO_ATIVIDADE")->AsInteger(), 0);
    EXPECT_EQ(f("REGIME_ESCRITURACAO")->AsInteger(), 2);
    EXPECT_EQ(f("CLASSIFICACAO_CONTRIBUINTE_IPI")->AsInteger(), 9);
    EXPECT_EQ(f("CLASSIFICACAO_CONTRIBUINTE_IPI")->Text(), QStringLiteral("09 - Outros"));
    EXPECT_EQ(f("DIREITO_CREDITO_IPI")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(f("DIREITO_CREDITO_IPI")->Text(), QStringLiteral("Sim"));
    for (const char *flag : {"CHK_INDUSTRIAL", "CHK_ATACADO", "CHK_VAREJO", "CHK_PRESTADOR_SERVICO",
                             "CHK_IMPORTADOR", "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO"})
        EXPECT_EQ(f(flag)->AsString(), QStringLiteral("N")) << flag;
}

TEST_F(CadastroFiscalTest, OneActivityFlagSetClearsTheOtherFiveButNotTheServiceFlag)
{
    empresa(501, 3);
    abrir(501);
    f("CHK_PRESTADOR_SERVICO")->setAsString(QStringLiteral("S"));
    f("CHK_VAREJO")->setAsString(QStringLiteral("S"));
    f("CHK_ATACADO")->setAsString(QStringLiteral("S"));
    EXPECT_EQ(f("CHK_ATACADO")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(f("CHK_VAREJO")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(f("CHK_PRESTADOR_SERVICO")->AsString(), QStringLiteral("S"));
    f("CHK_DESPOSITO_FECHADO")->setAsString(QStringLiteral("S"));
    EXPECT_EQ(f("CHK_ATACADO")->AsString(), QStringLiteral("N"));
    // Clearing a flag touches no other.
    f("CHK_DESPOSITO_FECHADO")->setAsString(QStringLiteral("N"));
    EXPECT_EQ(f("CHK_PRESTADOR_SERVICO")->AsString(), QStringLiteral("S"));
}

TEST_F(CadastroFiscalTest, CodedColumnsStoreThePositionOfTheirText)
{
    struct Caso {
        const char *coluna;
        const char *texto;
        int valor;
    };
    const Caso casos[] = {
        {"CRT", "4 - Mei", 3},
        {"CRT", "1 - Simples Nacional", 0},
        {"SITUACAO_ESPECIAL_INDICADOR", "4 - Encerramento", 5},
        {"REGISTRO_TRIB_ISSQN", "MEI", 5},
        {"TIPO_COD_PRODUTO_SPED", "Referência", 1},
        {"REGIME_ESCRITURACAO",
         "9 - Regime de Competência - Escrituração detalhada, com base nos registros dos Blocos \"A\", \"C\", \"D\" e \"F\"",
         2},
        {"CLASSIFICACAO_CONTRIBUINTE_IPI", "05 - Equiparado a industrial - Por opção", 5},
    };
    empresa(501, 3);
    abrir(501);
    for (const Caso &c : casos) {
        nx::db::Field *campo = f(c.coluna);
        campo->setText(L(c.texto));
        EXPECT_EQ(campo->AsInteger(), c.valor) << c.coluna << " " << c.texto;
        EXPECT_EQ(campo->Text(), L(c.texto)) << c.coluna;
    }
    // A text of no entry leaves the value as it was.
    f("CRT")->setText(QStringLiteral("7 - Outro"));
    EXPECT_EQ(f("CRT")->AsInteger(), 0);
}

TEST_F(CadastroFiscalTest, TheProfileIsSavedWithThePartyAndLoadsBack)
{
    empresa(501, 3);
    abrir(501);
    f("CRT")->setAsInteger(2);
    f("CHK_INDUSTRIAL")->setAsString(QStringLiteral("S"));
    f("FK_PRODUTO_FISCAL_GRUPO")->setAsInteger(51);
    f("CONTABILISTA_CNPJ")->setAsString(QStringLiteral("11.222.333/0001-81"));
    ASSERT_EQ(postar(), std::nullopt);
    FCadastro->Gravar();
    FCadastro->SendToDB();

    abrir(501);
    EXPECT_EQ(FFiscal->DtSet()->RecordCount(), 1);
    EXPECT_EQ(f("CRT")->Text(), QStringLiteral("3 - Regime Normal"));
    EXPECT_EQ(f("CHK_INDUSTRIAL")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(f("LKP_GRUPO_FISCAL_DESCRICAO")->AsString(), QStringLiteral("Grupo livre"));
    EXPECT_EQ(f("CONTABILISTA_CNPJ")->AsString(), QStringLiteral("11.222.333/0001-81"));
}

TEST_F(CadastroFiscalTest, ChecksBeforeAPost)
{
    struct Caso {
        const char *nome;
        int regimeGravado;   // REGIME_APURACAO_ICMS of the saved company
        int regimeAtual;     // the value being edited
        const char *empresa; // CHK_EMPRESA
        const char *contabilidade;
        bool validaSped;
        const char *coluna; // one column set before the post ("" none)
        QVariant valor;
        const char *mensagem; // "" accepted
    };
    const Caso casos[] = {
        {"valid CNPJ of an accountant", 3, 3, "N", "S", false, "CONTABILISTA_CNPJ", "11.222.333/0001-81", ""},
        {"invalid CNPJ of an accountant", 3, 3, "N", "S", false, "CONTABILISTA_CNPJ", "11.222.333/0001-00",
         "CNPJ Inválido"},
        {"bare mask of an accountant", 3, 3, "N", "S", false, "CONTABILISTA_CNPJ", ".   .   /    -", ""},
        {"invalid CNPJ of no accountant", 3, 3, "N", "N", false, "CONTABILISTA_CNPJ", "11.222.333/0001-00", ""},
        {"invalid CEI of a company", 3, 3, "S", "N", false, "CEI", "111111111111", "CEI inválido! Por favor verifique."},
        {"CEI of no company", 3, 3, "N", "N", false, "CEI", "111111111111", ""},
        {"lucro real, cumulative", 3, 3, "S", "N", true, "INCIDENCIA_TRIBUTARIA", 1,
         "Tipo de escrituração inválida para o tipo de regime de apuração da empresa!"},
        {"lucro real, apportioned credit", 3, 3, "S", "N", true, "METODO_CREDITO", 1,
         "Tipo de método de crédito inválido para o tipo de regime de apuração da empresa!"},
        {"lucro real without the bookkeeping checks", 3, 3, "S", "N", false, "METODO_CREDITO", 1, ""},
        {"lucro presumido, non-cumulative", 1, 1, "S", "N", true, "INCIDENCIA_TRIBUTARIA", 0,
         "Tipo de escrituração inválida para o tipo de regime de apuração da empresa!"},
        {"lucro presumido, cumulative", 1, 1, "S", "N", true, "INCIDENCIA_TRIBUTARIA", 1, ""},
        {"simples, both regimes", 2, 2, "S", "N", true, "INCIDENCIA_TRIBUTARIA", 2,
         "Escrituração de operações com incidência nos regimes não-cumulativo e cumulativo Estão atualmente em "
         "desenvolvimento)!"},
        {"mei, apportioned credit", 4, 4, "S", "N", true, "METODO_CREDITO", 1,
         "Método de Rateio Proporcional (Receita Bruta) atualmente em Desenvolvimento)!"},
    };
    int id = 600;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        empresa(++id, c.regimeGravado, c.empresa, c.contabilidade);
        abrir(id);
        FCadastro->Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->setAsInteger(c.regimeAtual);
        FFiscal->setValidaSPED(c.validaSped);
        if (*c.coluna)
            f(c.coluna)->setAsVariant(c.valor);
        const std::optional<QString> erro = postar();
        if (*c.mensagem)
            EXPECT_EQ(erro.value_or(QString()), L(c.mensagem));
        else
            EXPECT_EQ(erro, std::nullopt);
    }
}

TEST_F(CadastroFiscalTest, FeaturesStillInDevelopmentAreRefusedAsNotAvailable)
{
    empresa(501, 2);
    abrir(501);
    FFiscal->setValidaSPED(true);
    f("CRT")->setAsInteger(2);
    f("REGIME_ESCRITURACAO")->setAsInteger(0);
    EXPECT_THROW(FFiscal->Gravar(), TExceptionRecursoNaoDisponivel);
    f("REGIME_ESCRITURACAO")->setAsInteger(1);
    EXPECT_NO_THROW(FFiscal->Gravar());
}

TEST_F(CadastroFiscalTest, ASimplesCompanySavesWithoutTheContributionsColumns)
{
    empresa(501, 2);
    abrir(501);
    f("CRT")->setAsInteger(0);
    f("INCIDENCIA_TRIBUTARIA")->setAsInteger(1);
    f("METODO_CREDITO")->setAsInteger(0);
    f("TIPO_CONTRIBUICAO")->setAsInteger(1);
    f("CEI")->setAsString(QStringLiteral("  .   .     /  "));
    ASSERT_EQ(postar(), std::nullopt);
    for (const char *c : {"INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "REGIME_ESCRITURACAO", "TIPO_CONTRIBUICAO", "CEI"})
        EXPECT_TRUE(f(c)->IsNull()) << c;
}

TEST_F(CadastroFiscalTest, SimplesCompaniesSharingAFiscalGroupShareTheirCrt)
{
    empresa(501, 2);
    abrir(501);
    f("CHK_VAREJO")->setAsString(QStringLiteral("S"));
    f("FK_PRODUTO_FISCAL_GRUPO")->setAsInteger(50);
    f("CRT")->setAsInteger(0);
    EXPECT_EQ(postar().value_or(QString()),
              QStringLiteral("Existe outra empresa Simples Nacional com o mesmo Grupo Fiscal mas o CRT diferente!\r\n"
                             "Para utilizar o mesmo Grupo Fiscal o CRT deve ser o mesmo entre as empresas."));
    f("CRT")->setAsInteger(1);
    EXPECT_EQ(postar(), std::nullopt);
}

TEST_F(CadastroFiscalTest, AFiscalGroupOfAnotherCompanyAsksForTheSameRegimeAndActivity)
{
    struct Caso {
        const char *nome;
        int regime;
        const char *flag; // activity flag set before the group
        const char *mensagem;
        bool grupoFica;
    };
    const Caso casos[] = {
        {"same regime and activity", 2, "CHK_VAREJO", "", true},
        {"other regime", 3, "CHK_VAREJO",
         "Não é possivel associar esse grupo fiscal, por que uma outra empresa, com Regime de Apuracao de ICMS, "
         "diferente já está associado a ela!",
         false},
        {"other activity", 2, "CHK_ATACADO",
         "Existe uma outra empresa com o mesmo Grupo Fiscal porem com outro Ramo de Atividade, por favor confira os "
         "dados!",
         true},
    };
    int id = 700;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        empresa(++id, c.regime);
        abrir(id);
        f(c.flag)->setAsString(QStringLiteral("S"));
        QString erro;
        try {
            f("FK_PRODUTO_FISCAL_GRUPO")->setAsInteger(50);
        } catch (const TExceptionValidacao &e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, L(c.mensagem));
        EXPECT_EQ(f("FK_PRODUTO_FISCAL_GRUPO")->IsNull(), !c.grupoFica);
    }
}

TEST_F(CadastroFiscalTest, AFiscalGroupOfACompanyOfAnotherStateCannotBeKept)
{
    empresa(801, 2);
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (801, 801, 0, 'PR')"));
    FCadastro = makeUnique<TCad_Cadastro>(Banco());
    auto *endereco = make<TCad_CadastroEnderecoFaturamento>(FCadastro.get());
    FFiscal = make<TCad_CadastroFiscal>(FCadastro.get());
    FCadastro->LoadFromDBChildrens({801});
    ASSERT_EQ(endereco->Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("PR"));
    FCadastro->Editar();
    FFiscal->Incluir();
    f("CHK_VAREJO")->setAsString(QStringLiteral("S"));
    QString erro;
    try {
        f("FK_PRODUTO_FISCAL_GRUPO")->setAsInteger(50);
    } catch (const TExceptionValidacao &e) {
        erro = e.message();
    }
    EXPECT_EQ(erro, QStringLiteral("Não é possivel associar esse grupo fiscal, por que uma outra empresa com estado "
                                   "diferente já está associado a ela!"));
    EXPECT_TRUE(f("FK_PRODUTO_FISCAL_GRUPO")->IsNull());

    // In the company's state the group is kept.
    endereco->Editar();
    endereco->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("SP"));
    EXPECT_NO_THROW(f("FK_PRODUTO_FISCAL_GRUPO")->setAsInteger(50));
    EXPECT_EQ(f("FK_PRODUTO_FISCAL_GRUPO")->AsInteger(), 50);
}
