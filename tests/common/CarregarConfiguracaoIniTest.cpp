#include "BaseFolderFixture.h"

#include "common/DadosGerais.h"
#include "platform/rtl/Win1252.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

class CarregarConfiguracaoIniTest : public BaseFolderFixture {
protected:
    void SetUp() override
    {
        BaseFolderFixture::SetUp();
        writeSecrets();
        // Test deciphers that show which form ran, with which text and key.
        SetDecifradorSenhaAES256([](const QString &c, const QString &k) { return "aes256(" + c + "," + k + ")"; });
        SetDecifradorSenhaAES([](const QString &c, const QString &k) { return "aes(" + c + "," + k + ")"; });
    }

    void writeIni(const QString &text) { writeFile("Nolvex.ini", nx::rtl::Win1252::encode(text)); }
};

} // namespace

TEST_F(CarregarConfiguracaoIniTest, TenBasesWithTheThreePasswordFormsAndDefaults)
{
    writeIni(QStringLiteral(
        "[GERAL]\r\n"
        "QTDE_BASE=10\r\nBASE_DEFAULT=2\r\nEMPRESA_DEFAULT=5\r\nSISTEMA_MFE=s\r\nLOGIN_TIPO=1\r\n"
        "HOMOLOGACAO_BOLETO=S\r\nLOG_BOLETO=N\r\nCASAS_DECIMAIS_IPI=3\r\n"
        "[BASE_01]\r\nEMPRESA_DEFAULT=7\r\nFIREBIRD_PORTA=3051\r\nFIREBIRD_CRYPTO_AES= QUJD \r\n"
        "FIREBIRD_CRYPTO=ignorado\r\nFIREBIRD_OPCAO=ignorada\r\nDADOS_ALIAS=Matriz São José\r\n"
        "DADOS_IP=10.0.0.1\r\nDADOS_PATH=/dados/nolvex.fdb\r\nCEP_IP=10.0.0.2\r\nCEP_PATH=/dados/cep.fdb\r\n"
        "BACKUP_PATH=/backup\r\nTERMINAL_PATH=/terminais/\r\n"
        "[BASE_02]\r\nFIREBIRD_CRYPTO=WFla\r\nFIREBIRD_OPCAO=ignorada\r\n"
        "[BASE_03]\r\nFIREBIRD_OPCAO=masterkey\r\n"
        "[BASE_04]\r\nDADOS_IP=servidor\r\nDADOS_PATH=nolvex\r\n"
        "[BASE_05]\r\nFIREBIRD_CRYPTO_AES=   \r\nFIREBIRD_CRYPTO=Q1JZ\r\n"
        "[BASE_06]\r\nFIREBIRD_CRYPTO_AES=\r\nFIREBIRD_CRYPTO= \r\nFIREBIRD_OPCAO=plana\r\n"
        "[BASE_07]\r\nFIREBIRD_OPCAO=\r\n"
        "[BASE_09]\r\nFIREBIRD_PORTA=abc\r\nEMPRESA_DEFAULT=x1\r\n"
        "[BASE_010]\r\nDADOS_ALIAS=errada\r\n"
        "[BASE_10]\r\nDADOS_ALIAS=Dez\r\n"));

    DadosGerais->setGeralCasasDecimais(4);
    DadosGerais->setCasasDecimaisControleInterno(3);
    MascaraValor = QStringLiteral(",0.0000");
    TFormatSettings fs;
    fs.ShortDateFormat = QStringLiteral("mm/dd/yy");
    TFormatSettingsGlobal::Set(fs);

    CarregarConfiguracaoIni();

    EXPECT_EQ(BaseDefault, 2);
    EXPECT_EQ(DadosGerais->EmpresaID(), 5);
    EXPECT_FALSE(DadosGerais->SistemaMFE()) << "a lower-case s is false";
    EXPECT_EQ(DadosGerais->LoginTipoIni(), 1);
    EXPECT_TRUE(DadosGerais->HomologacaoBoleto());
    EXPECT_FALSE(DadosGerais->GeraLogBoleto());
    EXPECT_FALSE(DadosGerais->HomologacaoAPIUtil());
    EXPECT_EQ(DadosGerais->CasasDecimaisIPI(), 3);
    EXPECT_EQ(DadosGerais->GeralCasasDecimais(), 2);
    EXPECT_EQ(DadosGerais->CasasDecimaisControleInterno(), 0);
    EXPECT_EQ(MascaraValor, ",0.00");
    EXPECT_EQ(TFormatSettingsGlobal::Get().ShortDateFormat, "dd/mm/yyyy");

    ASSERT_EQ(ListaBaseDados.size(), 10);
    const TCfcDatabase &b1 = ListaBaseDados[0];
    EXPECT_EQ(b1.EmpresaDefaultId, 7);
    EXPECT_EQ(b1.Porta, 3051);
    EXPECT_EQ(b1.Senha, "aes256(QUJD,chave-aes)");
    EXPECT_EQ(b1.Alias, QStringLiteral("Matriz São José"));
    EXPECT_EQ(b1.IP, "10.0.0.1");
    EXPECT_EQ(b1.Path, "/dados/nolvex.fdb");
    EXPECT_EQ(b1.CEPIP, "10.0.0.2");
    EXPECT_EQ(b1.CEPPath, "/dados/cep.fdb");
    EXPECT_EQ(b1.BackupPath, "/backup");
    EXPECT_EQ(b1.TerminalPath, "/terminais/");

    struct Case { int base; QString senha; int porta; int empresa; QString alias; };
    const Case cases[] = {
        {2, "aes(WFla,chave-config)", 3050, 0, ""},
        {3, "masterkey", 3050, 0, ""},
        {4, "senha-padrao", 3050, 0, ""},      // only host and path
        {5, "aes(Q1JZ,chave-config)", 3050, 0, ""}, // blank AES falls through
        {6, "plana", 3050, 0, ""},              // blank AES and blank CRYPTO
        {7, "", 3050, 0, ""},                   // empty plain password is kept
        {8, "senha-padrao", 3050, 0, ""},       // missing section: all defaults
        {9, "senha-padrao", 3050, 0, ""},       // unparsable integers
        {10, "senha-padrao", 3050, 0, "Dez"},   // BASE_10, not BASE_010
    };
    for (const Case &c : cases) {
        const TCfcDatabase &b = ListaBaseDados[c.base - 1];
        EXPECT_EQ(b.Senha, c.senha) << "BASE " << c.base;
        EXPECT_EQ(b.Porta, c.porta) << "BASE " << c.base;
        EXPECT_EQ(b.EmpresaDefaultId, c.empresa) << "BASE " << c.base;
        EXPECT_EQ(b.Alias, c.alias) << "BASE " << c.base;
    }
}

TEST_F(CarregarConfiguracaoIniTest, NumberOfBases)
{
    // QTDE_BASE=0: no entry at all
    writeIni("[GERAL]\nQTDE_BASE=0\n[BASE_01]\nDADOS_ALIAS=um\n");
    CarregarConfiguracaoIni();
    EXPECT_TRUE(ListaBaseDados.isEmpty());

    // no QTDE_BASE: exactly BASE_01
    writeIni("[GERAL]\nEMPRESA_DEFAULT=1\n[BASE_01]\nDADOS_ALIAS=um\n[BASE_02]\nDADOS_ALIAS=dois\n");
    CarregarConfiguracaoIni();
    ASSERT_EQ(ListaBaseDados.size(), 1);
    EXPECT_EQ(ListaBaseDados[0].Alias, "um");

    // section numbers past two digits are not padded further
    QString text = "[GERAL]\nQTDE_BASE=100\n";
    for (int i = 1; i <= 100; ++i)
        text += QStringLiteral("[BASE_%1]\nDADOS_ALIAS=b%2\n").arg(i, 2, 10, QLatin1Char('0')).arg(i);
    text += "[BASE_0100]\nDADOS_ALIAS=errada\n";
    writeIni(text);
    CarregarConfiguracaoIni();
    ASSERT_EQ(ListaBaseDados.size(), 100);
    EXPECT_EQ(ListaBaseDados[0].Alias, "b1");
    EXPECT_EQ(ListaBaseDados[8].Alias, "b9");
    EXPECT_EQ(ListaBaseDados[9].Alias, "b10");
    EXPECT_EQ(ListaBaseDados[99].Alias, "b100");
}

TEST_F(CarregarConfiguracaoIniTest, GeneralSectionDefaults)
{
    DadosGerais->setEmpresaID(9);
    DadosGerais->setHomologacaoBoleto(true);
    writeIni("[GERAL]\n");
    CarregarConfiguracaoIni();
    EXPECT_EQ(DadosGerais->EmpresaID(), 0);
    EXPECT_FALSE(DadosGerais->HomologacaoBoleto());
    EXPECT_EQ(DadosGerais->LoginTipoIni(), 0);
    EXPECT_EQ(DadosGerais->CasasDecimaisIPI(), 2);
    EXPECT_EQ(BaseDefault, 0);
    ASSERT_EQ(ListaBaseDados.size(), 1);
    EXPECT_EQ(ListaBaseDados[0].Senha, "senha-padrao");
}

TEST_F(CarregarConfiguracaoIniTest, LoadIniEventFiresOnceWithTheDataInPlace)
{
    writeIni("[GERAL]\nQTDE_BASE=2\nEMPRESA_DEFAULT=3\n");
    int chamadas = 0;
    qsizetype basesNoEvento = -1;
    int empresaNoEvento = -1;
    CarregarConfiguracaoIni([&] {
        ++chamadas;
        basesNoEvento = ListaBaseDados.size();
        empresaNoEvento = DadosGerais->EmpresaID();
    });
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(basesNoEvento, 2);
    EXPECT_EQ(empresaNoEvento, 3);
}

TEST_F(CarregarConfiguracaoIniTest, MissingFileStopsAndReadsNothing)
{
    ListaBaseDados = {TCfcDatabase{}};
    ListaBaseDados[0].Alias = "anterior";
    bool evento = false;
    try {
        CarregarConfiguracaoIni([&] { evento = true; });
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        // The message names the file and the folder where it was looked for.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Arquivo de configuração não localizado!"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Arquivo: Nolvex.ini"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Pasta: ") + QFileInfo(nx::Paths::MainConfigFile()).absolutePath()))
            << e.what();
    }
    EXPECT_FALSE(evento);
    ASSERT_EQ(ListaBaseDados.size(), 1);
    EXPECT_EQ(ListaBaseDados[0].Alias, "anterior");
}

TEST_F(CarregarConfiguracaoIniTest, SecretsAreReadOnlyWhenAFormNeedsThem)
{
    QFile::remove(nx::Paths::InstallSettingsFile());
    writeIni("[GERAL]\nQTDE_BASE=1\n[BASE_01]\nFIREBIRD_OPCAO=plana\n");
    EXPECT_NO_THROW(CarregarConfiguracaoIni());
    EXPECT_EQ(ListaBaseDados[0].Senha, "plana");

    writeIni("[GERAL]\nQTDE_BASE=1\n[BASE_01]\nDADOS_IP=x\n");
    EXPECT_THROW(CarregarConfiguracaoIni(), TExceptionErroInterno);
}

TEST_F(CarregarConfiguracaoIniTest, AnEncipheredPasswordWithoutADecipherIsAnInternalError)
{
    SetDecifradorSenhaAES256({});
    writeIni("[GERAL]\n[BASE_01]\nFIREBIRD_CRYPTO_AES=QUJD\n");
    EXPECT_THROW(CarregarConfiguracaoIni(), TExceptionErroInterno);
}
