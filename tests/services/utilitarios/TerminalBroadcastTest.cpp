#include "services/utilitarios/TerminalBroadcast.h"
#include "util/PF_Criptografia.h"

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const QString kChave = QStringLiteral("chave-de-teste-do-instalador-0123456789");

QString loopback()
{
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack))
            return i.name();
    return QStringLiteral("lo");
}

// Sends the datagram to the answerer on loopback; the answer or empty.
QByteArray perguntar(quint16 pPorta, const QByteArray &pPedido, int pMs = 1500)
{
    QUdpSocket cliente;
    EXPECT_TRUE(cliente.bind(QHostAddress::LocalHost, 0));
    cliente.writeDatagram(pPedido, QHostAddress::LocalHost, pPorta);
    const QDeadlineTimer prazo(pMs);
    while (!cliente.hasPendingDatagrams() && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!cliente.hasPendingDatagrams())
        return {};
    QByteArray r(int(cliente.pendingDatagramSize()), '\0');
    cliente.readDatagram(r.data(), r.size());
    return r;
}

TEST(TerminalBroadcastTest, TheAnswerNamesTheServerAndTheProgramFolder)
{
    const struct {
        const char *Pasta, *Servidor, *Programa;
    } casos[] = {
        {R"(\\FILESRV\apps\erp\64)", "FILESRV", R"(\\FILESRV\apps\erp)"},
        {R"(\\FILESRV\apps\erp)", "FILESRV", R"(\\FILESRV\apps\erp)"},
        {R"(\\nas/erp/64)", "nas", R"(\\nas/erp)"},
        {R"(\\srv\erp\6464)", "srv", R"(\\srv\erp\6464)"},
    };
    for (const auto &c : casos) {
        const QString resposta = T_TerminalBroadcast::MontarResposta(QString::fromUtf8(c.Pasta), QStringLiteral("CAIXA01"));
        const auto j = nlohmann::json::parse(resposta.toStdString());
        EXPECT_EQ(j["maquina"], "CAIXA01") << c.Pasta;
        EXPECT_EQ(j["tipo"], 1);
        EXPECT_EQ(j["ip"], c.Servidor) << c.Pasta;
        EXPECT_EQ(j["pastas"][0], c.Programa) << c.Pasta;
    }
    // One line, members in order, every backslash doubled.
    EXPECT_EQ(T_TerminalBroadcast::MontarResposta(QStringLiteral(R"(\\FILESRV\apps\erp\64)"), QStringLiteral("PC")),
              QStringLiteral(R"({"maquina":"PC","tipo":1,"ip":"FILESRV","pastas":["\\\\FILESRV\\apps\\erp"]})"));
    for (const char *local : {"C:\\erp", "/opt/nolvex", "/opt/nolvex/64"})
        EXPECT_TRUE(T_TerminalBroadcast::MontarResposta(QString::fromUtf8(local), QStringLiteral("PC")).isEmpty()) << local;
}

TEST(TerminalBroadcastTest, OnlyTheExactRequestOnTheConfiguredInterfaceIsAnswered)
{
    T_TerminalBroadcast servidor(QStringLiteral(R"(\\FILESRV\apps\erp\64)"), QStringLiteral("CAIXA01"), loopback(),
                                 kChave, 0);
    ASSERT_TRUE(servidor.Escutando());
    const QByteArray resposta = perguntar(servidor.Porta(), "TerminalInstaladorBroadcast");
    ASSERT_FALSE(resposta.isEmpty());
    const QString claro = TPF_Criptografia::DescriptografarAES256(QString::fromUtf8(resposta), kChave);
    EXPECT_EQ(claro, T_TerminalBroadcast::MontarResposta(QStringLiteral(R"(\\FILESRV\apps\erp)"), QStringLiteral("CAIXA01")));
    EXPECT_FALSE(resposta.contains("FILESRV")); // enciphered
    EXPECT_TRUE(perguntar(servidor.Porta(), "terminalinstaladorbroadcast", 500).isEmpty());
    EXPECT_TRUE(perguntar(servidor.Porta(), "TerminalInstaladorBroadcast ", 500).isEmpty());

    // Requests arriving on another interface than the configured one are
    // ignored.
    QString outra;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
        if (!i.flags().testFlag(QNetworkInterface::IsLoopBack) && i.isValid())
            outra = i.name();
    if (!outra.isEmpty()) {
        T_TerminalBroadcast alheio(QStringLiteral(R"(\\FILESRV\apps\erp)"), QStringLiteral("CAIXA01"), outra, kChave, 0);
        ASSERT_TRUE(alheio.Escutando());
        EXPECT_TRUE(perguntar(alheio.Porta(), "TerminalInstaladorBroadcast", 500).isEmpty());
    }
}

TEST(TerminalBroadcastTest, NothingListensFromALocalFolderOrWithoutInterfaceOrKey)
{
    const struct {
        const char *Pasta, *Interface, *Chave;
    } casos[] = {
        {"/opt/nolvex", "lo", "k"},
        {R"(\\FILESRV\erp)", "", "k"},
        {R"(\\FILESRV\erp)", "nao-existe0", "k"},
        {R"(\\FILESRV\erp)", "lo", ""},
    };
    for (const auto &c : casos) {
        T_TerminalBroadcast t(QString::fromUtf8(c.Pasta), QStringLiteral("PC"),
                              QString::fromUtf8(c.Interface) == QLatin1String("lo") ? loopback() : QString::fromUtf8(c.Interface),
                              QString::fromUtf8(c.Chave), 0);
        EXPECT_FALSE(t.Escutando()) << c.Pasta << " " << c.Interface;
    }
}

} // namespace
