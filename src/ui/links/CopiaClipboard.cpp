#include "ui/links/CopiaClipboard.h"

#include "platform/widgets/DBControls.h"
#include "ui/PF_Mensagem.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool somenteLeitura(const QWidget *w, bool pReadOnly)
{
    return !w->isEnabled() || pReadOnly;
}

// A scroll area's viewport stands for its area.
QWidget *controle(QWidget *w)
{
    if (w && w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            return area;
    if (w && w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

} // namespace

bool T_CopyClipboardUtils::Copiar(QWidget *pControle)
{
    QWidget *w = controle(pControle);
    if (!w)
        return false;
    QString texto;
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        if (!somenteLeitura(m, m->isReadOnly()))
            return false;
        texto = m->toPlainText();
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        if (!somenteLeitura(t, t->isReadOnly()))
            return false;
        texto = t->toPlainText();
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (!somenteLeitura(e, e->isReadOnly()))
            return false;
        if (e->echoMode() != QLineEdit::Normal) {
            TPF_Mensagem::Toast(QStringLiteral("Não é permitido copiar informações sigilosas!"));
            return false;
        }
        texto = e->text();
    } else if (auto *l = qobject_cast<nx::widgets::Label *>(w)) {
        texto = l->text();
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        texto = c->currentText();
    } else {
        return false;
    }
    QGuiApplication::clipboard()->setText(texto);
    if (!QGuiApplication::clipboard()->text().isEmpty())
        TPF_Mensagem::Toast(QStringLiteral("Texto copiado para área de transferência!"));
    return true;
}

void T_CopyClipboardUtils::AppMessage(QObject *pReceiver, QEvent *pEvent, bool &)
{
    if (pEvent->type() != QEvent::MouseButtonDblClick || !pReceiver->isWidgetType())
        return;
    auto *e = static_cast<QMouseEvent *>(pEvent);
    if (e->button() != Qt::LeftButton)
        return;
    // The event passes the listener once for every widget it propagates to;
    // the control under the mouse is judged once per double click.
    static quint64 ultimo = 0;
    if (e->timestamp() != 0 && e->timestamp() == ultimo)
        return;
    ultimo = e->timestamp();
    QWidget *alvo = QApplication::widgetAt(e->globalPosition().toPoint());
    Copiar(alvo ? alvo : static_cast<QWidget *>(pReceiver));
}
