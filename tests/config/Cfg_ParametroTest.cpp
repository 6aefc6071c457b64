// The system parameters row through its business object on a migrated
// database: loading with descriptions, editing with the rules, refused
// posts and saving.

#include "support/DatabaseFixtures.h"

#include "config/Cfg_Parametro.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"

namespace {

class Cfg_ParametroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        T_ControleTBaseRegistro::INICIALIZAR();
        base.Executar({
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, CHK_TRANSPORTADORA, STATUS) "
                           "values (1, 'Loja Centro', 'S', 'N', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, CHK_TRANSPORTADORA, STATUS) "
                           "values (2, 'Rápido Fretes', 'N', 'S', 0)"),
            QStringLiteral("insert into EMAIL (ID, EMAIL) values (4, 'suporte@loja.com.br')"),
            QStringLiteral("insert into OS_SITUACAO (ID, DESCRICAO, OS_STATUS) values (5, 'Aberta', 0)"),
            QStringLiteral("insert into PEDIDO_SITUACAO (ID, DESCRICAO) values (6, 'Conferido')"),
            QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (7, 'Encomenda', 26)"),
            QStringLiteral("update PARAMETROS set FK_EMPRESA = 1, FK_EMAIL_PADRAO_SUPORTE = 4, "
                           "OS_FK_OS_SITUACAO_ABERTO = 5, FK_CONFPED_SITUACAO_ERRO = 6, CB_PESOTOTAL = '8,12', "
                           "CB_VALORTOTAL = null, PDV_TROCA_TIPO = 0, GERA_CREDITO_DEVOLUCAO_VENDA = 'S', "
                           "ENVIADO = 'S' where ID = 1"),
        });
        par = makeUnique<TCfg_Parametro>(TBaseDadosPadrao::BD());
        par->LoadFromDB({1});
    }
    void TearDown() override
    {
        par.reset();
        T_ControleTBaseRegistro::FINALIZAR();
        TBaseDadosPadrao::FINALIZAR();
    }

    nx::db::Field *f(const char *pNome) { return par->Campo(QString::fromLatin1(pNome)); }
    // The message of the refused post, empty when it went through.
    QString gravar()
    {
        try {
            par->Gravar();
            return {};
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
    }
    QString noBanco(const char *pColuna)
    {
        return base.Consultar(QStringLiteral("select %1 from PARAMETROS where ID = 1").arg(QLatin1String(pColuna)))
            .toString();
    }

    nx::test::DataLayerDatabase base;
    std::unique_ptr<TCfg_Parametro> par;
};

TEST_F(Cfg_ParametroTest, LoadsTheRowWithDescriptionsBarcodeHalvesAndTexts)
{
    ASSERT_EQ(par->DtSet()->RecordCount(), 1);
    const struct {
        const char *campo;
        const char *valor;
    } esperados[] = {
        {"LKP_NOME_EMPRESA", "Loja Centro"},
        {"LKP_EMAIL_PADRAO_SUPORTE", "suporte@loja.com.br"},
        {"LKP_OS_SITUACAO_ABERTO", "Aberta"},
        {"LKP_SituacaoErro", "Conferido"},
        {"LKP_TRANSPORTADORA", ""},
        {"CB_PESO_INI", "8"},
        {"CB_PESO_FIM", "12"},
        {"CB_VALOR_INI", "0"},
        {"CB_VALOR_FIM", "0"},
    };
    for (const auto &e : esperados)
        EXPECT_EQ(f(e.campo)->AsString(), QString::fromUtf8(e.valor)) << e.campo;
    // Coded columns show their texts and take them back.
    EXPECT_EQ(f("PDV_TROCA_TIPO")->DisplayText(), QStringLiteral("Completa"));
    par->Editar();
    f("UTILIZA_NRO_FICHA")->setText(QStringLiteral("Sim, Com comando específico para abrir ficha"));
    EXPECT_EQ(f("UTILIZA_NRO_FICHA")->AsInteger(), 1);
    par->Cancelar();
    EXPECT_EQ(par->DtSet()->RegStatus(), RegSt_Browsing);
}

TEST_F(Cfg_ParametroTest, EditingRunsTheRulesAndTheLookupsAndSavesTheRow)
{
    par->Editar();
    f("PDV_TROCA_TIPO")->setAsInteger(1);
    EXPECT_EQ(f("GERA_CREDITO_DEVOLUCAO_VENDA")->AsString(), QStringLiteral("N"));
    f("TAXA_SERVICO")->setAsInteger(-10);
    EXPECT_EQ(f("TAXA_SERVICO")->AsInteger(), 10);
    // A key column fetches its description under the lookup's condition.
    f("FK_TRANSPORTADORA")->setAsInteger(2);
    EXPECT_EQ(f("LKP_TRANSPORTADORA")->AsString(), QStringLiteral("Rápido Fretes"));
    f("CB_VALOR_INI")->setAsInteger(3);
    f("CB_VALOR_FIM")->setAsInteger(9);
    ASSERT_EQ(gravar(), QString());
    par->SendToDB();

    EXPECT_EQ(noBanco("PDV_TROCA_TIPO"), QStringLiteral("1"));
    EXPECT_EQ(noBanco("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("N"));
    EXPECT_EQ(noBanco("FK_TRANSPORTADORA"), QStringLiteral("2"));
    EXPECT_EQ(noBanco("CB_VALORTOTAL"), QStringLiteral("3,9"));
    EXPECT_EQ(noBanco("CB_PESOTOTAL"), QStringLiteral("8,12"));
    EXPECT_EQ(noBanco("ENVIADO"), QStringLiteral("N"));
    EXPECT_EQ(base.Consultar(QStringLiteral("select TAXA_SERVICO from PARAMETROS where ID = 1")).toDouble(), 10.0);
}

TEST_F(Cfg_ParametroTest, AnInconsistentRowIsRefusedAndNothingIsSent)
{
    par->Editar();
    f("FK_TIPO_PEDIDO_ENCOMENDA")->setAsInteger(7);
    EXPECT_EQ(f("LKP_TPP_ENCOMENDA")->AsString(), QString()); // not a stock-out type: no description
    EXPECT_EQ(gravar(), QStringLiteral("O módulo de encomenda deverá ser totalmente preenchido em caso de uso!"));
    EXPECT_EQ(par->DtSet()->State(), nx::db::dsEdit);
    f("FK_TIPO_PEDIDO_ENCOMENDA")->Clear();
    base.Executar({QStringLiteral("update CADASTRO set STATUS = 2 where ID = 1")});
    EXPECT_EQ(gravar(), QStringLiteral("Empresa padrão selecionada está inativa!"));
    par->Cancelar();
    par->SendToDB();
    EXPECT_EQ(noBanco("ENVIADO"), QStringLiteral("S"));
    EXPECT_EQ(noBanco("FK_TIPO_PEDIDO_ENCOMENDA"), QString());
}

TEST_F(Cfg_ParametroTest, ANewRowStartsWithTheDefaults)
{
    par->Incluir();
    EXPECT_EQ(f("PDV_TROCA_TIPO")->AsInteger(), 0);
    EXPECT_EQ(f("UTILIZA_NRO_FICHA")->AsInteger(), 0);
    EXPECT_EQ(f("CONTROLE_CAIXA")->DisplayText(), QStringLiteral("Não"));
    par->Cancelar();
}

} // namespace
