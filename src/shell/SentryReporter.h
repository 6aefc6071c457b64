#pragma once
// Crash reports and the report session, sent to the error-tracking service
// as Sentry envelopes over HTTPS: one JSON line for the envelope header,
// then per item its header line and its payload line, optionally followed
// by a JPEG attachment. The addresses are DSNs of the installation
// ([SERVICOS] SENTRY_DSN, and SENTRY_DSN_THREADS for the errors of
// background threads: "https://KEY@HOST/PROJECT"); without them nothing is
// sent. The key travels in the X-Sentry-Auth header, never in the address.
//
// Every report is also written to the error log. Reports are rate-limited
// (at most kLimitePorMinuto a minute, the rest only logged); posting runs on
// a thread of its own and never blocks the caller. A screenshot goes with a
// report only when [SERVICOS] CRASH_CAPTURA_TELA is "S". The reports carry
// no database password and no token: the connection is named only by its
// alias and server address.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <exception>
#include <functional>

struct TStackItem {
    QString ClassName;    // the module of the frame
    QString FunctionName; // demangled when possible
    int Line = 0;
};

class TSentryReporter {
public:
    TSentryReporter() = delete;

    static constexpr int kLimitePorMinuto = 10;
    // The reporter's SDK name, in the header and in every event.
    static inline const char *const kSdk = "nolvex-desktop-sentry-sdk";

    // A new session: new sid, start time, no errors; posts its envelope.
    static void StartSession();
    // A report with the installation's data (main thread): the error of the
    // program (empty pErrorClass) or of a background thread (its class
    // name, posted to the threads' DSN).
    static void SendErrorReport(const std::exception &E, const QString &pErrorClass);
    // A report without the session's data (any thread): the guards of the
    // per-thread connection and configuration.
    static void SendErrorReport(const std::exception &E, int pClientID, const QString &pUsername);

    // ---- building blocks
    static QString NovoId();
    static QString DataHoraUtc(const QDateTime &pMomento);
    static QString ReleaseVersao();
    static QString BuildVersao();
    // Frames of the calling thread, outermost first, without the
    // reporter's own.
    static QList<TStackItem> PilhaAtual();

    // Everything an event carries.
    struct TEvento {
        QString ClassText;
        QString Mensagem;
        QList<TStackItem> Pilha;
        int ClienteID = 0;
        QString Usuario;
        bool ComDadosSessao = false; // device, tema, database_ip, build_bd
        QString DeviceId;
        QString Tema;
        QString Alias;
        QString DatabaseIp;
        QString BuildBd;
        QByteArray Jpeg; // empty: no attachment
    };
    static QByteArray Envelope(const TEvento &pEvento);
    static QByteArray EnvelopeSessao();

    // Address and auth header of a DSN; invalid when the DSN is not one.
    struct TDestino {
        QUrl Url;
        QByteArray Autorizacao;
        bool Valido() const { return Url.isValid() && !Autorizacao.isEmpty(); }
    };
    static TDestino Destino(const QString &pDsn);

    // Session state (for tests).
    static QString Sid();
    static int Erros();

    // Posts still running; waits for them, at most pLimiteMs (tests and the
    // end of the program).
    static bool AguardarEnvios(int pLimiteMs);
    // The clock of the rate limit (tests).
    static std::function<QDateTime()> &Relogio();
    // Reports dropped by the rate limit.
    static int Descartados();

private:
    static bool admitir();
    static void postar(const QString &pDsn, QByteArray pEnvelope);
};
