#pragma once
// How the screens below the services open an address in the program's
// browser window: beside the other windows or modally. The program points
// both at its browser window; until it does (or where the window cannot be
// had) the desktop's browser gets the address.

#include <QString>

#include <functional>

class TNavegadorUI {
public:
    TNavegadorUI() = delete;
    using TAbrir = std::function<void(const QString &pCaption, const QString &pUrl, const QString &pDestacarTexto)>;
    static TAbrir &Abridor();
    static TAbrir &AbridorModal();

    static void SetBrowserForm(const QString &pCaption, const QString &pUrl, const QString &pDestacarTexto = {});
    static void SetBrowserFormShowModal(const QString &pCaption, const QString &pUrl,
                                        const QString &pDestacarTexto = {});
    // The online manual's host (nolvex-install.ini, [LINKS] HOST_MANUAL;
    // empty when not set).
    static QString HostManual();
    // "https://" + that host + pCaminho; empty while the host is not set.
    static QString EnderecoManual(const QString &pCaminho);
};
