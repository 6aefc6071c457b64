#include "services/utilitarios/TerminalBroadcast.h"

#include "services/net/ConfiguracaoServicos.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <nlohmann/json.hpp>

namespace {

T_TerminalBroadcast *g_instancia = nullptr;
const QString kSecao = QStringLiteral("TERMINAL_DESCOBERTA");

bool redeUNC(const QString &p)
{
    return p.startsWith(QStringLiteral("\\\\"));
}

} // namespace

QString T_TerminalBroadcast::PastaPrograma(const QString &pPasta)
{
    QString pasta = pPasta;
    while (pasta.size() > 2 && (pasta.endsWith(QLatin1Char('\\')) || pasta.endsWith(QLatin1Char('/'))))
        pasta.chop(1);
    const int barra = qMax(pasta.lastIndexOf(QLatin1Char('\\')), pasta.lastIndexOf(QLatin1Char('/')));
    if (barra > 1 && pasta.mid(barra + 1) == QStringLiteral("64"))
        return pasta.left(barra);
    return pasta;
}

QString T_TerminalBroadcast::Servidor(const QString &pPasta)
{
    if (!redeUNC(pPasta))
        return {};
    const QString resto = pPasta.mid(2);
    int fim = resto.indexOf(QLatin1Char('\\'));
    if (fim < 0)
        fim = resto.indexOf(QLatin1Char('/'));
    return fim < 0 ? resto : resto.left(fim);
}

QString T_TerminalBroadcast::MontarResposta(const QString &pPasta, const QString &pMaquina)
{
    const QString pasta = PastaPrograma(pPasta);
    if (!redeUNC(pasta))
        return {};
    // Written by hand: the member order is the tool's format, and every
    // backslash of the whole message is doubled once (the tool reads the
    // paths as JSON strings).
    nlohmann::ordered_json j;
    j["maquina"] = pMaquina.toStdString();
    j["tipo"] = 1;
    j["ip"] = Servidor(pasta).toStdString();
    j["pastas"] = nlohmann::ordered_json::array({pasta.toStdString()});
    // dump() escapes the backslashes already; this is the doubled form.
    return QString::fromStdString(j.dump());
}

T_TerminalBroadcast::T_TerminalBroadcast(const QString &pPasta, const QString &pMaquina, const QString &pInterface,
                                         const QString &pChave, quint16 pPorta, QObject *pOwner)
    : QObject(pOwner)
{
    const QString resposta = MontarResposta(pPasta, pMaquina);
    if (resposta.isEmpty() || pInterface.isEmpty() || pChave.isEmpty())
        return;
    const QNetworkInterface interface = QNetworkInterface::interfaceFromName(pInterface);
    if (!interface.isValid())
        return;
    FInterface = interface.index();
    FMsg = TPF_Criptografia::CriptografarAES256(resposta, pChave);
    FUDPServer = new QUdpSocket(this);
    if (!FUDPServer->bind(QHostAddress::AnyIPv4, pPorta, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        // No listening: another program holds the port.
        delete FUDPServer;
        FUDPServer = nullptr;
        return;
    }
    connect(FUDPServer, &QUdpSocket::readyRead, this, [this] { ler(); });
}

T_TerminalBroadcast::~T_TerminalBroadcast() = default;

bool T_TerminalBroadcast::Escutando() const
{
    return FUDPServer && FUDPServer->state() == QAbstractSocket::BoundState;
}

quint16 T_TerminalBroadcast::Porta() const
{
    return FUDPServer ? FUDPServer->localPort() : 0;
}

void T_TerminalBroadcast::ler()
{
    while (FUDPServer->hasPendingDatagrams()) {
        const QNetworkDatagram d = FUDPServer->receiveDatagram(4096);
        if (!d.isValid() || d.interfaceIndex() != uint(FInterface))
            continue;
        if (QString::fromUtf8(d.data()) != QLatin1String(Pedido))
            continue;
        FUDPServer->writeDatagram(FMsg.toUtf8(), d.senderAddress(), quint16(d.senderPort()));
    }
}

void T_TerminalBroadcast::INICIALIZAR()
{
    FINALIZAR();
    try {
        QString pasta = TConfiguracaoServicos::Ler(kSecao, QStringLiteral("PASTA_REDE"));
        if (pasta.isEmpty())
            pasta = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
        if (MontarResposta(pasta, QString()).isEmpty())
            return;
        const QString interface = TConfiguracaoServicos::Ler(kSecao, QStringLiteral("INTERFACE"));
        const QString chave = TConfiguracaoServicos::Ler(QStringLiteral("API_UTIL"), QStringLiteral("CHAVE_CREDENCIAIS"));
        g_instancia = new T_TerminalBroadcast(pasta, TPF_Sistema::GeNomeComputador(), interface, chave);
    } catch (const std::exception &) {
        // Without its settings the program simply does not answer.
    }
}

void T_TerminalBroadcast::FINALIZAR()
{
    delete g_instancia;
    g_instancia = nullptr;
}

T_TerminalBroadcast *T_TerminalBroadcast::Instancia()
{
    return g_instancia;
}
