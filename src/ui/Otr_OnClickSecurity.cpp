#include "ui/Otr_OnClickSecurity.h"

#include "platform/widgets/Form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

TOtr_OnClickSecurity::TOtr_OnClickSecurity(QWidget *AOwner) : QObject(AOwner), m_controle(AOwner)
{
    setObjectName(QStringLiteral("ClickSecurty"));
    AOwner->installEventFilter(this);
}

TOtr_OnClickSecurity *TOtr_OnClickSecurity::Guardar(QWidget *pControle)
{
    if (auto *g = pControle->findChild<TOtr_OnClickSecurity *>(QStringLiteral("ClickSecurty"),
                                                                Qt::FindDirectChildrenOnly))
        return g;
    return new TOtr_OnClickSecurity(pControle);
}

QStringList &TOtr_OnClickSecurity::formsBloqueados()
{
    static QStringList lista;
    return lista;
}

void TOtr_OnClickSecurity::INICIALIZAR()
{
    formsBloqueados().clear();
}

void TOtr_OnClickSecurity::AddFormBloqueado(QWidget *pForm)
{
    if (pForm && !formsBloqueados().contains(pForm->objectName()))
        formsBloqueados().append(pForm->objectName());
}

void TOtr_OnClickSecurity::RmvFormBloqueado(QWidget *pForm)
{
    if (pForm)
        formsBloqueados().removeAll(pForm->objectName());
}

bool TOtr_OnClickSecurity::bloqueado() const
{
    if (formsBloqueados().isEmpty())
        return false;
    for (QWidget *w = m_controle; w; w = w->parentWidget())
        if (qobject_cast<nx::widgets::Form *>(w))
            return formsBloqueados().contains(w->objectName());
    return false;
}

bool TOtr_OnClickSecurity::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched != m_controle || event == m_entregando
        || (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonPress))
        return false;
    if (bloqueado() || m_flag)
        return true;
    if (type == QEvent::MouseButtonPress)
        return false;
    // The click runs inside the guard; the flag clears 5 ms after it
    // returned, also when it raised.
    m_flag = true;
    m_entregando = event;
    QPointer<TOtr_OnClickSecurity> self(this);
    auto liberar = [self] {
        if (!self)
            return;
        self->m_entregando = nullptr;
        QTimer::singleShot(5, self, [self] {
            if (self)
                self->m_flag = false;
        });
    };
    try {
        QCoreApplication::sendEvent(watched, event);
    } catch (...) {
        liberar();
        throw;
    }
    liberar();
    return true;
}

TOtr_FocusForcado::TOtr_FocusForcado(QWidget *AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("FocusForcado1"));
    AOwner->installEventFilter(this);
}

namespace {
class FocoEvent : public QEvent {
public:
    explicit FocoEvent(QWidget *alvo) : QEvent(QEvent::Type(QEvent::User + 3)), controle(alvo) {}
    QPointer<QWidget> controle;
};
} // namespace

bool TOtr_FocusForcado::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Type(QEvent::User + 3))
        return false;
    if (QWidget *alvo = static_cast<FocoEvent *>(event)->controle) {
        alvo->window()->raise();
        alvo->window()->activateWindow();
        alvo->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    return true;
}

void TFocusForcado::setFocusForcado(QWidget *pForm)
{
    if (!pForm || pForm->findChild<QObject *>(QStringLiteral("FocusForcado1"), Qt::FindDirectChildrenOnly))
        return;
    new TOtr_FocusForcado(pForm);
}

// Used by TPF_Interface::SetForcarFocus.
void PostarFocoForcado(QWidget *pForm, QWidget *pControle)
{
    QCoreApplication::postEvent(pForm, new FocoEvent(pControle));
}
