#pragma once
// The classic toast: a one-line notification near the bottom of the screen
// that takes no focus and closes by itself. Several may be visible; each new
// one sits 50 pixels above the previous while their time runs.

#include <QRect>
#include <QWidget>

class QLabel;
class QTimer;

class Tf_Toast : public QWidget {
    Q_OBJECT
public:
    // Raises the counter of shown toasts and creates a new toast.
    static Tf_Toast *GetInstance();
    // Fills and shows the toast (not modal). pTimer 0 keeps the interval.
    void SetAviso(const QString &pAviso, int pTimer);

    // Toasts counted in the stack.
    static int Contador();
    // The toast's place on monitor pMonitor as the counter-th of the stack.
    static QRect Posicao(const QRect &pMonitor, int pContador);
    // The message font size for a monitor of that width (0 keeps the
    // layout's size).
    static int TamanhoFonte(int pLarguraMonitor);

    QLabel *Lbl_IconeTitulo = nullptr;
    QLabel *Lbl_Mensagem = nullptr;
    QLabel *Lbl_IconeFechar = nullptr;
    QTimer *FTimer = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Tf_Toast(QWidget *parent = nullptr);
    void TempoEsgotado();
};
