#pragma once
// What every control of the form layer shares with the original's controls:
// a Tag chosen by the form designer (a dynamic property, so any Qt widget
// carries one), colours given as the program's TColor values, the handler
// that shows errors raised inside Qt's event handling, and the focus chain
// of a form.

#include <QColor>
#include <QString>

#include <exception>
#include <functional>

class QObject;
class QWidget;

namespace nx::widgets {

int Tag(const QObject *object);
void setTag(QObject *object, int tag);

// A TColor (0x00BBGGRR) as a QColor and back. A system colour (0xFF0000nn,
// nn the Windows colour index, clBtnFace = 0xFF00000F) takes the matching
// colour of the application's palette.
QColor toQColor(int tcolor);
int toTColor(const QColor &color);

// Errors raised while a control writes to its field from an event (focus
// leaving, a key) cannot travel through Qt's event loop; they are handed to
// this handler, which the program points at its exception dialog. Without
// one the message goes to the log.
using ErrorHandler = std::function<void(QObject *sender, const std::exception &e)>;
void setErrorHandler(ErrorHandler handler);
void reportError(QObject *sender, const std::exception &e);

// The form or frame a widget sits on: its nearest ancestor that is a
// nx::widgets::Form, or the top-level window.
QWidget *formOf(QWidget *widget);

// Moves the focus to the next control of the focus chain inside root (the
// Enter-to-next-field rule); false when none takes it.
bool focusNextControl(QWidget *root, QWidget *from);

} // namespace nx::widgets
