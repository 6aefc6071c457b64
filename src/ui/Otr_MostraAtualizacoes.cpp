#include "ui/Otr_MostraAtualizacoes.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "ui/PF_Mensagem.h"
#include "ui/forms/NavegadorUI.h"
#include "util/PF_Versao.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace {

QString versaoAtual()
{
    return TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion());
}

} // namespace

QString TOtr_MostraAtualizacoes::GetUrlUtimaVersao(const QString &pHost, const QString &pVersao)
{
    if (pHost.isEmpty())
        return {};
    return QStringLiteral("http://%1/category/alteracoes-de-versoes/versao-%2/")
        .arg(pHost, QString(pVersao).replace(u'.', u'-'));
}

QString TOtr_MostraAtualizacoes::GetUrlUtimaVersao()
{
    return GetUrlUtimaVersao(TNavegadorUI::HostManual(), versaoAtual());
}

int TOtr_MostraAtualizacoes::ShowAtualizacoes()
{
    nx::IniFile ini(nx::Paths::SearchIniFile());
    const QString versao = versaoAtual();
    if (ini.ReadString(QLatin1String(Secao), versao, QStringLiteral("N")) != QLatin1String("N"))
        return MsgBox::IDNO;
    const int resposta = TPF_Mensagem::MessageBox(
        QStringLiteral("O sistema foi atualizado para a versão %1.\rDeseja ver o que mudou nesta versão?\r"
                       "(Cancelar: lembrar mais tarde)")
            .arg(versao),
        QStringLiteral("Atualizações"), MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
    if (resposta == MsgBox::IDYES || resposta == MsgBox::IDNO)
        ini.WriteString(QLatin1String(Secao), versao, QStringLiteral("S"));
    if (resposta == MsgBox::IDYES) {
        const QString url = GetUrlUtimaVersao();
        if (!url.isEmpty())
            QDesktopServices::openUrl(QUrl(url));
    }
    return resposta;
}
