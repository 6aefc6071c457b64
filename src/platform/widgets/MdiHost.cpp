#include "platform/widgets/MdiHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>

namespace nx::widgets {

namespace {
QPointer<MdiHost> &current()
{
    static QPointer<MdiHost> host;
    return host;
}
} // namespace

MdiHost::MdiHost(QWidget *parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setTabsClosable(true);
    m_area->setTabsMovable(true);
    m_area->setDocumentMode(true);
    setCentralWidget(m_area);
    current() = this;
}

MdiHost::~MdiHost() = default;

MdiHost *MdiHost::mainHost()
{
    return current();
}

QMdiSubWindow *MdiHost::subWindowOf(QWidget *form) const
{
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->widget() == form)
            return sub;
    return nullptr;
}

QMdiSubWindow *MdiHost::addForm(QWidget *form)
{
    QMdiSubWindow *sub = subWindowOf(form);
    if (!sub) {
        sub = m_area->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(form->windowTitle());
        connect(form, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    }
    form->show();
    sub->showMaximized();
    m_area->setActiveSubWindow(sub);
    return sub;
}

QList<QWidget *> MdiHost::forms() const
{
    QList<QWidget *> list;
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->widget())
            list << sub->widget();
    return list;
}

void MdiHost::freeze()
{
    if (m_frozen++ == 0)
        m_area->setUpdatesEnabled(false);
}

void MdiHost::unfreeze()
{
    if (m_frozen > 0 && --m_frozen == 0) {
        m_area->setUpdatesEnabled(true);
        m_area->update();
    }
}

} // namespace nx::widgets
