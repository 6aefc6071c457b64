// Choosing, changing and saving the default theme colours over the system
// parameters row, without the form.

#include "support/DatabaseFixtures.h"
#include "MensagemTeste.h"

#include "config/Cad_CoresSistema.h"
#include "config/Cfg_CoresSistema.h"
#include "config/Cfg_CoresSistemaEdicao.h"
#include "config/Cfg_Parametro.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"

namespace {

class Cfg_CoresSistemaEdicaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        T_ControleTBaseRegistro::INICIALIZAR();
        base.Executar({QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (1, "
                                      "'Loja', 'S', 0)"),
                       QStringLiteral("update PARAMETROS set FK_EMPRESA = 1")});
    }
    void TearDown() override
    {
        T_ControleTBaseRegistro::FINALIZAR();
        TBaseDadosPadrao::FINALIZAR();
    }

    // Opens the editing as the form does for the general default.
    struct Tela {
        std::unique_ptr<TCfg_Parametro> par;
        TCad_CoresSistemaParametros *cores;
        std::unique_ptr<TCfg_CoresSistemaEdicao> edicao;
        explicit Tela(bool pGenerica)
        {
            par = makeUnique<TCfg_Parametro>(TBaseDadosPadrao::BD());
            par->LoadFromDB({1});
            cores = make<TCad_CoresSistemaParametros>(par.get());
            cores->LoadFromDB({}); // every row: the select has no parameter
            edicao = std::make_unique<TCfg_CoresSistemaEdicao>(*par, *cores, pGenerica);
            edicao->Iniciar();
        }
        void salvar()
        {
            teste::Mensagens aviso;
            edicao->Salvar();
            EXPECT_TRUE(aviso.Todos().contains(QStringLiteral("deve ser reiniciado"))) << aviso.Todos().toStdString();
        }
    };
    QString linha()
    {
        return base.Consultar(QStringLiteral("select TEMA || '|' || TIPO || '|' || COR_TITULO || '|' || COR_FUNDO || "
                                             "'|' || ESTILO_FONT || '|' || FK_PARAMETROS from SYS_CORES_PARAMETROS"))
            .toString();
    }

    nx::test::DataLayerDatabase base;
};

TEST_F(Cfg_CoresSistemaEdicaoTest, AClassicThemeIsSavedThenACustomColourThenADashboardThemeKeepsTheColours)
{
    {
        Tela t(false);
        EXPECT_EQ(t.edicao->Posicao(), 1); // no row: the first built-in theme
        EXPECT_EQ(t.edicao->Temas().size(), 14); // no dashboard themes outside the generic edition
        EXPECT_TRUE(!t.edicao->PodeFechar());
        t.edicao->TemaChange(3); // "Azeite"
        t.salvar();
        EXPECT_TRUE(t.edicao->PodeFechar());
    }
    EXPECT_EQ(linha(), QStringLiteral("2|0|%1|%2|Tahoma|1").arg(0x537B6C).arg(0x72B5D1));
    {
        Tela t(false);
        EXPECT_EQ(t.edicao->Posicao(), 3);
        t.edicao->CorEscolhida(QStringLiteral("COR_FUNDO"), 0x123456);
        EXPECT_EQ(t.edicao->Posicao(), 0);
        t.salvar();
    }
    EXPECT_EQ(linha(), QStringLiteral("-1|0|%1|%2|Tahoma|1").arg(0x537B6C).arg(0x123456));
    {
        Tela t(true);
        EXPECT_EQ(t.edicao->Temas().size(), 27);
        t.edicao->TemaChange(1); // a classic theme overwrites the colours...
        t.edicao->TemaChange(15); // ...and a dashboard one puts the loaded ones back
        t.salvar();
    }
    EXPECT_EQ(linha(), QStringLiteral("14|3|%1|%2|Tahoma|1").arg(0x537B6C).arg(0x123456));
    {
        // Outside the generic edition a stored dashboard theme opens as custom.
        Tela t(false);
        EXPECT_EQ(t.edicao->Posicao(), 0);
        t.edicao->Cancelar();
        EXPECT_TRUE(t.edicao->PodeFechar());
    }
}

TEST_F(Cfg_CoresSistemaEdicaoTest, CodedColumnsAndNewRowDefaults)
{
    Tela t(true);
    EXPECT_EQ(t.cores->Campo(QStringLiteral("NOME_TEMA_AVANCADO"))->AsString(), QStringLiteral("Windows"));
    EXPECT_EQ(t.cores->Campo(QStringLiteral("MODELO_NAVEGACAO"))->DisplayText(), QStringLiteral("Abas"));
    t.cores->Campo(QStringLiteral("TIPO"))->setText(QStringLiteral("nenhum"));
    EXPECT_EQ(t.cores->Campo(QStringLiteral("TIPO"))->AsInteger(), -1);
    t.edicao->Cancelar();
}

} // namespace
