#pragma once
// The notice a party carries (CADASTRO.AVISO), shown before work goes on:
// a modal text whose "Confirmar" button stays locked while it counts the
// seconds down on itself ("Aguarde... (3)", (2), (1), then "Confirmar").
// The touch form of the new point-of-sale layout unlocks at once for a
// count below 1 and closes with Esc only once unlocked; the classic form
// keeps the button locked for at least one tick.

#include "ui/dialogs/ModalEscurecer.h"
#include "ui/touch/ModalFullScreenFMX.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

// The countdown on a button, one tick a second.
class TContagemAviso : public QObject {
    Q_OBJECT
public:
    TContagemAviso(QPushButton *pBotao, QObject *pDono);
    // The count and the button's text ("Aguarde... (n)"), locked.
    void Definir(int pSegundos);
    void Iniciar();
    // One tick: the count goes down; at 0 or below the button unlocks.
    void Tick();
    int Segundos() const { return FSegundos; }
    QTimer *Timer() const { return FTimer; }

private:
    QPushButton *FBotao;
    QTimer *FTimer;
    int FSegundos = 0;
};

class TfOtr_CadastroAviso : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfOtr_CadastroAviso(QWidget *pOwner = nullptr);
    QPlainTextEdit *Mm_Aviso = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    TContagemAviso *FContagem = nullptr;

protected:
    void FormShow(QObject *Sender) override;
};

class TfOtr_CadastroAvisoFMX : public TModalFullScreenFMX {
    Q_OBJECT
public:
    explicit TfOtr_CadastroAvisoFMX(QWidget *pOwner = nullptr);
    // Below 1 the button is unlocked at once.
    void Definir(int pSegundos);
    // Esc and the close request: nothing while the count runs.
    void reject() override;
    QPlainTextEdit *Mm_Aviso = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    TContagemAviso *FContagem = nullptr;

protected:
    void FormShow(QObject *Sender) override;
};

class T_CadastroAviso {
public:
    T_CadastroAviso() = delete;
    // Nothing for a text of blanks; the touch form under the new touch
    // point-of-sale layout.
    static void Execute(const QString &pAviso, int pSegundos);
};

class T_CadastroAvisoFMX {
public:
    T_CadastroAvisoFMX() = delete;
    static void Execute(const QString &pAviso, int pSegundos);
};
