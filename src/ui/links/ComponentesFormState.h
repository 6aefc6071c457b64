#pragma once
// The companion controls that a service adds to a form after its set-up
// (grid link buttons, memo link buttons, legend colour links) are built on
// the main thread, a while after the form is shown and in small batches, so
// that big forms open at once; form creation finishes whatever is missing
// before the form is first shown.
//
// TComponentesFormState is the per-form state of one such service: a child
// of the form found by its name, with Pendente (a build is scheduled or
// running), Concluido (the form's companions are complete: final for the
// life of the form), the targets still waiting, and the companions made,
// by name (a destroyed one is forgotten).
//
// TServicoLotes drives it: CreateComponentsTask waits in a worker, then
// queues the first batch to the main thread; each batch builds up to Lote
// targets and queues the next; FinalizarComponentes builds all at once.
// Errors inside a batch are swallowed and end the chain.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class TComponentesFormState : public QObject {
    Q_OBJECT
public:
    explicit TComponentesFormState(QObject *pOwner) : QObject(pOwner) {}

    // The state of that name owned by the form, created on first use.
    static TComponentesFormState *Do(QObject *pForm, const QString &pNome);

    bool Pendente = false;
    bool Concluido = false;

    void Registrar(const QString &pChave, QObject *pLink);
    QObject *Obter(const QString &pChave) const;

    void LimparPendentes();
    void AdicionarPendente(QObject *pAlvo);
    bool TemPendentes() const;
    // The next target still alive, or null at the end.
    QObject *ProximoPendente();
    int QuantidadePendentes() const { return int(FPendentes.size()); }

private:
    QHash<QString, QPointer<QObject>> FInstancias;
    QList<QPointer<QObject>> FPendentes;
    int FIndice = 0;
};

struct TServicoLotes {
    QString NomeEstado;
    int AtrasoMs = 1000;
    int Lote = 4;
    // The targets of the form (its grids, its legend shapes ...).
    std::function<QList<QObject *>(QObject *pForm)> Coletar;
    std::function<void(QObject *pAlvo)> Criar;

    void CreateComponentsTask(QObject *pForm) const;
    void ProcessarLote(QObject *pForm) const;
    void FinalizarComponentes(QObject *pForm) const;
};
