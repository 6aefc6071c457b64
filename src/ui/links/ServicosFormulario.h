#pragma once
// The companion services that attach to a form once it is set up, and the
// resize hook that keeps link icons in place.

#include <QObject>

class QWidget;

namespace nx::widgets {
class Form;
}

class TServicosFormulario {
public:
    TServicosFormulario() = delete;
    // After a form's set-up pass: the grid link buttons and the legend
    // colour links start their delayed, batched creation.
    static void AposSetup(nx::widgets::Form *pForm);
    // Form creation, before the form is first shown: memo buttons, grid
    // buttons and legend links complete at once; the resize hook is in.
    static void FinalizarComponentes(QWidget *pForm);
    // Form creation, once the form's style is known: a document window gets
    // the form options icons.
    static void AposEstiloForm(QWidget *pForm);
};

// Runs the form's own resize handling and then places every link icon of
// the form again (TPF_Interface::FixAllIconPosition). One per form.
class TFormResizeHook : public QObject {
    Q_OBJECT
public:
    static TFormResizeHook *CreateFor(QWidget *pForm);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

class TResizeHook {
public:
    TResizeHook() = delete;
    static void Inject(QWidget *pForm);
};
