#pragma once
// Usage analytics of the installation, posted as JSON to the maker's
// analytics service ([SERVICOS] ANALYTICS_URL; nothing is sent without it):
// the workstation's machine profile and the database's configuration items
// at most every 21 days, events and screens each time. Only the family's
// analytics products with a customer number send. Every send returns at
// once, runs on a thread of its own and never reports an error to its
// caller. Nothing secret is sent: the analytics login travels only to the
// login path, and its answer's token only in the Authorization header.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>

class TAbsDataBase;

class TAnalyticsSenderTiposInitialization {
public:
    // Clears the token and the geolocation values.
    static void INICIALIZAR();
};

class TAnalyticsSender {
public:
    using TJson = nlohmann::ordered_json;

    TAnalyticsSender() = delete;

    static void SendConfigMaquina();
    static void SendConfigBase();
    static void SendEvento(const QString &pEvento);
    static void SendTela(const QString &pNomeClasse, const QString &pNomeTela);

    // Whether a product position and customer number send (screens have two
    // more exclusions).
    static bool Permitido(int pSistema, int pCliente, bool pTela);
    // Whether a machine profile last sent at pUltimo (null: never or
    // unreadable) is due at pAgora: more than 20 whole days.
    static bool PerfilVencido(const QDateTime &pUltimo, const QDateTime &pAgora);
    // The operating system's name cut before "x64" (else "x86") and
    // "build".
    static QString SistemaOperacional(const QString &pNome);
    // The machine profile, without the disk kind.
    static TJson PerfilMaquina(int pCliente);
    // "SSD" when the disk of the root file system is not rotational.
    static QString TipoDisco();
    // The configuration items of a company, read on pDB, in the order the
    // service lists them. An error while reading ends the list where it
    // happened and goes to the crash reporter.
    struct TItem {
        QString Chave;
        QString Titulo;
        QString Valor;
        QStringList Valores;
        bool Multiplo = false;
    };
    static QList<TItem> ItensConfiguracao(TAbsDataBase &pDB, int pEmpresa);

    // The product position and the customer number (tests replace them).
    static std::function<int()> &Sistema();
    static std::function<int()> &Cliente();
    // Sends still running (tests and the end of the program).
    static bool AguardarEnvios(int pLimiteMs);
};
