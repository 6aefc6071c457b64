#pragma once
// The OAuth client credentials of the program's Google and Microsoft
// applications. They are never stored: the first use in the process asks
// the maker's utility API for them, and they stay in memory until the
// program ends. Safe to use from any thread.

#include "services/api/Otr_ApiUtilNolvex.h"

#include <QMutex>
#include <QString>

class TCredenciaisOAuth {
public:
    using TConsulta = bool (TOtr_ApiUtilNolvex::*)(TApiUtilControllers, QString &, QString &);

    TCredenciaisOAuth(TConsulta pConsulta, QString pTextoErro);

    // Raise TExceptionErroInterno with the error text of the Part's
    // provider, a CR and the API client's error when the API fails.
    QString ClientId();
    QString ClientSecret();
    // Forgets both (the unit's end; tests).
    void Limpar();

    static TCredenciaisOAuth &Google();
    static TCredenciaisOAuth &Microsoft();

private:
    QString obter(const QString TCredenciaisOAuth::*pCampo);

    TConsulta FConsulta;
    QString FTextoErro;
    QMutex FTrava;
    QString FClientId;
    QString FClientSecret;
};

// The public addresses of the providers ([SERVICOS] overrides them).
namespace enderecos {
QString GoogleContas();   // browser authorization
QString GoogleToken();    // code exchange and renewal
QString GoogleApi();      // user info, Drive, Calendar
QString Gmail();
QString GooglePeople();
QString GoogleDriveWeb();
QString MicrosoftLogin();
QString MicrosoftGraph();
} // namespace enderecos
