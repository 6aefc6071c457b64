#include "platform/widgets/Button.h"

#include "platform/widgets/Control.h"

#include <exception>

namespace nx::widgets {

Button::Button(QWidget *parent) : Button(QString(), parent) {}

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!OnClick)
            return;
        // A copy: the handler may replace the slot while it runs.
        const NotifyEvent handler = OnClick;
        try {
            handler(this);
        } catch (const std::exception &e) {
            reportError(this, e);
        }
    });
}

} // namespace nx::widgets
