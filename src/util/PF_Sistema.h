#pragma once
// Operating-system services (class methods only): folders, new GUIDs,
// computer and user names, the local address, files and folders, the
// settings store that stands for the Windows registry, start at logon,
// processes, links, disk and volume serials, serial-port defaults, the
// product of the running program and the Brazilian format settings.
//
// Windows-only services get their nearest Linux behaviour:
// - registry keys and values live in the program's native settings store
//   (QSettings), user or machine scope after the root;
// - start at logon is an XDG autostart entry;
// - the Internet settings of the fiscal web services become the program's
//   TLS defaults: TLS 1.2 or later with the peer verified (revocation off and
//   the older protocols are not ported);
// - the host firewall belongs to its administrator: the program adds no
//   rule and finds none of its own (the firewall calls are no-ops that say
//   so by answering false);
// - disk serials come from /sys/block, the volume serial from the file
//   system id, serial-port defaults from the device's terminal settings;
// - there is no Windows folder: "/" stands for it; there is no 64-bit
//   hand-over: the program runs the architecture it was built for.

#include "common/ConfiguracaoTipos.h"
#include "common/TipoComum.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

enum TFrameworkAtivo : int { fwNenhum = 0, fwVCL = 1, fwFMX = 2 };


struct TSerialConfig {
    QString Port;
    int BaudRate = 0;
    int DataBits = 8;
    TSerialParity Parity = TSrPrt_None;
    TSerialStopBits StopBits = TSrStpBt_One;
    TSerialHandShake HandShake = TSrHdSk_None;
    bool HardFlow = false;
    bool SoftFlow = false;
};

// The roots of the settings store that stands for the registry.
enum HKEY : int { HKEY_CURRENT_USER = 0, HKEY_LOCAL_MACHINE = 1 };

// A process started by ProcessStart.
struct TProcessInformation {
    qint64 dwProcessId = 0;
};

class QObject;

class TPF_Sistema {
public:
    TPF_Sistema() = delete;

    // ---- folders and names (folders end with '/')
    static QString GetTempDir();
    // 36 characters 8-4-4-4-12, upper case; 38 with braces.
    static QString GetUID(bool pChaves);
    static QString GetWindowsDir();
    static QChar GetWindowsDrive();
    static QString GetMeusDomentosDir();
    // The host name, at most 15 characters; empty on failure.
    static QString GeNomeComputador();
    static QString GetUsuarioWindows();
    // First IPv4 address of the host name; empty when it does not resolve.
    static QString GetIP();

    // ---- files
    static qint64 GetFileSize(const QString &pFileName);
    // The file's lines joined with CR LF, with a final CR LF; empty when the
    // file does not exist. UTF-8 files are read as such, others as WIN1252.
    static QString getStrFromFile(const QString &pFilePath);
    static QString ExtrairStrXML(const QByteArray &pXMLStream, const QString &pTag);
    // Regular files of pDir matching the pattern (case ignored); at most
    // pFirstFile names when it is above 0.
    static QStringList ListarArquivos(const QString &pDir, bool pPathCompleto, const QString &psExtencao,
                                      int pFirstFile = 0);
    static void ListarArquivos(const QString &psDir, QStringList &pslStrings, bool pbSubDiretorio,
                               const QString &psExtencao, bool pbExibeDir);
    static QStringList ListarDiretorios(const QString &pDir, bool pPathCompleto);
    // Copies what differs (by MD5) from psDir into psDirDestino, folders
    // included; nothing when both name the same folder.
    static void CopiarArquivos(const QString &psDir, const QString &psDirDestino);
    // Raises EInOutError naming what could not be deleted.
    static void ApagarDiretorio(const QString &pPasta);

    // ---- settings store ('\' separates the key's levels)
    static void RegistroChaveSet(HKEY pRaiz, const QString &pChave, const QString &pValor, const QString &pEndereco);
    static void RegistroChaveDel(HKEY pRaiz, const QString &pChave, const QString &pValor);
    static bool RegistroValorExiste(HKEY pRaiz, const QString &pChave, const QString &pValor);
    static QString RegistroValor(HKEY pRaiz, const QString &pChave, const QString &pValor);
    // Raises TExceptionValidacao "Executavel não encontrado!" for a missing
    // file; the autostart entry is named "Nolvex" + the program's name.
    static void ApplicativoInicializarAutomaticamente(const QString &pExeFileName);
    static QString ArquivoInicializacaoAutomatica(const QString &pExeFileName);
    // The same for every NF-e layout version (stored ordinal).
    static void ConfiguracaoDeCertificadoNotaFiscal(int pVersao);
    static bool AbrirPortaFirewall(int pPorta, const QString &pNome, const QString &pDescricao, const QString &pGrupo);
    static bool VerificarPortaFirewall(int pPorta);
    static bool VerificarPortaFirewallNome(const QString &pNome);

    // ---- processes and links
    // Starts pFileName with the parameters (split as a command line, no
    // shell) in pDirectory, without waiting; whether it started.
    static bool ExecuteCMD(QObject *pWnd, const QString &pOperation, const QString &pFileName,
                           const QString &pParameters, const QString &pDirectory, int pShowCmd, bool pBreakAway,
                           bool pForceNoWindow);
    static bool ProcessStart(TProcessInformation &pProcessInformation, int pWindowState, const QString &pLinhaComando);
    static bool ProcessStop(TProcessInformation &pProcessInformation);
    // Opens a web or mail address (lower-cased) with the desktop's handler;
    // other kinds of address are refused with TExceptionValidacao.
    static void LinkTo(const QString &pAddress);
    static bool ExecuteExe64();
    static bool IsWindowsVersionOlderThan10();
    // fwVCL with the active window (every form is of one framework here),
    // fwNenhum when none is active.
    static TFrameworkAtivo ObterFrameworkAtivo(QObject *&Form);
    static bool SetFormatSettingPtBR();

    // ---- machine identification
    static QString GetNroSerieFisicoHD(const QString &pDrive);
    static QString GetNroSerieLogicoHD(const QString &pDrive);
    static QString GetNroSerieHD();
    // nullptr when the port cannot be read.
    static std::unique_ptr<TSerialConfig> GetSerialConfig(const QString &pPorta);

    // ---- product of the running program
    // 255 when its code is not in the family's table.
    static int getSistema();
    static QString getNomeSistema();
    // The display name of each product, in the order of the table.
    static QString NomeProduto(TTipoModuloSistemaTipo pSistema);

    // The folder /sys/block is read from (tests point it elsewhere).
    static QString &PastaDiscos();
};
