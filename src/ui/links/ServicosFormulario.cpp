#include "ui/links/ServicosFormulario.h"

#include "platform/widgets/Form.h"
#include "ui/PF_Interface.h"
#include "ui/grids/ButtonGridLink.h"
#include "ui/links/ButtonMemoLink.h"
#include "ui/links/LegendaConfig.h"
#include "ui/links/OptionsFormLink.h"

#include <QEvent>
#include <QWidget>

void TServicosFormulario::AposSetup(nx::widgets::Form *pForm)
{
    T_ButtonGridLink::CreateComponentsTask(pForm);
    T_LegendaConfig::CreateComponentsTask(pForm);
}

void TServicosFormulario::FinalizarComponentes(QWidget *pForm)
{
    T_ButtonMemoLink::FinalizarComponentes(pForm);
    T_ButtonGridLink::FinalizarComponentes(pForm);
    T_LegendaConfig::FinalizarComponentes(pForm);
    TResizeHook::Inject(pForm);
}

void TServicosFormulario::AposEstiloForm(QWidget *pForm)
{
    if (T_ControlOptionsFormLink::Aplicavel(pForm))
        new T_ControlOptionsFormLink(pForm,
                                     TPF_Interface::SistemaAtual() != TPF_Interface::Produtos().SemManipulaLayout);
}

TFormResizeHook *TFormResizeHook::CreateFor(QWidget *pForm)
{
    auto *hook = new TFormResizeHook(pForm);
    hook->setObjectName(QStringLiteral("TFormResizeHook"));
    pForm->installEventFilter(hook);
    return hook;
}

// The form's own handling of the event runs first (this filter only
// queues the placement after it).
bool TFormResizeHook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parent()) {
        auto *form = static_cast<QWidget *>(watched);
        QMetaObject::invokeMethod(this, [form] { TPF_Interface::FixAllIconPosition(form); }, Qt::QueuedConnection);
    }
    return false;
}

void TResizeHook::Inject(QWidget *pForm)
{
    if (pForm && !pForm->findChild<TFormResizeHook *>(QString(), Qt::FindDirectChildrenOnly))
        TFormResizeHook::CreateFor(pForm);
}
