#pragma once
// The message dialogs of the two touch interfaces. Classic-form touch:
// Tf_ExceptionFormTouch (errors and notices) and Tf_MessageBoxTouch (a
// yes/no box with large buttons). Full-screen touch: Tf_MessageBoxFMX
// (yes/no) and Tf_ExceptionDashboard2FMX (errors and notices). Yes/no
// boxes answer 6 (Sim) or 7 (Não) and have no preselected button.
//
// Message bodies are normalised: every CR becomes CR LF, every LF is
// dropped.

#include "ui/dialogs/ModalEscurecer.h"
#include "ui/touch/ModalCartaoFMX.h"

#include <exception>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFMXButtonView;
class TFMXTextView;
class TFMXVertScrollView;

class Tf_ExceptionFormTouch : public TModal {
    Q_OBJECT
public:
    explicit Tf_ExceptionFormTouch(QWidget *pOwner = nullptr);
    // Frees the previous form and makes a new one.
    static Tf_ExceptionFormTouch *GetInstance();
    static Tf_ExceptionFormTouch *Instance();

    void SetAviso(const QString &pAviso, const QString &pTitulo);
    void SetException(const std::exception &pException);

    QLabel *Lbl_Subtitulo = nullptr;
    QPlainTextEdit *Mm_Mensagem = nullptr;
    QPushButton *Btn_Fechar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem);
};

class Tf_MessageBoxTouch : public TModal {
    Q_OBJECT
public:
    explicit Tf_MessageBoxTouch(QWidget *pOwner = nullptr);
    // The one box of the program, made on first use and reused.
    static Tf_MessageBoxTouch *GetInstance();

    // 6 (Sim) or 7 (Não). A text longer than 126 characters makes the box
    // taller (20 pixels per 42 characters); it never shrinks again.
    int SetMessageBox(const QString &pText, const QString &pCaption);

    QLabel *Img_Icone = nullptr;
    QLabel *Lbl_Mensagem = nullptr;
    QPushButton *Btn_Nao = nullptr;
    QPushButton *Btn_Sim = nullptr;
};

class Tf_MessageBoxFMX : public TModalCartaoFMX {
    Q_OBJECT
public:
    explicit Tf_MessageBoxFMX(QWidget *pOwner = nullptr);
    static Tf_MessageBoxFMX *GetInstance();
    static Tf_MessageBoxFMX *Instance();

    // 6 ("Sim" or Enter) or 7 ("Não", Esc or closing the window).
    int SetMessageBox(const QString &pText, const QString &pCaption);

    TFMXTextView *TxtVw_Titulo = nullptr;
    TFMXVertScrollView *VertScrollView1 = nullptr;
    TFMXTextView *TxtVw_Conteudo = nullptr;
    TFMXButtonView *Btn_Nao = nullptr;
    TFMXButtonView *Btn_Sim = nullptr;

protected:
    void DimensionarConteudo() override;
    void keyPressEvent(QKeyEvent *event) override;
};

class Tf_ExceptionDashboard2FMX : public TModalCartaoFMX {
    Q_OBJECT
public:
    explicit Tf_ExceptionDashboard2FMX(QWidget *pOwner = nullptr);
    static Tf_ExceptionDashboard2FMX *GetInstance();
    static Tf_ExceptionDashboard2FMX *Instance();

    void SetAviso(const QString &AAviso, const QString &ATitulo);
    void SetError(const QString &AErro, const QString &ATitulo);
    void SetException(const std::exception &AException);

    // Title, CR LF, message and, with a subtitle, CR LF and the subtitle.
    QString TextoCopia() const;
    void Copiar();

    TAlphaColor FCorDestaque = 0xFF2F80EDu;
    QString FMensagem; // the normalised message shown

    TFMXTextView *TxtVw_Icone = nullptr;
    TFMXTextView *TxtVw_Titulo = nullptr;
    TFMXTextView *TxtVw_SubTitulo = nullptr;
    TFMXVertScrollView *VertScrollView1 = nullptr;
    TFMXTextView *TxtVw_Mensagem = nullptr;
    TFMXButtonView *TxtVw_Copiar = nullptr;
    TFMXButtonView *Btn_CorrecaoAut = nullptr;
    TFMXButtonView *Btn_Fechar = nullptr;

protected:
    void AoAbrir() override;
    void DimensionarConteudo() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem, char32_t pGlifo,
                TAlphaColor pCor);
};
