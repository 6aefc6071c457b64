#pragma once
// Definitions of every user table (statement texts, keys, yes/no fields,
// decimal places and decimal fields) and the catalogue of vehicle makers and
// models, loaded in the background.
//
// The loader runs in a thread of its own on a connection of its own, made
// with the parameters of the default connection and registered as that
// thread's connection while it runs. It hands every result to the main
// thread by a queued call, so the list and the catalogue are only changed
// there. Its failures are reported (SetReportarErro) and never leave it.

#include "common/TipoComumSistema.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

class TAbsDataBase;
class TAbsTransaction;
class T_DBLoaderThead;

// What the loader knows of one table.
struct T_TabelaDefinicoes {
    QString TableName;
    QString SQL_Insert;
    QString SQL_Update; // condition placeholder "%s"
    QString SQL_Delete; // condition placeholder "%s"
    QStringList Keys;
    QList<TRecordPadrao> CasasDescimais; // DESCRICAO = field, CODIGO = decimal places
    QStringList DSimNao;  // yes/no fields
    QStringList DDecimal; // fields of the decimal domains
};

struct TDBDef_OsMontadora {
    int ID = 0;
    QString Descricao;
};

struct TDBDef_OsModelo {
    int ID = 0;
    QString Descricao;
    const TDBDef_OsMontadora *Montadora = nullptr; // owned by the catalogue
};

// The vehicle catalogue of the service orders. The text lists run parallel
// to the object lists: ids as decimal text and descriptions.
class TDBDef_Os {
public:
    std::vector<std::unique_ptr<TDBDef_OsMontadora>> Montadoras;
    std::vector<std::unique_ptr<TDBDef_OsModelo>> Modelos;
    QStringList MontadorasIDStr;
    QStringList MontadorasDescStr;
    QStringList ModelosIDStr;
    QStringList ModelosDescStr;

    // Adds a model; its maker is created on first sight.
    void AddModelo(int pID, const QString &pDescricao, int pMontadoraID, const QString &pMontadoraDescricao);
    const TDBDef_OsMontadora *Montadora(int pID) const;
};

class T_DBLoaderDef : public QObject {
    Q_OBJECT
public:
    // Where the loader's failures go, from its own thread: the exception
    // and the class name to report it under.
    using TReportarErro = std::function<void(const std::exception &pErro, const QString &pClassName)>;

    // Raises TExceptionErroInterno when the singleton exists.
    explicit T_DBLoaderDef(QObject *AOwner = nullptr);
    // Stops a running load and waits for it.
    ~T_DBLoaderDef() override;

    // Unit start and end: creates and frees the singleton.
    static void INICIALIZAR();
    static void FINALIZAR();
    static T_DBLoaderDef *Instancia();
    // Without a reporter the failures are written to the warning log.
    static void SetReportarErro(TReportarErro pReportar);
    static bool ReportarErroLigado();

    // Starts loading with the parameters of the default connection (main
    // thread). Does nothing while a load runs.
    void Carregar();
    bool Carregando() const { return FThead != nullptr; }

    // The loaded definition of the table, or null; only for the calling
    // thread's default connection.
    const T_TabelaDefinicoes *Pesquisar(const QString &pTableName, TAbsDataBase *pDB) const;
    void AddNaLista(std::shared_ptr<const T_TabelaDefinicoes> pAbsTabelaDefinicoes);
    int Quantidade() const;

    // The catalogue of the last finished load (empty before); the reference
    // holds until the next load finishes.
    const TDBDef_Os &ConfigOS() const { return *FConfigOS; }
    void SetConfigOS(std::shared_ptr<const TDBDef_Os> pConfigOS);

    // Milliseconds the thread rests after each table and before it commits.
    int Pausa() const { return FPausa; }
    void setPausa(int pMilissegundos) { FPausa = pMilissegundos; }

signals:
    // A load ended (loaded, failed or stopped).
    void Terminado();

private:
    QPointer<T_DBLoaderThead> FThead;
    std::vector<std::shared_ptr<const T_TabelaDefinicoes>> FListaDef;
    mutable QMutex FListaLock; // readers may be other threads
    std::shared_ptr<const TDBDef_Os> FConfigOS;
    int FPausa = 100;
};

// The loading thread; it owns everything it creates.
class T_DBLoaderThead : public QThread {
    Q_OBJECT
public:
    T_DBLoaderThead(T_DBLoaderDef *pLoader, const QString &pIP, const QString &pPath, const QString &pSenha,
                    const QString &pUsuario, int pPausa);

protected:
    void run() override;

private:
    void carregar(TAbsDataBase &pDb, TAbsTransaction &pTr);
    void carregarTabela(TAbsDataBase &pDb, TAbsTransaction &pTr, const QString &pTabela);
    void carregarVeiculos(TAbsTransaction &pTr);
    void pausar(int pMilissegundos) const;

    T_DBLoaderDef *FLoader; // waits for this thread before it goes
    std::shared_ptr<T_TabelaDefinicoes> FAddNaLista;
    std::shared_ptr<TDBDef_Os> FTempOS;
    QString FIP;
    QString FPath;
    QString FSenha;
    QString FUsuario;
    int FPausa;
};
