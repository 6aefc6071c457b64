#pragma once
// The mouse wheel scrolls the scroll box under the pointer, also when the
// focus sits elsewhere on the form. The set-up pass puts one on every form.

#include <QObject>
#include <QPointer>
#include <QPoint>

#include <functional>

class QScrollArea;
class QWidget;

class TOtr_ScrollBar : public QObject {
    Q_OBJECT
public:
    explicit TOtr_ScrollBar(QWidget *AOwner);
    // Scrolls the first visible scroll box containing pMousePos (screen
    // coordinates) by WheelDelta / 8 and then runs the form's own handler.
    void OnMouseWheel(QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta, const QPoint &MousePos,
                      bool &Handled);
    std::function<void(QObject *, Qt::KeyboardModifiers, int, const QPoint &, bool &)> FEvent;
    const QList<QPointer<QScrollArea>> &FScrools() const { return m_scrolls; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    QList<QPointer<QScrollArea>> m_scrolls;
};
