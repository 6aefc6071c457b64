#include "platform/settings/Paths.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using nx::Paths;

namespace {

// Restores the environment and the overrides after each test.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { saved = qgetenv("NOLVEX_HOME"); }
    void TearDown() override
    {
        if (saved.isNull())
            qunsetenv("NOLVEX_HOME");
        else
            qputenv("NOLVEX_HOME", saved);
        Paths::SetBaseFolder({});
        Paths::SetProgramFolder({});
    }
    QByteArray saved;
};

} // namespace

TEST_F(PathsTest, BaseFolderComesFromTheSettingElseTheProgramFolder)
{
    qunsetenv("NOLVEX_HOME");
    const QString programa = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    EXPECT_EQ(Paths::ProgramFolder(), programa);
    EXPECT_EQ(Paths::BaseFolder(), programa);

    qputenv("NOLVEX_HOME", "/opt/nolvex");
    EXPECT_EQ(Paths::BaseFolder(), "/opt/nolvex/");
    EXPECT_EQ(Paths::ProgramFolder(), programa) << "the program folder does not move";

    Paths::SetBaseFolder("/srv/teste/");
    EXPECT_EQ(Paths::BaseFolder(), "/srv/teste/");
    Paths::SetBaseFolder({});
    EXPECT_EQ(Paths::BaseFolder(), "/opt/nolvex/");
}

TEST_F(PathsTest, FilesOfTheBaseFolder)
{
    Paths::SetBaseFolder("/b");
    Paths::SetProgramFolder("/p");
    EXPECT_EQ(Paths::MainConfigFile(), "/b/Nolvex.ini");
    EXPECT_EQ(Paths::InstallSettingsFile(), "/b/nolvex-install.ini");
    EXPECT_EQ(Paths::SearchIniFile(), "/b/PESQUISA.INI");
    EXPECT_EQ(Paths::ErrorLogFile(), "/b/nolvex.log");
    EXPECT_EQ(Paths::TerminalIniFile(), "/b/TERMINAL.INI");
    EXPECT_EQ(Paths::DadosPafIniFile(), "/b/DadosPAF.ini");
    EXPECT_EQ(Paths::ProxyIniFile(), "/b/proxyConfig.ini");
    EXPECT_EQ(Paths::ThemeIniFile(), "/b/Tema.ini");
    EXPECT_EQ(Paths::LogsFolder(), "/b/logs/");
    EXPECT_EQ(Paths::SefazIniFile(), "/p/schemas/configSefaz.ini");
    EXPECT_EQ(Paths::Join("/a/", "/T.INI"), "/a/T.INI");
    EXPECT_EQ(Paths::Join("/a", "x/T.INI"), "/a/x/T.INI");
}
