#pragma once
// An agenda event (a row of AGENDA) and the rules its editor applies:
// times of a new event, the all-day reading, the suffix naming the linked
// order, invoice and account, and the checks before saving.

#include <QDateTime>
#include <QString>
#include <QVariant>

struct TAgendaEvento {
    int ID = 0; // 0: a new event
    QString Caption;
    QString Location;
    QDateTime Start;
    QDateTime Finish;
    QVariant State; // 0 Programado, 1 Realizado, 2 Cancelado; null: none chosen
    QString Observacao;
    QVariant FK_CADASTRO, FK_CATEGORIA, FK_FUNCIONARIO, FK_PEDIDO, FK_NOTA_FISCAL, FK_CONTA;
    QVariant OS_NRO, TIPO_OS, LABELCOLOR;
    QVariant Latitude, Longitude;
};

class TAgendaRegras {
public:
    TAgendaRegras() = delete;
    static const QStringList &Status();

    // A new event without a date starts today at 08:00 and ends at 08:30;
    // one that does not end after it starts lasts 30 minutes.
    static void HorarioNovo(QDateTime &pStart, QDateTime &pFinish, const QDate &pHoje);
    // Midnight to midnight of the next day.
    static bool DiaInteiro(const QDateTime &pStart, const QDateTime &pFinish);
    // Removes the last "(...)" of the text, single spaces, and appends
    // " (" + suffix + ")" when there is a suffix.
    static QString ComSufixo(const QString &pTexto, const QString &pSufixo);
    // Letters a to z upper-cased; other letters keep their case.
    static QString MaiusculasAZ(const QString &pTexto);
    // "PED <kind>: <number> NT: <number> CT DOC: <document>", from the
    // default connection; the parts whose record has no number are left out.
    static QString Sufixo(const QVariant &pPedido, const QVariant &pNota, const QVariant &pConta);
    // The checks before saving (validation errors) and the derived fields:
    // work order 0, its kind 1 when empty, the category's colour.
    static void Validar(TAgendaEvento &pEvento);

    // A single value of the default connection ("select <campo> from
    // <tabela> where <chave> = :valor"); null when no row.
    static QVariant Lookup(const QString &pTabela, const QString &pCampo, const QVariant &pValor,
                           const QString &pChave = QStringLiteral("ID"), const QString &pCondicao = {});

    static TAgendaEvento Carregar(int pID);
    // Inserts or updates the row; its id.
    static int Gravar(TAgendaEvento &pEvento);
    static void Excluir(int pID);
    // The events that touch [pInicio, pFim), by start.
    static QList<TAgendaEvento> Periodo(const QDateTime &pInicio, const QDateTime &pFim);
    // The page showing the event's position on the web map (its host is
    // the [LINKS] MAPAS setting); written in pPasta as "mapa.html".
    static QString PaginaMapa(const TAgendaEvento &pEvento, const QString &pPasta);
};
