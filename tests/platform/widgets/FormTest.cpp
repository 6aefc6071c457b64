// The key preview of forms: a key press reaches the form's handler once,
// before the control, also when the control lets it travel up to its parents
// and when the next key press happens to reuse the memory of the last one.

#include "platform/widgets/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(FormTest, EveryKeyPressIsPreviewedOnce)
{
    nx::widgets::Form form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    auto *painel = new QWidget(&form);
    auto *edit = new QLineEdit(painel);
    (new QVBoxLayout(painel))->addWidget(edit);
    form.setKeyPreview(true);
    QList<QObject *> vistos;
    form.OnKeyDown = [&](QObject *, int &, Qt::KeyboardModifiers) { vistos << QApplication::focusObject(); };
    form.show();

    // F7 means nothing to a line edit: it travels up to the panel and the
    // form, and still counts once.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(edit, &tecla);
    EXPECT_EQ(vistos.size(), 1);
    // The same event object sent again as a new press, now to the form
    // itself (a key after a dialog closed and left no control focused).
    QApplication::sendEvent(&form, &tecla);
    EXPECT_EQ(vistos.size(), 2);
    QApplication::sendEvent(edit, &tecla);
    EXPECT_EQ(vistos.size(), 3);
}
