#pragma once
// The base of the classic and "Dashboard2" dialogs. A dialog keeps its own
// show and close handlers (OnShow, OnClose), and an error raised while it
// opens reaches the caller of ShowModal with a prefix that tells where it
// happened. Nothing is dimmed behind the dialog. The first show runs the
// form set-up pass (recorded on the dialog's own set-up marker, so it runs
// once), and every show hides the link labels while the dialog is modal.
// Keys the controls leave go through the shared form key handler.

#include <QDialog>

#include <exception>
#include <functional>

class QAbstractButton;

// An error raised while a dialog opens cannot cross Qt's event loop: the
// dialog keeps it, ends its modal run at once, and Executar raises it to
// the caller once the dialog has closed.
class TErroAoAbrir {
public:
    // pFechar ends the modal run (called from the event loop).
    void Abrir(QDialog *pDialogo, const std::function<void()> &pAbrir, std::function<void()> pFechar);
    int Executar(QDialog &pDialogo);

private:
    std::exception_ptr FErro;
};

class TModalEscurecer : public QDialog {
    Q_OBJECT
public:
    explicit TModalEscurecer(QWidget *pOwner = nullptr);
    ~TModalEscurecer() override;

    // The dialog's own handlers, called by FormShow and FormClose. OnClose
    // may set Action to 0 to keep the dialog open.
    std::function<void(QObject *Sender)> OnShow;
    std::function<void(QObject *Sender, int &Action)> OnClose;
    // The dialog's own key handler, called before the standard keys;
    // setting Key to 0 consumes the key.
    std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)> OnKeyDown;

    // Runs the dialog modally and returns its result; an error raised while
    // it opened is raised here, after the dialog closed.
    int ShowModal();

    // Creates a dialog of class T (owned by pOwner, or top-level).
    template <typename T, typename... Args>
    static T *Create(QWidget *pOwner, Args &&...args)
    {
        return new T(pOwner, std::forward<Args>(args)...);
    }

    // Every way of closing ends here; the close handler may refuse it.
    void done(int r) override;

    // The standard keys of a dialog: the shared form keys (Enter to the
    // next field, F10 and F9 press the buttons of SetBotoesPadrao), then
    // the close key presses the cancel button, or closes the dialog when
    // it has none. A key it handled comes back as 0.
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // The buttons the standard keys press: F10 pBtn_Gravar, F9 and Esc
    // pBtn_Cancelar. Without a cancel button Esc closes the dialog.
    void SetBotoesPadrao(QAbstractButton *pBtn_Gravar, QAbstractButton *pBtn_Cancelar);

    virtual void FormShow(QObject *Sender);
    virtual void FormClose(QObject *Sender, int &Action);

private:
    void PrepararInterface();

    TErroAoAbrir m_erroAoAbrir;
    QAbstractButton *FBtnGravar = nullptr;
    QAbstractButton *FBtnCancelar = nullptr;
};

// Adds the measures the type-choice dialog sizes itself with.
class TModal : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TModal(QWidget *pOwner = nullptr);

    // The window's outer width minus its client width.
    int LarguraBordas() const;
    // The height of the child "Pnl_Titulo_Topo_Form" when there is one, else
    // the window's outer height minus its client height.
    int AlturaTitulo() const;
};
