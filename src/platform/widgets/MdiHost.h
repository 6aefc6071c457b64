#pragma once
// The main window of the classic screens: an MDI area in tabbed view that
// holds one sub-window per open form.

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace nx::widgets {

class MdiHost : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiHost(QWidget *parent = nullptr);
    ~MdiHost() override;

    // The program's main window (the last host created that still lives).
    static MdiHost *mainHost();

    QMdiArea *area() const { return m_area; }
    // Puts a form into a sub-window (once) and activates it.
    QMdiSubWindow *addForm(QWidget *form);
    QMdiSubWindow *subWindowOf(QWidget *form) const;
    QList<QWidget *> forms() const;
    // Stops and restarts painting of the client area while forms are built.
    void freeze();
    void unfreeze();

private:
    QMdiArea *m_area;
    int m_frozen = 0;
};

} // namespace nx::widgets
