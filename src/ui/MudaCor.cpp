#include "ui/MudaCor.h"

#include "platform/widgets/Control.h"
#include "ui/PF_Interface.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

TMudaCor::TMudaCor(QWidget *frm, bool pInicializarEventos) : QObject(frm), m_form(frm)
{
    setObjectName(QStringLiteral("TMudarCor"));
    m_corFoco = CoresSistemaAtual.Tipo == TSysTheme_Dashboard2 ? nx::widgets::toQColor(CoresSistemaAtual.CorFocoEdit)
                                                              : nx::widgets::toQColor(0xC0DCC0);
    if (pInicializarEventos) {
        for (QWidget *w : frm->findChildren<QWidget *>())
            RegistrarControle(w);
        FinalizarRegistro();
    }
}

namespace {
bool ehEdit(QObject *o)
{
    return (qobject_cast<QLineEdit *>(o) && !qobject_cast<QComboBox *>(o->parent())
            && !qobject_cast<QAbstractSpinBox *>(o->parent()))
        || qobject_cast<QComboBox *>(o) || qobject_cast<QAbstractSpinBox *>(o) || qobject_cast<QPlainTextEdit *>(o)
        || qobject_cast<QTextEdit *>(o);
}
} // namespace

bool TMudaCor::Registrado(QObject *pComponent) const
{
    auto it = m_controles.constFind(pComponent->objectName());
    return it != m_controles.constEnd() && it->Controle == pComponent;
}

void TMudaCor::RegistrarControle(QObject *pComponent)
{
    if (!ehEdit(pComponent))
        return;
    auto *w = static_cast<QWidget *>(pComponent);
    // The colour it has when enabled, also when registered disabled.
    const QColor cor = w->palette().color(QPalette::Active, QPalette::Base);
    QString nome = w->objectName();
    if (nome.isEmpty())
        nome = QStringLiteral("#%1").arg(quintptr(w), 0, 16);
    m_controles.insert(nome, {w, cor});
    w->installEventFilter(this);
    // Composite controls take the focus on their inner edit.
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

void TMudaCor::pintar(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::All, QPalette::Base, c);
    w->setPalette(p);
    if (!w->styleSheet().isEmpty()) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    w->update();
}

bool TMudaCor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (auto *combo = qobject_cast<QComboBox *>(watched->parent()); combo && combo->lineEdit() == watched)
        w = combo;
    if (!w)
        return false;
    for (const TEventContainer &c : std::as_const(m_controles)) {
        if (c.Controle != w)
            continue;
        pintar(w, event->type() == QEvent::FocusIn ? m_corFoco : c.CorOriginal);
        break;
    }
    return false;
}
