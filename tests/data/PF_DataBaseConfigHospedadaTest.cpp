#include "support/DatabaseFixtures.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/TipoComum.h"
#include "data/PF_DataBase.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "util/PF_Criptografia.h"

#include <QDirIterator>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace nx::test;

namespace {

// A small HTTP/1.1 server on loopback: answers GET requests by path with
// the status and body given, one request per connection. It stops by itself
// after a number of requests or a while, whichever comes first.
class ServidorConfiguracao : public QObject {
public:
    explicit ServidorConfiguracao(int pMaximoPedidos = 64, int pTempoMaximoMs = 60000) : FMaximo(pMaximoPedidos)
    {
        if (!FServidor.listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("no loopback port");
        connect(&FServidor, &QTcpServer::newConnection, this, &ServidorConfiguracao::aceitar);
        QTimer::singleShot(pTempoMaximoMs, this, [this] { FServidor.close(); });
    }

    void responder(const QString &pCaminho, int pStatus, const QByteArray &pCorpo)
    {
        FRespostas.insert(pCaminho, {pStatus, pCorpo});
    }
    QString url(const QString &pCaminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FServidor.serverPort()).arg(pCaminho);
    }
    // The paths asked for, in order.
    const QStringList &Pedidos() const { return FPedidos; }

    // An address on loopback where nothing listens.
    static QString urlSemServidor()
    {
        QTcpServer livre;
        livre.listen(QHostAddress::LocalHost, 0);
        const quint16 porta = livre.serverPort();
        livre.close();
        return QStringLiteral("http://127.0.0.1:%1/config").arg(porta);
    }

private:
    struct Resposta {
        int status;
        QByteArray corpo;
    };

    void aceitar()
    {
        while (QTcpSocket *s = FServidor.nextPendingConnection()) {
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { ler(s); });
        }
    }

    void ler(QTcpSocket *s)
    {
        QByteArray &buffer = FBuffers[s];
        buffer += s->readAll();
        const qsizetype fim = buffer.indexOf("\r\n\r\n");
        if (fim < 0)
            return;
        const QList<QByteArray> linha = buffer.left(buffer.indexOf("\r\n")).split(' ');
        FBuffers.remove(s);
        const QString caminho = linha.size() >= 2 ? QString::fromLatin1(linha.at(1)) : QString();
        FPedidos << caminho;
        if (FPedidos.size() >= FMaximo)
            FServidor.close();
        const Resposta r = linha.value(0) == "GET" ? FRespostas.value(caminho, {404, "nada aqui"})
                                                   : Resposta{405, QByteArray()};
        s->write(QStringLiteral("HTTP/1.1 %1 %2\r\nContent-Type: text/plain\r\nContent-Length: %3\r\n"
                                "Connection: close\r\n\r\n")
                     .arg(r.status)
                     .arg(r.status == 200 ? QStringLiteral("OK") : QStringLiteral("Error"))
                     .arg(r.corpo.size())
                     .toLatin1());
        s->write(r.corpo);
        s->disconnectFromHost();
    }

    QTcpServer FServidor;
    const int FMaximo;
    QHash<QString, Resposta> FRespostas;
    QHash<QTcpSocket *, QByteArray> FBuffers;
    QStringList FPedidos;
};

class PF_DataBaseConfigHospedadaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useInstallFolder();
        // Whatever the readers write to the temporary folder lands here.
        FTmpAnterior = qgetenv("TMPDIR");
        ASSERT_TRUE(FTmp.isValid());
        qputenv("TMPDIR", FTmp.path().toLocal8Bit());
        ASSERT_EQ(QDir::tempPath(), QDir::cleanPath(FTmp.path()));
    }
    void TearDown() override
    {
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8).EraseSection(QStringLiteral("SERVICOS"));
        qputenv("TMPDIR", FTmpAnterior);
    }

    static void configurar(const char *pChave, const QString &pUrl)
    {
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .WriteString(QStringLiteral("SERVICOS"), QLatin1String(pChave), pUrl);
    }
    // The document as the service sends it: enciphered with the program's key.
    static QByteArray documento(const QStringList &pLinhas)
    {
        return TPF_Criptografia::CriptografarAES256(pLinhas.join(QStringLiteral("\r\n")), GetChaveCriptografia())
            .toLatin1();
    }
    static QString aes256(const QString &pSenha)
    {
        return TPF_Criptografia::CriptografarAES256(pSenha, GetChaveCriptografia());
    }

    // Five sections count; a sixth and an unnumbered one follow.
    static QStringList documentoBases()
    {
        const QString aesUm = aes256(QStringLiteral("senha-um"));
        const QString antiga = TPF_Criptografia::CriptografarAES(QStringLiteral("senha-cinco"), GetTextoInternoConfig());
        return {
            "[GERAL]", "QTDE_BASE=5",
            "[BASE_01]", "DADOS_ALIAS=NOLVEX01", "FIREBIRD_PORTA=3051", "FIREBIRD_CRYPTO_AES=" + aesUm,
            "FIREBIRD_OPCAO=ignorada", "DADOS_IP=base1.exemplo.test", "DADOS_PATH=/dados/um.fdb",
            "CEP_IP=cep.exemplo.test", "CEP_PATH=/dados/cep.fdb",
            "[BASE_02]", "DADOS_ALIAS=NOLVEX02", "FIREBIRD_OPCAO=senha-dois",
            "[base_03]", "dados_alias = NOLVEX03", "FIREBIRD_CRYPTO_AES=   ", "FIREBIRD_CRYPTO=", "FIREBIRD_OPCAO=senha-tres",
            "[BASE_04]", "DADOS_ALIAS=nolvex04", "FIREBIRD_OPCAO=senha-quatro",
            "[BASE_05]", "DADOS_ALIAS=NOLVEX02", "FIREBIRD_PORTA=3055", "FIREBIRD_CRYPTO=  " + antiga + "  ",
            "FIREBIRD_OPCAO=ignorada", "DADOS_IP=base5.exemplo.test",
            "[BASE_06]", "DADOS_ALIAS=NOLVEX06", "FIREBIRD_OPCAO=senha-seis",
            "[BASE_]", "DADOS_ALIAS=PADRAO", "FIREBIRD_PORTA=3060", "DADOS_PATH=/dados/padrao.fdb",
        };
    }

    QTemporaryDir FTmp;
    QByteArray FTmpAnterior;
};

} // namespace

TEST_F(PF_DataBaseConfigHospedadaTest, TheChosenDatabaseIsTheLastSectionWithItsAlias)
{
    ServidorConfiguracao servidor;
    servidor.responder(QStringLiteral("/bases"), 200, documento(documentoBases()));
    configurar("CONFIG_BASES_URL", servidor.url(QStringLiteral("/bases")));
    configurar("CONFIG_BASES_URL_RESERVA", servidor.url(QStringLiteral("/reserva")));

    struct Caso {
        int base;
        const char *alias;
        int porta;
        const char *senha; // null: the default database password
        const char *ip;
        const char *path;
    } casos[] = {
        {TDBNlv_Servidor1, "NOLVEX01", 3051, "senha-um", "base1.exemplo.test", "/dados/um.fdb"},
        {TDBNlv_Servidor2, "NOLVEX02", 3055, "senha-cinco", "base5.exemplo.test", ""}, // the last of two
        {TDBNlv_Servidor3, "NOLVEX03", 3050, "senha-tres", "", ""},
        // aliases compare exactly, sections past QTDE_BASE do not count, and
        // without a match the unnumbered section is read
        {TDBNlv_Servidor4, "PADRAO", 3060, nullptr, "", "/dados/padrao.fdb"},
        {TDBNlv_Servidor6, "PADRAO", 3060, nullptr, "", "/dados/padrao.fdb"},
        {TDBNlv_Servidor9, "PADRAO", 3060, nullptr, "", "/dados/padrao.fdb"},
        {42, "PADRAO", 3060, nullptr, "", "/dados/padrao.fdb"},
    };
    for (const Caso &k : casos) {
        const TCfcDatabase c = TPF_DataBase::GetConfigDbNolvex(k.base);
        EXPECT_EQ(c.Alias, QLatin1String(k.alias)) << k.base;
        EXPECT_EQ(c.Porta, k.porta) << k.base;
        EXPECT_EQ(c.Senha, k.senha ? QString::fromLatin1(k.senha) : kSenhaPadrao) << k.base;
        EXPECT_EQ(c.IP, QLatin1String(k.ip)) << k.base;
        EXPECT_EQ(c.Path, QLatin1String(k.path)) << k.base;
        const bool primeira = k.base == TDBNlv_Servidor1;
        EXPECT_EQ(c.CEPIP, primeira ? QStringLiteral("cep.exemplo.test") : QString()) << k.base;
        EXPECT_EQ(c.CEPPath, primeira ? QStringLiteral("/dados/cep.fdb") : QString()) << k.base;
    }
    EXPECT_FALSE(servidor.Pedidos().contains(QStringLiteral("/reserva")));
}

TEST_F(PF_DataBaseConfigHospedadaTest, ARandomChoiceIsOneOfTheFirstFour)
{
    QStringList linhas{"[GERAL]", "QTDE_BASE=9"};
    for (int i = 1; i <= 9; ++i)
        linhas << QStringLiteral("[BASE_%1]").arg(i, 2, 10, QLatin1Char('0'))
               << QStringLiteral("DADOS_ALIAS=NOLVEX%1").arg(i, 2, 10, QLatin1Char('0'));
    ServidorConfiguracao servidor;
    servidor.responder(QStringLiteral("/bases"), 200, documento(linhas));
    configurar("CONFIG_BASES_URL", servidor.url(QStringLiteral("/bases")));

    const QSet<QString> primeiras{"NOLVEX01", "NOLVEX02", "NOLVEX03", "NOLVEX04"};
    QSet<QString> escolhidas;
    for (int i = 0; i < 24; ++i)
        escolhidas << TPF_DataBase::GetConfigDbNolvex(255).Alias;
    EXPECT_TRUE(primeiras.contains(escolhidas)) << escolhidas.values().join(',').toStdString();
    EXPECT_GT(escolhidas.size(), 1);
}

TEST_F(PF_DataBaseConfigHospedadaTest, TheFiscalDatabaseHasAddressesOfItsOwnAndReadsTheUnnumberedSection)
{
    ServidorConfiguracao servidor;
    servidor.responder(QStringLiteral("/bases"), 200, documento(documentoBases()));
    servidor.responder(QStringLiteral("/fiscal"), 200,
                       documento({"[GERAL]", "QTDE_BASE=2", "[BASE_01]", "DADOS_ALIAS=NUMERADA",
                                  "[BASE_]", "DADOS_ALIAS=FISCAL", "FIREBIRD_CRYPTO_AES=" + aes256("senha-fiscal"),
                                  "DADOS_IP=fiscal.exemplo.test", "DADOS_PATH=/dados/fiscal.fdb"}));
    configurar("CONFIG_BASES_URL", servidor.url(QStringLiteral("/bases")));
    configurar("CONFIG_FISCAL_URL", servidor.url(QStringLiteral("/fiscal")));

    const TCfcDatabase c = TPF_DataBase::GetConfigDbBaseFiscal();
    EXPECT_EQ(c.Alias, QStringLiteral("FISCAL"));
    EXPECT_EQ(c.Senha, QStringLiteral("senha-fiscal"));
    EXPECT_EQ(c.Porta, 3050);
    EXPECT_EQ(c.IP, QStringLiteral("fiscal.exemplo.test"));
    EXPECT_EQ(c.Path, QStringLiteral("/dados/fiscal.fdb"));
    EXPECT_EQ(servidor.Pedidos(), QStringList{QStringLiteral("/fiscal")});
}

TEST_F(PF_DataBaseConfigHospedadaTest, TheReserveAddressServesWhenThePrimaryFails)
{
    ServidorConfiguracao servidor;
    servidor.responder(QStringLiteral("/falha"), 500, "erro interno");
    servidor.responder(QStringLiteral("/reserva"), 200,
                       documento({"[BASE_01]", "DADOS_ALIAS=NOLVEX01", "FIREBIRD_OPCAO=da-reserva"}));
    configurar("CONFIG_BASES_URL_RESERVA", servidor.url(QStringLiteral("/reserva")));

    const QString primarias[] = {servidor.url(QStringLiteral("/falha")), servidor.url(QStringLiteral("/sumiu")),
                                 ServidorConfiguracao::urlSemServidor(), QStringLiteral("nao e um endereco"),
                                 QString()};
    for (const QString &primaria : primarias) {
        configurar("CONFIG_BASES_URL", primaria);
        const TCfcDatabase c = TPF_DataBase::GetConfigDbNolvex(TDBNlv_Servidor1);
        EXPECT_EQ(c.Senha, QStringLiteral("da-reserva")) << primaria.toStdString();
        EXPECT_EQ(servidor.Pedidos().constLast(), QStringLiteral("/reserva")) << primaria.toStdString();
    }
    EXPECT_EQ(servidor.Pedidos().count(QStringLiteral("/reserva")), 5);
}

TEST_F(PF_DataBaseConfigHospedadaTest, FailuresReachTheCaller)
{
    ServidorConfiguracao servidor;
    servidor.responder(QStringLiteral("/falha"), 500, "erro interno");
    servidor.responder(QStringLiteral("/html"), 200, "<html><body>Bem-vindo à rede</body></html>");
    servidor.responder(QStringLiteral("/outra-chave"), 200,
                       TPF_Criptografia::CriptografarAES256ComVetor(QStringLiteral("[BASE_]\r\nDADOS_ALIAS=X"),
                                                                    QStringLiteral("outra chave de trinta e dois caracteres ou mais"),
                                                                    QByteArray("0123456789abcdef"))
                           .toLatin1());
    servidor.responder(QStringLiteral("/reserva"), 200, documento({"[BASE_]", "DADOS_ALIAS=RESERVA"}));

    // Both addresses fail: the second one's error is the one reported.
    configurar("CONFIG_FISCAL_URL", servidor.url(QStringLiteral("/falha")));
    configurar("CONFIG_FISCAL_URL_RESERVA", servidor.url(QStringLiteral("/sumiu")));
    try {
        TPF_DataBase::GetConfigDbBaseFiscal();
        ADD_FAILURE() << "no error";
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("HTTP 404"))) << e.message().toStdString();
    }

    // An answer that does not decipher is an error, not an empty document.
    configurar("CONFIG_FISCAL_URL_RESERVA", servidor.url(QStringLiteral("/reserva")));
    for (const char *caminho : {"/html", "/outra-chave"}) {
        configurar("CONFIG_FISCAL_URL", servidor.url(QLatin1String(caminho)));
        EXPECT_THROW(TPF_DataBase::GetConfigDbBaseFiscal(), nx::Exception) << caminho;
    }

    // No address at all names the missing setting.
    nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8).EraseSection(QStringLiteral("SERVICOS"));
    try {
        TPF_DataBase::GetConfigDbNolvex(TDBNlv_Servidor1);
        ADD_FAILURE() << "no error";
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("CONFIG_BASES_URL_RESERVA"))) << e.message().toStdString();
    }
}

TEST_F(PF_DataBaseConfigHospedadaTest, NoCredentialsLandInTemporaryFiles)
{
    ServidorConfiguracao servidor;
    servidor.responder(QStringLiteral("/bases"), 200, documento(documentoBases()));
    servidor.responder(QStringLiteral("/fiscal"), 200,
                       documento({"[BASE_]", "FIREBIRD_CRYPTO_AES=" + aes256("senha-fiscal")}));
    configurar("CONFIG_BASES_URL", servidor.url(QStringLiteral("/bases")));
    configurar("CONFIG_FISCAL_URL", servidor.url(QStringLiteral("/fiscal")));

    QFileSystemWatcher vigia({QDir::tempPath()});
    int mudancas = 0;
    QObject::connect(&vigia, &QFileSystemWatcher::directoryChanged, [&] { ++mudancas; });

    EXPECT_EQ(TPF_DataBase::GetConfigDbNolvex(TDBNlv_Servidor1).Senha, QStringLiteral("senha-um"));
    EXPECT_EQ(TPF_DataBase::GetConfigDbBaseFiscal().Senha, QStringLiteral("senha-fiscal"));
    QTest::qWait(100);
    EXPECT_EQ(mudancas, 0) << "a file came and went in the temporary folder";
    QDirIterator it(QDir::tempPath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext()) << it.next().toStdString();

    // The watch sees what is written there.
    QFile marca(QDir(QDir::tempPath()).filePath(QStringLiteral("iniNol.ini")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    for (int i = 0; i < 50 && mudancas == 0; ++i)
        QTest::qWait(100);
    EXPECT_GT(mudancas, 0);
}
