// The initialisation driver: the class initialisers run in their fixed
// order, each under its own name, and those whose classes do not exist yet
// are skipped and listed.

#include "lookup/catalog/PF_Consulta.h"
#include "shell/tarefas/AnalyticsSender.h"
#include "shell/tarefas/SysControlleds.h"
#include "shell/tarefas/Trd_Alert.h"
#include "shell/tarefas/Trd_InternetStatus.h"
#include "config/CorPadrao.h"
#include "common/DadosGerais.h"
#include "config/SysCfgNolvexGlobals.h"
#include "data/ControleTBaseRegistro.h"
#include "data/BaseDadosPadrao.h"
#include "services/google/Otr_GoogleAPI.h"
#include "services/mail/EMail.h"
#include "services/mail/Otr_GoogleEmailAPI.h"
#include "services/mail/Otr_MicrosoftAPI.h"
#include "shell/Login.h"
#include "shell/PermissaoPadrao.h"
#include "shell/SysController.h"
#include "shell/forms/ProgramaNolvex.h"
#include "ui/touch/Otr_NolvexRemoteUtils.h"
#include "ui/touch/PF_InterfaceFMX.h"
#include "ui/touch/PF_InterfaceTouch.h"

#include <gtest/gtest.h>

namespace {

struct Executor {
    explicit Executor(std::function<void(const TProgramaNolvex::TInicializador &)> pNovo)
        : FAnterior(TProgramaNolvex::ExecutorInicializacao())
    {
        TProgramaNolvex::ExecutorInicializacao() = std::move(pNovo);
    }
    ~Executor() { TProgramaNolvex::ExecutorInicializacao() = FAnterior; }
    std::function<void(const TProgramaNolvex::TInicializador &)> FAnterior;
};

TEST(InicializacaoTest, RunsTheExistingInitialisersInTheFixedOrder)
{
    QStringList chamados;
    QList<void (*)()> funcoes;
    {
        Executor gravador([&](const TProgramaNolvex::TInicializador &i) {
            chamados << QLatin1String(i.Nome);
            funcoes << i.Inicializar;
        });
        TProgramaNolvex::InicializarSistema();
    }
    const QStringList esperados{
        "TPF_InterfaceTouch", "T_ControleTBaseRegistro", "TPF_Versao", "TBaseDadosPadrao", "CacheCorPadraoInicializar", "TAbsDataBase",
        "TConsultaGenerica", "TSysCfgGlobals", "TConstanteInitialization", "TDadosGerais", "TTipoComumInitialization",
        "TPF_Interface", "T_SysControlleds", "TPF_InterfaceFMX", "T_EMail", "T_Navegador", "T_QuricolCode", "TOtr_OnClickSecurity",
        "TPF_Consulta", "TOtr_NolvexRemoteUtils", "TOtr_GlobalAlert", "TTrd_Alert", "T_SysControlledInicializationInternetStatus",
        "TOtr_GlobalSearchMenu", "TSysCfgNolvexGlobals",
        "TPermissaoPadrao", "TDM_LoadImages", "TTipoCadastroSimplificadoInitialization", "TfCad_CadastroInfoSimplificado",
        "T_Login", "T_TerminalBroadcast", "TDPIAwarenessInitialization", "TAnalyticsSenderTiposInitialization", "TOtr_GoogleAPI", "TOtr_MicrosoftAPI",
        "TOtr_GoogleEmailAPI"};
    EXPECT_EQ(chamados, esperados);
    // Each name is wired to its own class.
    const std::pair<const char *, void (*)()> ligados[] = {
        {"T_ControleTBaseRegistro", &T_ControleTBaseRegistro::INICIALIZAR},
        {"TBaseDadosPadrao", &TBaseDadosPadrao::INICIALIZAR},
        {"CacheCorPadraoInicializar", &CacheCorPadraoInicializar},
        {"TDadosGerais", &TDadosGerais::INICIALIZAR},
        {"T_SysControlleds", &T_SysControlledTarefas::INICIALIZAR},
        {"TTrd_Alert", &TTrd_Alert::INICIALIZAR},
        {"T_SysControlledInicializationInternetStatus", &T_SysControlledInicializationInternetStatus::INICIALIZAR},
        {"TAnalyticsSenderTiposInitialization", &TAnalyticsSenderTiposInitialization::INICIALIZAR},
        {"TSysCfgNolvexGlobals", &TSysCfgNolvexGlobals::INICIALIZAR},
        {"TPermissaoPadrao", &TPermissaoPadrao::INICIALIZAR},
        {"T_Login", &T_Login::INICIALIZAR},
        {"TPF_InterfaceTouch", &TPF_InterfaceTouch::INICIALIZAR},
        {"TPF_InterfaceFMX", &TPF_InterfaceFMX::INICIALIZAR},
        {"T_EMail", &T_EMail::INICIALIZAR},
        {"TOtr_GoogleAPI", &TOtr_GoogleAPI::INICIALIZAR},
        {"TOtr_MicrosoftAPI", &TOtr_MicrosoftAPI::INICIALIZAR},
        {"TOtr_GoogleEmailAPI", &TOtr_GoogleEmailAPI::INICIALIZAR},
        {"TOtr_NolvexRemoteUtils", &TOtr_NolvexRemoteUtils::INICIALIZAR},
        {"TPF_Consulta", &TPF_Consulta::INICIALIZAR},
    };
    for (const auto &[nome, funcao] : ligados) {
        const qsizetype i = chamados.indexOf(QLatin1String(nome));
        ASSERT_GE(i, 0) << nome;
        EXPECT_EQ(funcoes[i], funcao) << nome;
    }
}

TEST(InicializacaoTest, TheTableHoldsAllFortyThreeAndListsTheMissingOnes)
{
    const auto lista = TProgramaNolvex::Inicializadores();
    ASSERT_EQ(lista.size(), 43u);
    EXPECT_STREQ(lista.front().Nome, "TPF_InterfaceTouch");
    EXPECT_STREQ(lista[13].Nome, "T_SysControlleds");
    EXPECT_STREQ(lista[31].Nome, "TDM_LoadImages");
    EXPECT_STREQ(lista.back().Nome, "T_ConstruirMenuDinamico");
    const QStringList pendentes = TProgramaNolvex::InicializadoresPendentes();
    // The lookups above the shell register four of them; the alert
    // centre, the screen search and the terminal discovery three more.
    EXPECT_EQ(pendentes.size(), 7);
    EXPECT_FALSE(pendentes.contains(QStringLiteral("TPF_Consulta")));
    EXPECT_FALSE(pendentes.contains(QStringLiteral("TConsultaGenerica")));
    EXPECT_EQ(pendentes.first(), QStringLiteral("T_DBLoaderDef"));
    EXPECT_FALSE(pendentes.contains(QStringLiteral("TOtr_GlobalAlert")));
    EXPECT_FALSE(pendentes.contains(QStringLiteral("T_TerminalBroadcast")));
    EXPECT_FALSE(pendentes.contains(QStringLiteral("T_Login")));
    QSet<QString> nomes;
    for (const auto &i : lista)
        nomes.insert(QLatin1String(i.Nome));
    EXPECT_EQ(nomes.size(), 43); // no name twice
}

} // namespace
