#include "ui/Otr_MostraAtualizacoes.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/fOtr_MostraAtualizacoes.h"
#include "ui/forms/NavegadorUI.h"
#include "util/PF_Versao.h"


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
    return QStringLiteral("https://%1/category/alteracoes-de-versoes/versao-%2/")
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
    TfOtr_MostraAtualizacoes form;
    const int resposta = form.ShowModal();
    if (resposta == MsgBox::IDYES || resposta == MsgBox::IDNO)
        ini.WriteString(QLatin1String(Secao), versao, QStringLiteral("S"));
    if (resposta == MsgBox::IDYES) {
        const QString url = GetUrlUtimaVersao();
        if (!url.isEmpty())
            TNavegadorUI::SetBrowserForm(QStringLiteral("Atualizações Da Ultima Versão"), url);
    }
    return resposta;
}
