#pragma once
// Where the outside services are and how the program signs in to them: the
// installation settings file (nx::Paths::InstallSettingsFile(),
// nolvex-install.ini, readable by its owner only). Nothing here is
// compiled in except the public addresses of the large providers, which an
// installation (or a test) may point elsewhere:
//
//   [SERVICOS]      service addresses (scheme and host, no path); see the
//                   clients for their keys and defaults
//   [EMAIL_PADRAO]  the no-reply account:   HOST, EMAIL, SENHA (PORTA)
//   [EMAIL_PONTO]   the time-clock account: HOST, EMAIL, SENHA (PORTA)
//   [API_UTIL]      the maker's utility API: HOST, HOST_HOMOLOGACAO,
//                   CHAVE_CREDENCIAIS and one <controller>_USUARIO and
//                   <controller>_SENHA pair per controller
//   [CEP_CORREIOS]  the postal CEP API: URL, CREDENCIAL, CONTRATO
//
// The file is read on every call, so nothing secret stays cached.

#include <QString>

class TConfiguracaoServicos {
public:
    TConfiguracaoServicos() = delete;

    // The value, trimmed; empty when the file, section or key is missing.
    static QString Ler(const QString &pSecao, const QString &pChave);
    // The value; raises TExceptionErroInterno naming the section and the key
    // (never a value) when it is missing or blank.
    static QString Exigir(const QString &pSecao, const QString &pChave);
    // [SERVICOS] pChave, or pPadrao when the installation does not set it;
    // without a trailing '/'.
    static QString Endereco(const QString &pChave, const QString &pPadrao);
};
