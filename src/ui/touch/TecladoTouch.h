#pragma once
// The on-screen keyboard of the touch forms: a numeric pad, and letters and
// symbols layouts built to the frame's width, with up to five word
// suggestions above the letters. Keys go to the focused control as key
// events, so the keyboard never needs to know which control it serves.
//
// Word prediction is off in password fields: nothing is suggested or
// learned there. One predictor serves every keyboard of the process; the
// first keyboard loads it (icf.txt beside the program, then two folders up,
// then the current folder, then the copy built into the program; the user
// dictionary in the base folder) and the last one frees it.

#include "ui/touch/FMXViews.h"
#include "ui/touch/KeyboardPredictor.h"

#include <QPointer>

#include <array>
#include <functional>

class QTimer;

// What the field binding of the touch forms asks of a keyboard.
class IPF_FMXKeyboardFrame {
public:
    virtual ~IPF_FMXKeyboardFrame() = default;
    virtual void ShowNumericLayout() = 0;
    virtual void ShowLettersLayout() = 0;
    virtual void LearnActiveWord() = 0;
};

class IPF_FMXKeyboardPredictionFrame {
public:
    virtual ~IPF_FMXKeyboardPredictionFrame() = default;
    virtual void SetPredictionEnabled(bool pEnabled) = 0;
};

class IPF_FMXKeyboardTextFrame {
public:
    virtual ~IPF_FMXKeyboardTextFrame() = default;
    virtual void SetText(const QString &pText) = 0;
};

enum TKeyboardFrameMode { kfmNumeric, kfmLetters, kfmSymbols };

class TFrm_TecladoTouch : public TFMXFrame, public IPF_FMXKeyboardFrame, public IPF_FMXKeyboardPredictionFrame {
    Q_OBJECT
public:
    explicit TFrm_TecladoTouch(QWidget *AOwner = nullptr);
    ~TFrm_TecladoTouch() override;

    Q_INVOKABLE void ShowNumericLayout() override;
    Q_INVOKABLE void ShowLettersLayout() override;
    Q_INVOKABLE void ShowTextLayout(int AMode);
    Q_INVOKABLE void SetPredictionEnabled(bool pEnabled) override;
    Q_INVOKABLE void LearnActiveWord() override;
    Q_INVOKABLE void SetText(const QString &Value);
    // Starts the desktop's own on-screen keyboard program ("onboard" or
    // "florence" on the PATH); nothing when there is none.
    void OpenKeyBoard();

    QString Text() const { return FText; }
    TKeyboardFrameMode Mode() const { return FMode; }
    bool SendToFocusedControl() const { return FSendToFocusedControl; }
    void SetSendToFocusedControl(bool v) { FSendToFocusedControl = v; }
    // The word being typed: the run of characters above the space at the
    // end of the text; empty while prediction is off.
    QString PalavraAtual() const;
    // Prediction on and the focused control not a password field.
    bool PredicaoAtiva() const;

    std::function<void(QObject *Sender, const QString &Word)> OnWordSelected;
    std::function<void(QObject *Sender, const QString &Text)> OnTextChanged;

    // The shared predictor (null while no keyboard exists).
    static TKeyboardPredictor *Predictor();

    // The keys by their labels ("7", "Q", "Espaço", "Enter", "TAB", "?123",
    // "ABC"...), the icon keys by name (Btn_Backspace, Btn_Delete,
    // Btn_Teclado, Btn_Keypad).
    TFMXButtonView *Tecla(const QString &pRotulo) const;
    TFMXView *SuggestionsBar() const { return FSuggestionsBar; }
    const std::array<TFMXButtonView *, 5> &SuggestionButtons() const { return FSuggestionButtons; }
    TFMXViewGroup *KeyboardRoot() const { return FKeyboardRoot; }

    // One key as the frame presses it (tests and the repeat timer).
    void PressionarCaractere(QChar c);
    void Backspace();
    void LimparTudo();
    void EnterOuTab(bool pEnter);
    void EscolherSugestao(const QString &W);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CriarTeclado();
    void MontarLayoutTexto();
    void AtualizarSugestoes();
    void AssumirTextoDoFoco();
    void Aprender();
    QWidget *ControleFocado() const;
    void EnviarTecla(int pTecla, Qt::KeyboardModifiers pMod = Qt::NoModifier, const QString &pTexto = QString());
    void EnviarCaractere(QChar c);
    void AvisarTexto();
    TFMXButtonView *NovaTecla(QWidget *pai, const QString &rotulo, QRect geometria, bool pIcone);
    void LigarBackspace(TFMXButtonView *b);

    TKeyboardFrameMode FMode = kfmNumeric;
    QWidget *FNumerico = nullptr;
    TFMXViewGroup *FKeyboardRoot = nullptr;
    TFMXView *FSuggestionsBar = nullptr;
    std::array<TFMXButtonView *, 5> FSuggestionButtons{};
    QTimer *FSaveTimer;
    QTimer *FSecurityTimer;
    QTimer *FBackspaceRepeatTimer;
    bool FBackspaceRepeatStarted = false;
    QString FText;
    bool FSendToFocusedControl = true;
    bool FPredictionEnabled = true;
};
