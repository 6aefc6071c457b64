#pragma once
// The base of the classic and "Dashboard2" dialogs. A dialog keeps its own
// show and close handlers (OnShow, OnClose), and an error raised while it
// opens reaches the caller of ShowModal with a prefix that tells where it
// happened. Nothing is dimmed behind the dialog.

#include <QDialog>

#include <exception>
#include <functional>

class TModalEscurecer : public QDialog {
    Q_OBJECT
public:
    explicit TModalEscurecer(QWidget *pOwner = nullptr);
    ~TModalEscurecer() override;

    // The dialog's own handlers, called by FormShow and FormClose. OnClose
    // may set Action to 0 to keep the dialog open.
    std::function<void(QObject *Sender)> OnShow;
    std::function<void(QObject *Sender, int &Action)> OnClose;

    // Runs the dialog modally and returns its result; an error raised while
    // it opened is raised here, after the dialog closed.
    int ShowModal();

    // Creates a dialog of class T (owned by pOwner, or top-level).
    template <typename T, typename... Args>
    static T *Create(QWidget *pOwner, Args &&...args)
    {
        return new T(pOwner, std::forward<Args>(args)...);
    }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

    virtual void FormShow(QObject *Sender);
    virtual void FormClose(QObject *Sender, int &Action);

private:
    std::exception_ptr m_erroAoAbrir;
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
