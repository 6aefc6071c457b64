#pragma once
// The workstation's terminal file (DadosGerais->PathTerminalIni(), section
// TERMINAL): which row of the table TERMINAL this workstation is. Nothing
// is cached: every call opens, reads or writes, and closes the file.

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class T_TerminalCfgIni : public QObject {
    Q_OBJECT
public:
    // The id (TERMINAL.ID) of the row of table TERMINAL whose pCampoChave
    // ("ID" or "COD_TERMINAL") equals pValor; null when there is none.
    // Connected by the data layer to the default connection's lookup.
    using TConsultaTerminal = std::function<QVariant(const QString &pCampoChave, int pValor)>;
    static void SetConsultaTerminal(TConsultaTerminal pConsulta);
    static bool ConsultaTerminalLigada();

    // The terminal id of this workstation, or 0. A file holding only the
    // older code (key TERMINAL) is upgraded to TERMINAL_ID on first read.
    static int GetIniCodigo();
    // The file exists (and, with pCheckID, its id names an existing row).
    static bool VerificaExistenciaArquivo(bool pCheckID);
    // Creates the base folder and the file's folder when missing, then
    // writes TERMINAL_ID.
    static void CriaTerminalIni(int pCodTerminal);

    static int GetIniInt(const QString &Section, const QString &Ident, int Valor);
    static void SetIniInt(const QString &Section, const QString &Ident, int Valor);
    static void SetIniStr(const QString &Section, const QString &Ident, const QString &Valor);

    static QString NomeArquivo();
};
