#pragma once
// The text-input dialog of the touch interfaces: a title bar, a card with
// the description, the prompt and one edit, and the "Cancelar" and
// "Gravar" buttons. A numeric query keeps only digits; an upper-case query
// turns the text to capitals as it is typed or pasted. The dialog slides in
// full screen with the on-screen keyboard beside the card (numeric pad for a
// numeric query).

#include "ui/touch/ModalFullScreenFMX.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TfOtr_InputQueryFMX : public TModalTecladoTouchRetratilFMX {
    Q_OBJECT
public:
    explicit TfOtr_InputQueryFMX(QWidget *pOwner = nullptr);
    ~TfOtr_InputQueryFMX() override;

    // The open form; null when none.
    static TfOtr_InputQueryFMX *Instance();

    QWidget *GetEditorCard() const override { return Vw_Editor; }
    QWidget *GetTecladoContainer() const override { return Vw_Content; }

    // Applies the numeric or upper-case rule to the edit's text, keeping
    // the caret where the user left it.
    void NormalizarTexto();

    bool FAtualizandoTexto = false;
    bool FNumeric = false;
    bool FUpperCase = false;

    QWidget *ScaledLayout1 = nullptr;
    QWidget *Vw_Top = nullptr;
    QLabel *TxtVw_Titulo = nullptr;
    QLabel *TxtVw_SubTitulo = nullptr;
    QWidget *Vw_Content = nullptr;
    QWidget *Vw_Editor = nullptr;
    QLabel *TxtVw_Descricao = nullptr;
    QLabel *TxtVw_Prompt = nullptr;
    QLineEdit *Ed_Valor = nullptr;
    QWidget *Vw_Bottom = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QPushButton *Btn_Confirmar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormShow(QObject *Sender) override;
};

class T_InputQueryFMX {
public:
    T_InputQueryFMX() = delete;

    // True and Value := the typed text when the user pressed "Gravar";
    // false and Value unchanged otherwise. Blank button texts keep
    // "Gravar" and "Cancelar"; a maximum below 1 means 255.
    static bool Execute(const QString &ACaption, const QString &APrompt, QString &Value, bool pUpperCase = false,
                        bool pNumeric = false, const QString &pButtonOK = QString(),
                        const QString &pButtonCancel = QString(), int AMaxInputLength = 0);
};
