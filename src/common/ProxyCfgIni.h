#pragma once
// The HTTP proxy of the fiscal web services (nx::Paths::ProxyIniFile(),
// section PROXY_CONFIGS).
//
// The password is stored protected for the current user, the stand-in for
// the Windows per-user data protection: AES-256-GCM under a random key kept
// in the user's configuration folder (nolvex/protecao-usuario.key, mode
// 0600), written as "NXDP1:" followed by base64 of nonce, tag and cipher
// text. A value without that prefix is a plain password of an older file
// and is read as it is.

#include <QString>

struct TProxyConfigs {
    QString Proxy_Host;
    int Proxy_port = 0;
    QString Proxy_user;
    QString Proxy_pass;
    bool Proxy_Utiliza = false;
};

class TProxyCfgIni {
public:
    // A missing file is created with the defaults (proxy off).
    static TProxyConfigs RetornaConfigsProxy();
    static void GravaConfigsProxy(const QString &pHost, int pPort, bool pProxyUtiliza, const QString &pPass,
                                  const QString &pUser);

    // Protection of the password for the current user. A protected value
    // that does not open (another user's key, damaged text) gives an empty
    // text.
    static QString ProtegerSenha(const QString &pSenha);
    static QString DesprotegerSenha(const QString &pValor);
};
