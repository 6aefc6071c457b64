#pragma once
// The click guard of touch screens: while a guarded control's click
// handler runs (it may let events run, a progress window for example), a
// second tap is ignored; clicks on forms on the blocked list are ignored
// altogether. Named "ClickSecurty" and owned by the control it guards.

#include <QObject>
#include <QStringList>

class QWidget;

class TOtr_OnClickSecurity : public QObject {
    Q_OBJECT
public:
    explicit TOtr_OnClickSecurity(QWidget *AOwner);

    // Guards a control once (a second call finds the first guard).
    static TOtr_OnClickSecurity *Guardar(QWidget *pControle);
    static void INICIALIZAR();
    static void AddFormBloqueado(QWidget *pForm);
    static void RmvFormBloqueado(QWidget *pForm);

    bool Flag() const { return m_flag; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QStringList &formsBloqueados();
    bool bloqueado() const;

    QWidget *m_controle;
    bool m_flag = false;
    QEvent *m_entregando = nullptr; // the click being delivered inside the guard
};

// Moves the focus onto a control of a touch form after the event being
// handled, through an event posted to the form. Named "FocusForcado1".
class TOtr_FocusForcado : public QObject {
    Q_OBJECT
public:
    explicit TOtr_FocusForcado(QWidget *AOwner);
    static constexpr int EventoFoco = 1027; // posted with the control to focus

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class TFocusForcado {
public:
    // Installs the hook on a form once.
    static void setFocusForcado(QWidget *pForm);
};
