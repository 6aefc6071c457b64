#include "services/oauth/CredenciaisOAuth.h"

#include "common/Exceptions.h"
#include "services/net/ConfiguracaoServicos.h"

TCredenciaisOAuth::TCredenciaisOAuth(TConsulta pConsulta, QString pTextoErro)
    : FConsulta(pConsulta), FTextoErro(std::move(pTextoErro))
{
}

TCredenciaisOAuth &TCredenciaisOAuth::Google()
{
    static TCredenciaisOAuth c(&TOtr_ApiUtilNolvex::ConsultaTokenGoogle,
                               QStringLiteral("Ocorreu um erro ao capturar o token do Google"));
    return c;
}

TCredenciaisOAuth &TCredenciaisOAuth::Microsoft()
{
    static TCredenciaisOAuth c(&TOtr_ApiUtilNolvex::ConsultaTokenMicrosoft,
                               QStringLiteral("Ocorreu um erro ao capturar o token da Microsoft"));
    return c;
}

QString TCredenciaisOAuth::ClientId()
{
    return obter(&TCredenciaisOAuth::FClientId);
}

QString TCredenciaisOAuth::ClientSecret()
{
    return obter(&TCredenciaisOAuth::FClientSecret);
}

void TCredenciaisOAuth::Limpar()
{
    QMutexLocker trava(&FTrava);
    FClientId.clear();
    FClientSecret.clear();
}

QString TCredenciaisOAuth::obter(const QString TCredenciaisOAuth::*pCampo)
{
    QMutexLocker trava(&FTrava);
    if (!(this->*pCampo).isEmpty())
        return this->*pCampo;
    FClientId.clear();
    FClientSecret.clear();
    TOtr_ApiUtilNolvex api;
    if (!(api.*FConsulta)(TApUtlUsr_Nolvex, FClientId, FClientSecret))
        throw TExceptionErroInterno(FTextoErro + QLatin1Char('\r') + api.Erro());
    return this->*pCampo;
}

namespace enderecos {

QString GoogleContas()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("GOOGLE_CONTAS_URL"), QStringLiteral("https://accounts.google.com"));
}

QString GoogleToken()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("GOOGLE_TOKEN_URL"), QStringLiteral("https://oauth2.googleapis.com"));
}

QString GoogleApi()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("GOOGLE_API_URL"), QStringLiteral("https://www.googleapis.com"));
}

QString Gmail()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("GMAIL_URL"), QStringLiteral("https://gmail.googleapis.com"));
}

QString GooglePeople()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("GOOGLE_PEOPLE_URL"), QStringLiteral("https://people.googleapis.com"));
}

QString GoogleDriveWeb()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("GOOGLE_DRIVE_WEB_URL"), QStringLiteral("https://drive.google.com"));
}

QString MicrosoftLogin()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("MICROSOFT_LOGIN_URL"),
                                           QStringLiteral("https://login.microsoftonline.com"));
}

QString MicrosoftGraph()
{
    return TConfiguracaoServicos::Endereco(QStringLiteral("MICROSOFT_GRAPH_URL"), QStringLiteral("https://graph.microsoft.com"));
}

} // namespace enderecos
