#pragma once
// The answer to the installation tool's terminal discovery. A workstation
// that runs the program from a shared network folder listens on UDP port
// 3024; to the request text "TerminalInstaladorBroadcast" it answers with
// an enciphered one-line JSON naming the workstation, the file server and
// the program folder.
//
// Settings (nolvex-install.ini, section [TERMINAL_DESCOBERTA]):
//   PASTA_REDE  the program folder as the network sees it
//               (\\SERVER\share\folder); without it the program's own
//               folder, which here is never a network path, so nothing listens
//   INTERFACE   the network interface (name, e.g. "eth0") whose requests are
//               answered; requests that arrive on any other one are ignored,
//               and without it nothing listens
// The answer is enciphered with the key the maker's tools share with the
// program ([API_UTIL] CHAVE_CREDENCIAIS) and holds nothing else secret.

#include <QObject>
#include <QString>

class QUdpSocket;

class T_TerminalBroadcast : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 PortaPadrao = 3024;
    static inline const char *const Pedido = "TerminalInstaladorBroadcast";

    // pPasta: the program folder (a network path to listen); pInterface:
    // the interface name; pChave: the cipher key. pPorta 0 picks a free
    // port (tests).
    T_TerminalBroadcast(const QString &pPasta, const QString &pMaquina, const QString &pInterface,
                        const QString &pChave, quint16 pPorta = PortaPadrao, QObject *pOwner = nullptr);
    ~T_TerminalBroadcast() override;

    // The singleton of the program, from the settings.
    static void INICIALIZAR();
    static void FINALIZAR();
    static T_TerminalBroadcast *Instancia();

    // The folder named in the answer: the folder, or its parent when the
    // folder's own name is "64".
    static QString PastaPrograma(const QString &pPasta);
    // The server of a network path (after "\\" up to the next "\", else the
    // next "/"); empty for a local path.
    static QString Servidor(const QString &pPasta);
    // The answer before enciphering; empty for a local path.
    static QString MontarResposta(const QString &pPasta, const QString &pMaquina);

    bool Escutando() const;
    quint16 Porta() const;
    const QString &Mensagem() const { return FMsg; }

private:
    void ler();

    QUdpSocket *FUDPServer = nullptr;
    QString FMsg;
    int FInterface = 0;
};
