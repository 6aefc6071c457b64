#include "services/net/NavegadorExterno.h"

#include <QDesktopServices>

std::function<void(const QUrl &)> &AbrirNoNavegador()
{
    static std::function<void(const QUrl &)> abrir = [](const QUrl &pUrl) { QDesktopServices::openUrl(pUrl); };
    return abrir;
}
