#pragma once
// General helpers of the whole program (class methods only): external
// processes, fixed-width upper-case fields of text files, lighter and darker
// colours, searches in literal lists and id/name tables, search-key groups,
// check digits, tokens and unique numbers, the order-tracking links, the
// feature switches of the tax reform and of the second dashboard, and the
// copy of a picture without its alpha channel.
//
// Windows-only answers get their nearest Linux meaning: the process list is
// read from /proc, "has a console" means standard input is a terminal, and
// the 32-bit-on-64-bit folder never exists here.

#include "common/TipoComum.h"
#include "util/PF_Cores.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

// 0xAARRGGBB.
using TAlphaColor = quint32;

class TPF_Geral {
public:
    TPF_Geral() = delete;

    // ---- processes
    // Runs the command line (program and arguments, no shell) in
    // pDiretorioPadrao and waits for its end; raises TExceptionErroInterno
    // "Erro ao tentar executar um programa externo!" when it cannot start.
    // The window state has no meaning here.
    static bool ExecutarEsperar(const QString &pComando, int WindowState, const QString &pDiretorioPadrao);
    // Process id of the first (lowest id) process whose executable name is
    // pProcessName, exactly; 0 when none, -1 when the list cannot be read.
    static int findProcess(const QString &pProcessName);
    static int countProcess(const QString &pProcessName);
    // Only processes owned by the current user.
    static int CountProcessForCurrentUser(const QString &pProcessName);
    static bool IsMainThread();
    static bool IsConsole();
    static bool Is64Bits();
    static bool SysWow64FolderExists();

    // ---- fixed-width fields
    static QString Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita,
                            QChar CaracterAcrescentar);
    // As Formatar, but a too long text padded on the right keeps its last
    // characters.
    static QString GetCampoFormatado(const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita,
                                     QChar pCharAcres);

    // ---- colours (TColor 0x00BBGGRR; system colours resolved first).
    // Percentual is a percentage, taken between 0 and 100.
    static TColor EscureceCor(TColor BaseColor, float Percentual);
    static TColor ClareiaCor(TColor BaseColor, float Percentual);
    static TAlphaColor EscureceAlphaColor(TAlphaColor BaseColor, float Percentual);
    static TAlphaColor ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual);
    static TAlphaColor ColorToAlphaColor(TColor BaseColor);

    // ---- lists (positions from 0; -1 when absent; comparisons exact)
    static int GetIndexOf(const QString &pValue, std::span<const QString> pArray);
    static int GetIndexOf(int pValue, std::span<const int> pArray);
    static bool Contains(int pValue, std::span<const int> pArray);
    static int GetIDOf(const QString &pNomeValue, std::span<const TRegistro> pArray);
    // The position of the record whose CODIGO equals pNomeValue.
    static int GetIDOf(const QString &pNomeValue, std::span<const TRecordInformacoesVeiculos> pArray);
    static QString GetNomeOf(int pIDValue, std::span<const TRegistro> pArray);
    // Groups the trimmed, non-empty terms; a term equal (ignoring case) to
    // one of the non-empty separators closes the current group.
    static void SeparaArray(const QStringList &pChaveEntrada, QList<QStringList> &pChaveSaida,
                            const QString &pSeparador1, const QString &pSeparador2, const QString &pSeparador3);

    // ---- codes
    static QString GerarEan13(const QString &pCodigo);
    // Five characters of "0"-"9" and "b"-"y", from the cryptographic source.
    static QString GerarToken();
    static quint32 GetUniqueCardinal();
    // The order-status page of the maker (nolvex-install.ini, [SERVICOS]
    // ACOMPANHAMENTO_PEDIDO_URL) with the key of the company and order;
    // empty when the address is not configured.
    static QString GerarLinkAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID);
    static QString GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, const QString &pPedidoID);
    // The key of those links (Base64 of the 20 characters, URL-encoded).
    static QString ChaveAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID);

    // ---- feature switches
    static bool isEnabledRtc();
    static bool isEnabledRtcNfe();
    static bool isEnabledRtc_fase2027();
    static bool SistemaCompativelDashboard2();
    static bool ManipulandoCampos();
    static void setManipulandoCampos(bool pValor);

    // A copy of the picture with every pixel opaque.
    static QImage ConvertFmxBitmapToVclBitmap(const QImage &b);

    // ---- links to the rest of the program
    // Whether the default company's NF-e and NFC-e both run in homologation;
    // the start-up points it at the configuration tree (false until then).
    static std::function<bool()> &AmbienteHomologacao();
    // The clock of the switches (the system clock unless replaced).
    static std::function<QDateTime()> &Relogio();
};
