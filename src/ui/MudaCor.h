#pragma once
// Gives a form's edit controls a highlight colour while they have the
// focus and their own colour back when they lose it. Named "TMudarCor" and
// owned by the form.

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>

class QWidget;

class TMudaCor : public QObject {
    Q_OBJECT
public:
    // With pInicializarEventos every component of the form (and of its
    // frames) is registered at once.
    TMudaCor(QWidget *frm, bool pInicializarEventos);

    // Registers an edit-like control; anything else is ignored.
    void RegistrarControle(QObject *pComponent);
    void FinalizarRegistro() {}
    QColor CorFoco() const { return m_corFoco; }
    bool Registrado(QObject *pComponent) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TEventContainer {
        QPointer<QWidget> Controle;
        QColor CorOriginal;
    };
    void pintar(QWidget *w, const QColor &c);

    QWidget *m_form;
    QColor m_corFoco;
    // By control name, as the original kept them (sorted).
    QMap<QString, TEventContainer> m_controles;
};
