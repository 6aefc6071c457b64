#pragma once
// The default connection. The main thread reaches it through BD(); a
// background thread that needs the database creates a connection of its
// own, connects it with a copy of BD()->UltimaConexao() taken in the main
// thread and registers it under its thread id:
//
//     TAbsDataBase db;                    // no owner
//     db.Conectar(conexao);
//     TBaseDadosPadrao::RegisterTThread(TBaseDadosPadrao::CurrentThreadID(), &db);
//     ... work, in which BD() returns &db ...
//     // in every case:
//     TBaseDadosPadrao::UnRegisterTThread(TBaseDadosPadrao::CurrentThreadID());
//     db.Desconectar(true);
//
// BD() in a thread that did not register raises TExceptionRecursoNaoDisponivel
// and reports the misuse to the crash reporter first.

#include "data/AbsDataBase.h"

#include <QStringList>

#include <functional>

namespace nx {
class Exception;
}

class TBaseDadosPadrao : public TAbsDataBase {
    Q_OBJECT
public:
    // Returns the text key of the current session (replaces the thread id).
    using TGetEspecificoID = std::function<QString()>;
    using TReportarErro = std::function<void(const nx::Exception &pErro, int pClienteID, const QString &pUsuario)>;

    explicit TBaseDadosPadrao(QObject *AOwner = nullptr);
    ~TBaseDadosPadrao() override;

    // Unit start: no singleton, no session-key provider, empty registry.
    static void INICIALIZAR();
    // Unit end: frees the singleton; registered connections belong to
    // their threads.
    static void FINALIZAR();

    // The connection of the calling thread.
    static TAbsDataBase *BD();
    // The default connection object of the main thread (created on demand).
    static TBaseDadosPadrao *Padrao();

    static qint64 CurrentThreadID();
    static TAbsDataBase *RegisterTThread(qint64 pThreadID, TAbsDataBase *pDb);
    static TAbsDataBase *RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb);
    static TAbsDataBase *UnRegisterTThread(qint64 pThreadID);
    static TAbsDataBase *UnRegisterTThread(const QString &pThreadID);
    static TAbsDataBase *GetRegisterTThread(qint64 pThreadID);
    static TAbsDataBase *GetRegisterTThread(const QString &pThreadID);
    static void AddonGetEspecificoID(TGetEspecificoID pEventSession);

    // Where BD() reports a thread that did not register (the crash reporter).
    static void SetReportarErro(TReportarErro pReportar);
    static bool ReportarErroLigado();

    // SQL trace: while on, every statement and transaction step of this
    // connection is collected; switching it off (or destroying the object)
    // writes the lines to "SQLNolvex_yyyy-mm-dd_hh-nn.log" in the program's
    // log folder. Parameter values are not written.
    bool LogGerar() const { return FLogGerar; }
    void setLogGerar(bool pValue);
    QStringList LinhasLog() const;

    bool RastreioAtivo() const override { return FLogGerar; }
    void RastrearSQL(const QObject *pObjeto, const QString &pMensagem) override;

private:
    void salvarLog() const;

    QStringList FStr;
    bool FLogGerar = false;
};
