#include "ui/forms/NavegadorUI.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

TNavegadorUI::TAbrir &TNavegadorUI::Abridor()
{
    static TAbrir f;
    return f;
}

TNavegadorUI::TAbrir &TNavegadorUI::AbridorModal()
{
    static TAbrir f;
    return f;
}

void TNavegadorUI::SetBrowserForm(const QString &pCaption, const QString &pUrl, const QString &pDestacarTexto)
{
    if (Abridor())
        Abridor()(pCaption, pUrl, pDestacarTexto);
    else
        QDesktopServices::openUrl(QUrl(pUrl));
}

void TNavegadorUI::SetBrowserFormShowModal(const QString &pCaption, const QString &pUrl,
                                           const QString &pDestacarTexto)
{
    if (AbridorModal())
        AbridorModal()(pCaption, pUrl, pDestacarTexto);
    else
        QDesktopServices::openUrl(QUrl(pUrl));
}

QString TNavegadorUI::HostManual()
{
    const QString arquivo = nx::Paths::InstallSettingsFile();
    if (!QFile::exists(arquivo))
        return {};
    return nx::IniFile(arquivo, nx::IniEncoding::Utf8)
        .ReadString(QStringLiteral("LINKS"), QStringLiteral("HOST_MANUAL"))
        .trimmed();
}

QString TNavegadorUI::EnderecoManual(const QString &pCaminho)
{
    const QString host = HostManual();
    return host.isEmpty() ? QString() : QStringLiteral("https://") + host + pCaminho;
}
