// The approval check of a customer in pre-registration: what the dialog
// shows, the buttons of each kind of movement, the results, and
// "Continuar" only with the permission.

#include "support/DatabaseFixtures.h"

#include "common/DadosGerais.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "registry/parties/fOtr_ClientePreCadastroValida.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

constexpr int kUsuario = 77;
const QString kModulo = QStringLiteral("FUNCAPROVACAOCLIENTEINCLUIRCLIENTEBLOQUEADONOMOVIM");

class AprovacaoClienteTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("update or insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS_APROVACAO, "
                                "LIMITE_VENDA_VALOR) values (970, 'Mercado Pre Ltda', 'Mercado Pre', 2, 1500)"));
        if (!DadosGerais) {
            TDadosGerais::INICIALIZAR();
            FCriouDadosGerais = true;
        }
        FUsuarioAnterior = DadosGerais->UsuarioAtual().ID;
        DadosGerais->UsuarioAtual().ID = kUsuario;
        permitir(SysPerc_Nao);
    }
    void TearDown() override
    {
        DadosGerais->UsuarioAtual().ID = FUsuarioAnterior;
        // The program's own start-up (another test of this process) makes it.
        if (FCriouDadosGerais)
            TDadosGerais::FINALIZAR();
        nx::test::DefaultConnectionTest::TearDown();
    }

    static void permitir(TSysPermicao pAcesso)
    {
        TSysCfgUsuarios *u = GSysCfg()->Usuario(kUsuario);
        u->UsuarioTipo = UsTp_Usuario;
        u->PermissaoLista[kModulo].Acesso = pAcesso;
    }

    static void noDialogo(std::function<void(TfOtr_ClientePreCadastroValida *)> pPasso)
    {
        QTimer::singleShot(0, [pPasso] {
            auto *d = qobject_cast<TfOtr_ClientePreCadastroValida *>(QApplication::activeModalWidget());
            if (!d) {
                noDialogo(pPasso);
                return;
            }
            pPasso(d);
        });
    }

    int FUsuarioAnterior = 0;
    bool FCriouDadosGerais = false;
};

} // namespace

TEST_F(AprovacaoClienteTest, TheDialogShowsTheCustomerAndTheOrderButtons)
{
    noDialogo([](TfOtr_ClientePreCadastroValida *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Cliente Não Aprovado ou em Pré-Cadastro!"));
        EXPECT_EQ(d->DBLbl_Cliente->text(), QStringLiteral("Mercado Pre"));
        // The approval status as stored, left-aligned.
        EXPECT_EQ(d->DBLbl_StatusAprovacao->text(), QStringLiteral("2"));
        EXPECT_TRUE(d->DBLbl_StatusAprovacao->alignment() & Qt::AlignLeft);
        EXPECT_TRUE(d->DBLbl_LimiteCredito->alignment() & Qt::AlignLeft);
        EXPECT_TRUE(d->Btn_CancelarPedido->isVisible());
        d->Btn_CancelarPedido->click();
    });
    EXPECT_EQ(T_ClientePreCadastroValida::ExecutePedido(970, 0), TTpRs_Cancelar);

    noDialogo([](TfOtr_ClientePreCadastroValida *d) { d->Btn_Voltar->click(); });
    EXPECT_EQ(T_ClientePreCadastroValida::ExecutePedido(970, 0), TTpRs_Voltar);
}

TEST_F(AprovacaoClienteTest, InvoicesAndAccountsNeverOfferToCancelTheOrder)
{
    struct Caso {
        const char *nome;
        std::function<bool()> executar;
    };
    const Caso casos[] = {
        {"invoice", [] { return T_ClientePreCadastroValida::ExecuteNota(970, 0); }},
        {"account", [] { return T_ClientePreCadastroValida::ExecuteConta(970, 0); }},
    };
    for (const Caso &c : casos) {
        bool cancelarVisivel = true;
        noDialogo([&](TfOtr_ClientePreCadastroValida *d) {
            cancelarVisivel = d->Btn_CancelarPedido->isVisible();
            d->Btn_Voltar->click();
        });
        EXPECT_FALSE(c.executar()) << c.nome;
        EXPECT_FALSE(cancelarVisivel) << c.nome;
    }
}

TEST_F(AprovacaoClienteTest, ContinuingNeedsThePermission)
{
    bool ficouAberto = false;
    noDialogo([&](TfOtr_ClientePreCadastroValida *d) {
        EXPECT_THROW(d->Continuar(), TExceptionValidacao);
        ficouAberto = d->isVisible();
        permitir(SysPerc_Sim);
        d->Btn_Continuar->click();
    });
    EXPECT_EQ(T_ClientePreCadastroValida::ExecutePedido(970, 0), TTpRs_Continuar);
    EXPECT_TRUE(ficouAberto);

    noDialogo([](TfOtr_ClientePreCadastroValida *d) { d->Btn_Continuar->click(); });
    EXPECT_TRUE(T_ClientePreCadastroValida::ExecuteNota(970, 0));
}
