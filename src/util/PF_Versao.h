#pragma once
// Version information of programs: the numbers and texts of the running
// program (read once and cached for all threads), version texts, the
// version of an Android package, and the product code of the running
// program, which tells which product of the family it is.
//
// A Linux program carries no version resource: the running program's
// information comes from its own build (the project version and the texts
// below), and any other file reads as one without version information.

#include "common/TipoComumSistema.h"

#include <QString>

struct TVersaoSistema {
    quint32 MajorVersion = 0;
    quint32 MinorVersion = 0;
    quint32 Release = 0;
    quint32 Build = 0;
    bool Cached = false;
};

struct TVersaoExtendido {
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString Author;
    bool Cached = false;
};

class TPF_Versao {
public:
    TPF_Versao() = delete;

    // The internal name of this program; its digits are its product code.
    static constexpr const char *kInternalName = "3001";

    // Clears the cache of the running program's information.
    static void INICIALIZAR();

    // Raises TExceptionValidacao "Arquivo não existe" for a missing file.
    // The running program's path (compared trimmed and ignoring case)
    // answers from the cache once it is filled.
    static TVersaoSistema GetEXEVersion(const QString &pFileName);
    static TVersaoExtendido GetEXEVersionInformation(const QString &pFileName);
    static TVersaoSistema GetCurrentVersion();
    static TVersaoExtendido GetCurrentVersionInformation();
    // "major.minor.release.build".
    static QString GetVersion(const TVersaoSistema &pVersion);

    // The versionCode / versionName that the Android asset tool reports for
    // a package; empty when the tool does not report it.
    static QString GetAPKVersionCode(const QString &pAaptPath, const QString &pApkPath);
    static QString GetAPKVersionName(const QString &pAaptPath, const QString &pApkPath);

    // The number formed by the digits of the running program's internal
    // name (0 when it has none).
    static int GetCurrentProductCode();
    static bool IsCurrentProductCode(int pCodigoProduto);
    // True when the running program is the product pSistema stands for in
    // the family's product-code table.
    static bool IsCurrentInternalName(TTipoModuloSistemaTipo pSistema);
};
