#include "BaseFolderFixture.h"

#include "common/CIDados.h"
#include "common/DPIAwarenessManager.h"
#include "common/ProxyCfgIni.h"
#include "common/SefazCfgIni.h"
#include "common/TerminalCfgIni.h"
#include "platform/settings/IniFile.h"

#include <QDir>
#include <QStandardPaths>

#include <map>

namespace {

// The TERMINAL table of the tests: id by code.
class ArquivosIniTest : public BaseFolderFixture {
protected:
    void SetUp() override
    {
        BaseFolderFixture::SetUp();
        T_TerminalCfgIni::SetConsultaTerminal([this](const QString &campo, int valor) -> QVariant {
            ++consultas;
            for (const auto &[id, codigo] : terminais) {
                if ((campo == "ID" && id == valor) || (campo == "COD_TERMINAL" && codigo == valor))
                    return id;
            }
            return {};
        });
    }
    void TearDown() override
    {
        T_TerminalCfgIni::SetConsultaTerminal({});
        BaseFolderFixture::TearDown();
    }

    std::map<int, int> terminais{{12, 7}, {20, 9}};
    int consultas = 0;
};

} // namespace

TEST_F(ArquivosIniTest, TerminalIdFromTheOlderCodeIsLookedUpOnce)
{
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 0) << "no file";
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(false));

    writeFile("TERMINAL.INI", "[TERMINAL]\nTERMINAL=7\n");
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 12);
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(nx::IniFile(file("TERMINAL.INI")).ReadInteger("TERMINAL", "TERMINAL_ID", 0), 12);
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 12);
    EXPECT_EQ(consultas, 1) << "the id is read from the file afterwards";

    writeFile("TERMINAL.INI", "[TERMINAL]\nTERMINAL=8\n");
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 0) << "a code without a row";
    EXPECT_FALSE(nx::IniFile(file("TERMINAL.INI")).ValueExists("TERMINAL", "TERMINAL_ID"));
}

TEST_F(ArquivosIniTest, TerminalFileExistenceWithAndWithoutTheRow)
{
    writeFile("TERMINAL.INI", "[TERMINAL]\nTERMINAL_ID=20\n");
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(false));
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(true));
    terminais.erase(20);
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(false));
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(true));
}

TEST_F(ArquivosIniTest, CreatingTheTerminalFileMakesItsFolders)
{
    DadosGerais->setPathTerminalIni(file("empresas/0001/TERMINAL.INI"));
    T_TerminalCfgIni::CriaTerminalIni(33);
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), 33);
    T_TerminalCfgIni::SetIniStr("IMPRESSORA", "NOME", QStringLiteral("Térmica"));
    T_TerminalCfgIni::SetIniInt("IMPRESSORA", "VIAS", 2);
    EXPECT_EQ(T_TerminalCfgIni::GetIniInt("impressora", "vias", 0), 2);
    EXPECT_EQ(T_TerminalCfgIni::GetIniInt("impressora", "falta", -1), -1);
    EXPECT_EQ(nx::IniFile(file("empresas/0001/TERMINAL.INI")).ReadString("IMPRESSORA", "NOME"), QStringLiteral("Térmica"));
}

TEST_F(ArquivosIniTest, TaxAuthorityOptionsAreTrueUnlessExactlyNotS)
{
    EXPECT_TRUE(TSefazCfgIni::RetornaConfigs("SP").ForcarGerarTagRejeicao938) << "no file";
    QDir().mkpath(file("schemas"));
    writeFile("schemas/configSefaz.ini",
              "[ESTADO_SP]\nForcarGerarTagRejeicao938=N\nResposavelTecnico=S\n"
              "[ESTADO_MG]\nForcarGerarTagRejeicao938=s\n");
    struct Case { const char *uf; bool forcar; bool responsavel; };
    const Case cases[] = {{"SP", false, true}, {"MG", false, true}, {"RJ", true, true}};
    for (const Case &c : cases) {
        const TSefazConfigs cfg = TSefazCfgIni::RetornaConfigs(QString::fromLatin1(c.uf));
        EXPECT_EQ(cfg.ForcarGerarTagRejeicao938, c.forcar) << c.uf;
        EXPECT_EQ(cfg.ResposavelTecnico, c.responsavel) << c.uf;
    }
}

TEST_F(ArquivosIniTest, ProxySettingsWithAProtectedPassword)
{
    QStandardPaths::setTestModeEnabled(true);
    const TProxyConfigs vazio = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_FALSE(vazio.Proxy_Utiliza);
    EXPECT_TRUE(vazio.Proxy_Host.isEmpty());
    const nx::IniFile criado(file("proxyConfig.ini"));
    EXPECT_EQ(criado.ReadSection("PROXY_CONFIGS"),
              QStringList({"PROXY_HOST", "PROXY_PORT", "PROXY_USER", "PROXY_PASS", "PROXY_UTILIZA"}));
    EXPECT_EQ(criado.ReadString("PROXY_CONFIGS", "PROXY_UTILIZA"), "N");

    TProxyCfgIni::GravaConfigsProxy("proxy.local", 3128, true, QStringLiteral("s3nhá"), "joao");
    const QString gravada = nx::IniFile(file("proxyConfig.ini")).ReadString("PROXY_CONFIGS", "PROXY_PASS");
    EXPECT_TRUE(gravada.startsWith("NXDP1:"));
    EXPECT_FALSE(gravada.contains(QStringLiteral("s3nhá")));
    const TProxyConfigs cfg = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_EQ(cfg.Proxy_Host, "proxy.local");
    EXPECT_EQ(cfg.Proxy_port, 3128);
    EXPECT_EQ(cfg.Proxy_user, "joao");
    EXPECT_EQ(cfg.Proxy_pass, QStringLiteral("s3nhá"));
    EXPECT_TRUE(cfg.Proxy_Utiliza);

    // A damaged protected value opens to nothing; a plain value of an older
    // file is read as it is; a lower-case s leaves the proxy off.
    QString estragada = gravada;
    const qsizetype meio = 6 + 30; // inside the tag
    estragada[meio] = estragada[meio] == 'A' ? 'B' : 'A';
    EXPECT_EQ(TProxyCfgIni::DesprotegerSenha(estragada), QString());
    writeFile("proxyConfig.ini", "[PROXY_CONFIGS]\nPROXY_PASS=antiga\nPROXY_UTILIZA=s\n");
    const TProxyConfigs antigo = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_EQ(antigo.Proxy_pass, "antiga");
    EXPECT_FALSE(antigo.Proxy_Utiliza);
    QStandardPaths::setTestModeEnabled(false);
}

namespace {

class ConexaoFalsa : public QObject, public IConexaoCIDados {
public:
    bool cep = false;
    bool falha = false;
    QVariant ci;
    int leituras = 0;
    bool EhBaseDadosCEP() const override { return cep; }
    QVariant LookupCampo(const QString &t, const QString &c, const QString &k, const QVariant &v) override
    {
        ++leituras;
        EXPECT_EQ(t, "PARAMETROS");
        EXPECT_EQ(c, "CI");
        EXPECT_EQ(k, "1");
        EXPECT_EQ(v, QVariant(1));
        if (falha)
            throw std::runtime_error("Column unknown CI");
        return ci;
    }
};

} // namespace

TEST(CIDados, LoadsTheCodeThroughTheConnection)
{
    ConexaoFalsa conexao;
    TCIDados dados;
    conexao.ci = QStringLiteral("0042ABCDEFGHIJKLMNOP0777");
    EXPECT_TRUE(dados.CarregarDados(&conexao));
    EXPECT_EQ(dados.GetCI(), "0042ABCDEFGHIJKLMNOP0777");

    conexao.ci = QVariant();
    EXPECT_TRUE(dados.CarregarDados(&conexao)) << "a null code loads as empty";
    EXPECT_EQ(dados.GetCI(), QString());

    conexao.ci = QStringLiteral("X");
    dados.CarregarDados(&conexao);
    conexao.falha = true;
    EXPECT_FALSE(dados.CarregarDados(&conexao));
    EXPECT_EQ(dados.GetCI(), QString()) << "a failed read clears the code";

    ConexaoFalsa cep;
    cep.cep = true;
    EXPECT_FALSE(dados.CarregarDados(&cep));
    EXPECT_EQ(cep.leituras, 0) << "the postal-code database never reads PARAMETROS";

    QObject outro;
    for (QObject *invalido : {static_cast<QObject *>(nullptr), &outro}) {
        try {
            dados.CarregarDados(invalido);
            ADD_FAILURE() << "no exception";
        } catch (const EArgumentNilException &e) {
            EXPECT_EQ(e.message(), "pDataBase");
        }
    }
}

TEST(CIDados, CustomerNumberFromTheCode)
{
    struct Case { const char *ci; std::optional<int> numero; };
    const Case cases[] = {
        {"0042ABCDEFGHIJKLMNOP0777", 7770042},
        {"9999xxxxxxxxxxxxxxxx0000", 9999},
        {"1234567890123456789054321", 54321234},
        {"0042ABCDEFGHIJKLMNOP077", std::nullopt},  // 23 characters
        {"AB42ABCDEFGHIJKLMNOP0777", std::nullopt}, // not a number
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TCIDados::NumeroCliente(QString::fromLatin1(c.ci)), c.numero) << c.ci;
}

TEST(DPIAwareness, ProcessSwitchesNeedToComeBeforeTheApplicationAndThreadSwitchesDoNothing)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    const auto antes = QGuiApplication::highDpiScaleFactorRoundingPolicy();
    EXPECT_FALSE(TDPIAwarenessManager::SetProcessDpiAwarenessUnaware());
    EXPECT_FALSE(TDPIAwarenessManager::SetProcessDpiAwarenessAware());
    EXPECT_FALSE(TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor());
    EXPECT_FALSE(TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2());
    EXPECT_FALSE(TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI());
    TDPIAwarenessInitialization::INICIALIZAR();
    EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(), antes);

    EXPECT_FALSE(TDPIAwarenessManager::SetThreadDpiAwarenessUnaware());
    EXPECT_FALSE(TDPIAwarenessManager::SetThreadDpiAwarenessAware());
    EXPECT_FALSE(TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor());
    EXPECT_FALSE(TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2());
    EXPECT_FALSE(TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI());

    using P = Qt::HighDpiScaleFactorRoundingPolicy;
    EXPECT_EQ(TDPIAwarenessManager::PoliticaDoContexto(-1), P::Round);
    EXPECT_EQ(TDPIAwarenessManager::PoliticaDoContexto(-2), P::RoundPreferFloor);
    EXPECT_EQ(TDPIAwarenessManager::PoliticaDoContexto(-3), P::PassThrough);
    EXPECT_EQ(TDPIAwarenessManager::PoliticaDoContexto(-5), P::PassThrough);
}
