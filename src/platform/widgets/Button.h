#pragma once
// A push button whose click runs OnClick, the handler slot the original's
// buttons carried. Code that guards a button (the permissions of a
// registration form) replaces the handler and keeps the old one to call.
// An error raised by the handler goes to the controls' error handler, as
// every error raised inside Qt's event handling does.

#include <QPushButton>

#include <functional>

namespace nx::widgets {

class Button : public QPushButton {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(QObject *sender)>;

    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QString &caption, QWidget *parent = nullptr);

    NotifyEvent OnClick;
};

} // namespace nx::widgets
