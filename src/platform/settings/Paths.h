#pragma once
// Where the program keeps its local files. The Windows installations used a
// fixed folder on the system drive; here everything is rooted at the base
// folder, which is a setting: the environment variable NOLVEX_HOME when set,
// else the folder of the executable (the current folder when no application
// object exists). Folder names end with '/'.

#include <QString>

namespace nx {

class Paths {
public:
    // The base folder for local files.
    static QString BaseFolder();
    // The folder of the executable (files shipped with the program).
    static QString ProgramFolder();

    // Overrides for the start-up and the tests; an empty text goes back to
    // the default rule.
    static void SetBaseFolder(const QString &folder);
    static void SetProgramFolder(const QString &folder);

    // Files and folders in the base folder.
    static QString MainConfigFile();        // Nolvex.ini
    static QString InstallSettingsFile();   // nolvex-install.ini
    static QString SearchIniFile();         // PESQUISA.INI
    static QString ErrorLogFile();          // nolvex.log
    static QString TerminalIniFile();       // TERMINAL.INI
    static QString DadosPafIniFile();       // DadosPAF.ini
    static QString ProxyIniFile();          // proxyConfig.ini
    static QString ThemeIniFile();          // Tema.ini
    static QString CredentialsFile();       // prefer.dat
    static QString MachineConfigSentFile(); // envio_config_maquina.conf
    static QString LogsFolder();            // logs/

    // Files shipped with the program.
    static QString SefazIniFile();          // schemas/configSefaz.ini

    // Joins a folder and a name, with exactly one '/' between them.
    static QString Join(const QString &folder, const QString &name);
    // Turns a folder into the form used here: native separators become '/',
    // and it ends with '/'.
    static QString AsFolder(const QString &folder);
};

} // namespace nx
