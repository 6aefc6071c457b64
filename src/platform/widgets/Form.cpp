#include "platform/widgets/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>

namespace nx::widgets {

namespace {

// Hands every key press to the nearest form with KeyPreview before the
// control sees it. Propagation of an ignored key to the parents sends the
// same event again, to one parent after the other; only its first receiver
// counts. A new key press may reuse the address of the last one (both live
// on the stack), so the same address alone does not make a propagation: the
// receiver must also be the parent of the widget that saw it last.
class KeyPreviewDispatcher : public QObject {
public:
    static void install()
    {
        static KeyPreviewDispatcher *dispatcher = nullptr;
        if (!dispatcher && qApp) {
            dispatcher = new KeyPreviewDispatcher(qApp);
            qApp->installEventFilter(dispatcher);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *receiver = qobject_cast<QWidget *>(watched);
        // The window type, not the flag bits: a tool window shares the
        // popup's bits and still previews its keys.
        if (!receiver || receiver->window()->windowType() == Qt::Popup)
            return false;
        if (event == m_lastEvent && m_lastReceiver && receiver == m_lastReceiver->parentWidget()) {
            m_lastReceiver = receiver;
            return false;
        }
        m_lastEvent = event;
        m_lastReceiver = receiver;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        for (QWidget *w = receiver; w; w = w->parentWidget()) {
            if (auto *form = qobject_cast<Form *>(w); form && form->KeyPreview()) {
                int key = keyEvent->key();
                return form->previewKey(receiver, key, keyEvent->modifiers());
            }
        }
        return false;
    }

private:
    using QObject::QObject;
    QEvent *m_lastEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
};

} // namespace

Form::Form(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    KeyPreviewDispatcher::install();
}

Form::~Form()
{
    if (m_modalLoop)
        m_modalLoop->quit();
}

void Form::setWindowState(TWindowState state)
{
    m_windowState = state;
    QWidget *w = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    if (!w->isWindow())
        return;
    switch (state) {
    case wsNormal: w->setWindowState(Qt::WindowNoState); break;
    case wsMinimized: w->setWindowState(Qt::WindowMinimized); break;
    case wsMaximized: w->setWindowState(Qt::WindowMaximized); break;
    }
}

QWidget *Form::ActiveControl() const
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return focus;
    return focusWidget();
}

void Form::setActiveControl(QWidget *control)
{
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    else if (QWidget *focus = ActiveControl())
        focus->clearFocus();
}

bool Form::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

bool Form::Close()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub->close();
    return close();
}

int Form::ShowModal()
{
    m_modal = true;
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return mrCancel;
    m_modalLoop = nullptr;
    m_modal = false;
    setWindowModality(Qt::NonModal);
    return m_modalResult == mrNone ? int(mrCancel) : m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (m_modal && result != mrNone)
        Close();
}

bool Form::previewKey(QObject *receiver, int &key, Qt::KeyboardModifiers modifiers)
{
    if (!OnKeyDown)
        return false;
    OnKeyDown(this, key, modifiers);
    return key == 0;
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    if (OnClose)
        OnClose(this);
    event->accept();
    if (m_modalLoop)
        m_modalLoop->quit();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (OnShow && !event->spontaneous())
        OnShow(this);
}

Frame::Frame(QWidget *parent) : QWidget(parent) {}

} // namespace nx::widgets
