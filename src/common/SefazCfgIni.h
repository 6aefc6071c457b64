#pragma once
// Per-state NF-e options of the tax-authority file shipped with the program
// (nx::Paths::SefazIniFile(), section ESTADO_<state>).

#include <QString>

struct TSefazConfigs {
    bool ForcarGerarTagRejeicao938 = true;
    bool ResposavelTecnico = true;
};

class TSefazCfgIni {
public:
    // Each option is true exactly when its key reads "S"; a missing file,
    // section or key gives true.
    static TSefazConfigs RetornaConfigs(const QString &pEstado);
};
