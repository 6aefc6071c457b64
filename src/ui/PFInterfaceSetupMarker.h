#pragma once
// What the set-up pass records on a form: the context of the finished pass
// (the theme and session it ran under and every component it visited) and,
// per component, which styling phases ran under which theme key and which
// companion controls were created, so a second pass creates nothing twice.

#include "common/TipoComum.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class TPFInterfaceSetupMarker;

class TSetupContext {
public:
    explicit TSetupContext(const TCoresSistema &pCores);

    TCoresSistema Cores;
    int SistemaAtual = 0;
    QString CopyrightAtual;
    bool SistemaTouch = false;
    bool SistemaTouchNew = false;
    bool SistemaTouchFontePadrao = false;
    int EmpresaID = 0;
    bool LayoutPDVTouch = false;
    bool PermiteConfigurarGrid = true;
    bool Dashboard2 = false;
    QString Chave;
    QList<QObject *> ComponentesPercorridos;
    TPFInterfaceSetupMarker *Marcador = nullptr;

    void RegistrarComponente(QObject *pComponent);
    void AssociarMarcador(TPFInterfaceSetupMarker *pMarcador);
    // The 50 values of the theme and session joined by "|".
    static QString MontarChave(const TSetupContext &c);
};

struct TPFInterfaceSetupState {
    QString ChavePadrao;
    QString ChaveDashboard2;
    QString ChaveSetupCompleto;
    quint32 RecursosCriados = 0;
};

class TPFInterfaceSetupMarker : public QObject {
    Q_OBJECT
public:
    TPFInterfaceSetupMarker(QObject *AOwner, std::unique_ptr<TSetupContext> pContexto = {});
    ~TPFInterfaceSetupMarker() override;

    TSetupContext *Contexto() const { return m_contexto.get(); }
    const QHash<QObject *, TPFInterfaceSetupState> &Estados() const { return m_estados; }
    const QList<QObject *> &ComponentesAuxiliares() const { return m_auxiliares; }

    bool FaseJaExecutada(QObject *pComponent, const QString &pChave, quint8 pFase) const;
    void MarcarFase(QObject *pComponent, const QString &pChave, quint8 pFase);
    void AssumirContexto(std::unique_ptr<TSetupContext> pContexto);
    void LimparEstados();
    void RegistrarComponenteAuxiliar(QObject *pComponent);
    void MapearComponentesAuxiliares(const QList<QObject *> &pComponentes);

    // The marker a form or frame owns directly, or null.
    static TPFInterfaceSetupMarker *DoComponente(QObject *pOwner);

private:
    void acompanhar(QObject *pComponent);
    void removido(QObject *pComponent);

    std::unique_ptr<TSetupContext> m_contexto;
    QHash<QObject *, TPFInterfaceSetupState> m_estados;
    QList<QObject *> m_auxiliares;
    QHash<QObject *, QMetaObject::Connection> m_acompanhados;
};

// Link labels are auxiliary components of the marker.
bool EhLinkLabel(QObject *pComponent);
