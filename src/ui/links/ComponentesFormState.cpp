#include "ui/links/ComponentesFormState.h"

#include "util/PF_Threads.h"

#include <QCoreApplication>

TComponentesFormState *TComponentesFormState::Do(QObject *pForm, const QString &pNome)
{
    if (auto *e = pForm->findChild<TComponentesFormState *>(pNome, Qt::FindDirectChildrenOnly))
        return e;
    auto *e = new TComponentesFormState(pForm);
    e->setObjectName(pNome);
    return e;
}

void TComponentesFormState::Registrar(const QString &pChave, QObject *pLink)
{
    if (pLink)
        FInstancias.insert(pChave, pLink);
}

QObject *TComponentesFormState::Obter(const QString &pChave) const
{
    return FInstancias.value(pChave).data();
}

void TComponentesFormState::LimparPendentes()
{
    FPendentes.clear();
    FIndice = 0;
}

void TComponentesFormState::AdicionarPendente(QObject *pAlvo)
{
    if (pAlvo)
        FPendentes.append(pAlvo);
}

bool TComponentesFormState::TemPendentes() const
{
    return FIndice < FPendentes.size();
}

QObject *TComponentesFormState::ProximoPendente()
{
    while (FIndice < FPendentes.size())
        if (QObject *alvo = FPendentes.at(FIndice++))
            return alvo;
    return nullptr;
}

void TServicoLotes::CreateComponentsTask(QObject *pForm) const
{
    if (!pForm)
        return;
    TComponentesFormState *estado = TComponentesFormState::Do(pForm, NomeEstado);
    if (estado->Pendente || estado->Concluido)
        return;
    estado->Pendente = true;
    const TServicoLotes servico = *this;
    QPointer<QObject> form(pForm);
    TPF_Threads::RunAfterDelayInUIThread(
        [servico, form] {
            if (!form)
                return;
            TComponentesFormState *e = TComponentesFormState::Do(form, servico.NomeEstado);
            if (e->Concluido) {
                e->Pendente = false;
                return;
            }
            try {
                e->LimparPendentes();
                for (QObject *alvo : servico.Coletar(form))
                    e->AdicionarPendente(alvo);
            } catch (const std::exception &) {
                e->Pendente = false;
                return;
            }
            servico.ProcessarLote(form);
        },
        AtrasoMs);
}

void TServicoLotes::ProcessarLote(QObject *pForm) const
{
    if (!pForm)
        return;
    TComponentesFormState *estado = TComponentesFormState::Do(pForm, NomeEstado);
    try {
        if (!estado->Concluido) {
            for (int i = 0; i < Lote; ++i) {
                QObject *alvo = estado->ProximoPendente();
                if (!alvo)
                    break;
                Criar(alvo);
            }
            if (estado->TemPendentes()) {
                const TServicoLotes servico = *this;
                QPointer<QObject> form(pForm);
                QMetaObject::invokeMethod(
                    pForm, [servico, form] { servico.ProcessarLote(form); }, Qt::QueuedConnection);
            } else {
                estado->Concluido = true;
            }
        }
    } catch (const std::exception &) {
        // The chain ends; FinalizarComponentes still completes the form.
        estado->LimparPendentes();
    }
    if (!estado->TemPendentes())
        estado->Pendente = false;
}

void TServicoLotes::FinalizarComponentes(QObject *pForm) const
{
    if (!pForm)
        return;
    TComponentesFormState *estado = TComponentesFormState::Do(pForm, NomeEstado);
    if (estado->Concluido) {
        estado->Pendente = false;
        return;
    }
    struct Fim {
        TComponentesFormState *e;
        ~Fim() { e->Pendente = false; }
    } fim{estado};
    estado->LimparPendentes();
    for (QObject *alvo : Coletar(pForm))
        Criar(alvo);
    estado->Concluido = true;
}
