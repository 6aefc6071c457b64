// The maker-side configuration of the logged-in user.

#include "support/DatabaseFixtures.h"

#include "common/DadosGerais.h"
#include "config/SysCfgBancoAbs.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgNolvexGlobals.h"

namespace {

class SysCfgNolvexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        DadosGerais->UsuarioAtual().ID = 7;
        DadosGerais->UsuarioAtual().Nome = QStringLiteral("joana");
        base.Executar({
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (7, 'joana', null)"),
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (8, 'pedro', 30)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (30, 'Pedro Silva', 'Pedrão')"),
            QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (4, 'Analista', 6)"),
            QStringLiteral("insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (5, 'Suporte SP')"),
            QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) "
                           "values (1, 30, 4, 5)"),
            QStringLiteral("insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (1, 30, 2)"),
            QStringLiteral("insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (2, 30, 5)"),
        });
    }
    void TearDown() override
    {
        DadosGerais->UsuarioAtual() = TUsuarioVO();
    }

    nx::test::DataLayerDatabase base;
    TSysCfgBancoAbs banco{*base.Conexao};
};

TEST_F(SysCfgNolvexTest, AUserWithoutAnEmployeeRecordHasOnlyTheSessionsIdAndName)
{
    TSysCfgNolvex cfg;
    TSysCfgNolvexLoader(banco).Load(&cfg);
    const TSysCfgNolvexUsuario &u = *cfg.Usuario();
    EXPECT_EQ(u.UsuarioID, 7);
    EXPECT_EQ(u.UsuarioNome, QStringLiteral("joana"));
    EXPECT_EQ(u.FuncionarioID, 0);
    EXPECT_TRUE(u.FuncionarioNome.isEmpty());
    EXPECT_EQ(u.FuncaoID, 0);
    EXPECT_EQ(u.DepartamentoID, 0);
    EXPECT_TRUE(u.DepartamentoNome.isEmpty());
    EXPECT_EQ(int(u.Grau), 255);
    EXPECT_EQ(int(u.Cargo), 255);
    EXPECT_EQ(banco.NroTransactionAberta(), 0);
}

TEST_F(SysCfgNolvexTest, AnEmployeeGetsFunctionDepartmentRoleAndTheLevelOfTheFirstSupportRow)
{
    DadosGerais->UsuarioAtual().ID = 8;
    DadosGerais->UsuarioAtual().Nome = QStringLiteral("pedro");
    TSysCfgNolvex cfg;
    TSysCfgNolvexLoader(banco).Load(&cfg);
    const TSysCfgNolvexUsuario &u = *cfg.Usuario();
    EXPECT_EQ(u.UsuarioID, 8);
    EXPECT_EQ(u.FuncionarioID, 30);
    EXPECT_EQ(u.FuncionarioNome, QStringLiteral("Pedrão"));
    EXPECT_EQ(u.FuncaoID, 4);
    EXPECT_EQ(u.FuncaoNome, QStringLiteral("Analista"));
    EXPECT_EQ(u.DepartamentoID, 5);
    EXPECT_EQ(u.DepartamentoNome, QStringLiteral("Suporte SP"));
    EXPECT_EQ(u.Cargo, CarTp_SuporteSP);
    // Two support rows: the first one the statement returns decides.
    banco.StartTransaction();
    TCfgDataSet ds = banco.Consultar(TSysCfgNolvexLoader::SQLUsuario(), {{QStringLiteral("ID"), 8}});
    banco.Rollback();
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(int(u.Grau), ds.FieldByName(QStringLiteral("GRAU")).toInt());
}

TEST_F(SysCfgNolvexTest, AFailedReadIsRolledBackAndPrefixed)
{
    base.Executar({QStringLiteral("drop table SUPORTE_DEPTO_INTEGRANTE")});
    TSysCfgNolvex cfg;
    try {
        TSysCfgNolvexLoader(banco).Load(&cfg);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro ao carregar configurações (Nolvex)\r")))
            << e.message().toStdString();
    }
    EXPECT_EQ(banco.NroTransactionAberta(), 0);
}

TEST_F(SysCfgNolvexTest, TheProgramsTreeStaysEmptyUntilLoaded)
{
    const auto padrao = TSysCfgGlobals::BancoPadrao();
    TSysCfgGlobals::BancoPadrao() = [this] { return &banco; };
    TSysCfgNolvexGlobals::INICIALIZAR();
    TSysCfgNolvex *cfg = TSysCfgNolvexGlobals::SysCfg();
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->Usuario()->UsuarioID, 0);
    EXPECT_EQ(int(cfg->Usuario()->Grau), 255);
    EXPECT_EQ(&TSysCfgNolvexGlobals::Loader()->Banco(), &banco);
    TSysCfgNolvexGlobals::Loader()->Load(cfg);
    EXPECT_EQ(cfg->Usuario()->UsuarioID, 7);
    TSysCfgNolvexGlobals::FINALIZAR();
    EXPECT_EQ(TSysCfgNolvexGlobals::SysCfg(), nullptr);
    TSysCfgGlobals::BancoPadrao() = padrao;
}

} // namespace
