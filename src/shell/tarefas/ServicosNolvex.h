#pragma once
// The maker's services as the installation names them: every address is a
// key of [SERVICOS] in nolvex-install.ini (read on each call), and the
// identification rules the background tasks share.
//
//   INTERNET_TESTE_URL      connectivity probe (answers any HTTP status)
//   INTERNET_TESTE_TCP      host:port whose TCP connect counts as online
//   HOSPEDAGEM_DOMINIO      domain of the maker's database hosting
//   AMBIENTE_INTERNO        "S" on the maker's own installations
//   ANALYTICS_URL           usage-analytics service (empty: nothing is sent)
//   ANALYTICS_USUARIO       its login name (default "NOLVEX")
//   GEOLOCALIZACAO_URL      IP geolocation service (empty: no geolocation)
//   SENTRY_DSN              crash reports of the program (empty: none sent)
//   SENTRY_DSN_THREADS      crash reports of background threads (empty:
//                           SENTRY_DSN)
//   CRASH_CAPTURA_TELA      "S" allows a screenshot in crash reports
//
// The analytics password is a secret: [SEGREDOS] ANALYTICS_SENHA.

#include <QString>

class TServicosNolvex {
public:
    TServicosNolvex() = delete;

    static QString Ler(const char *pChave);
    static QString LerSegredo(const char *pChave);

    // The server address of the main connection lies in the maker's
    // hosting (plain, case-sensitive substring; never with no domain set).
    static bool BaseHospedada(const QString &pIP);
    static bool AmbienteInterno();
    // The customer number of the connection of the calling thread (0 when
    // its customer identification is not a number).
    static int NumeroCliente();
    // The test installations.
    static bool ClienteTeste(int pNumero);
};
