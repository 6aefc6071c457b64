#pragma once
// The flat, borderless dialogs of the "Dashboard2" family: a coloured strip
// on the left, a large icon glyph, a title and the message in a scroll box.
// Tf_ExceptionDashboard2 shows errors and notices, Tf_ConfirmacaoDashboard2
// asks yes/no, Tf_TriConfirmacaoDashboard2 offers Repetir/Ignorar/Cancelar.
// Each class keeps one live dialog: GetInstance frees the previous one.

#include "common/TipoComum.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QColor>
#include <QPointer>
#include <QVariantList>
#include <exception>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// Every CR becomes CR LF and every LF is dropped (texts with LF-only breaks
// come out on one line).
QString NormalizarQuebrasDeLinha(const QString &pTexto);

// The widgets every "Dashboard2" dialog has and the show step they share.
struct TLayoutDashboard2 {
    QWidget *Pnl_Cor = nullptr;
    QLabel *Lbl_IconeTitulo = nullptr;
    QLabel *Lbl_Titulo = nullptr;
    QLabel *Lbl_SubTitulo = nullptr; // exception dialog only
    QScrollArea *ScrollBox = nullptr;
    QLabel *Lbl_Mensagem = nullptr;
    QWidget *Pnl_Bottom = nullptr;

    void Montar(QDialog *pDialogo, int pLargura, int pAltura, int pFonteTitulo, bool pComSubTitulo);
    void SetCor(const QColor &pCor);
    // Title, subtitle and message; applies the font and height rules.
    void Preencher(QDialog *pDialogo, const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem);
    QString Mensagem; // the normalised message shown
};

class Tf_ExceptionDashboard2 : public TModal {
    Q_OBJECT
public:
    explicit Tf_ExceptionDashboard2(QWidget *pOwner = nullptr);

    static Tf_ExceptionDashboard2 *GetInstance();
    // The live instance, for tests and the shell; null when none.
    static Tf_ExceptionDashboard2 *Instance();

    void SetAviso(const QString &pAviso, const QString &pTitulo);
    void SetError(const QString &pAviso, const QString &pTitulo);
    void SetException(const std::exception &pException);

    // The text the copy label and Ctrl+C put on the clipboard.
    QString TextoCopia() const;
    void Copiar();

    TLayoutDashboard2 L;
    QLabel *Lbl_Copiar = nullptr;
    QPushButton *Btn_Fechar = nullptr;
    QPushButton *Btn_CorrecaoAut = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem, const QColor &pCor);
};

class Tf_ConfirmacaoDashboard2 : public TModalEscurecer {
    Q_OBJECT
public:
    explicit Tf_ConfirmacaoDashboard2(QWidget *pOwner = nullptr);
    static Tf_ConfirmacaoDashboard2 *GetInstance();
    static Tf_ConfirmacaoDashboard2 *Instance();

    // True exactly when the user pressed "Confirmar".
    bool Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

    TLayoutDashboard2 L;
    QPushButton *Btn_Fechar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    bool FDefaultYes = false;
};

class Tf_TriConfirmacaoDashboard2 : public TModalEscurecer {
    Q_OBJECT
public:
    explicit Tf_TriConfirmacaoDashboard2(QWidget *pOwner = nullptr);
    static Tf_TriConfirmacaoDashboard2 *GetInstance();
    static Tf_TriConfirmacaoDashboard2 *Instance();

    // 4 (Repetir), 5 (Ignorar) or 2 (Cancelar).
    int Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

    TLayoutDashboard2 L;
    QPushButton *Btn_Repetir = nullptr;
    QPushButton *Btn_Ignorar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    bool FDefaultYes = false;
    int FResult = 2;
};

// The static helper the message service and the exception handler call in
// the "Dashboard2" family.
class TPF_MensagemDashboard2 {
public:
    TPF_MensagemDashboard2() = delete;

    // Shows E; then, unless it is a validation error, writes the error log.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    static void Aviso(const QString &Text, QObject *pForm, const QString &pTitulo);
    static int MessageError(const QString &Text, bool pDefaultYes);
    static bool Confirmacao(const QString &Text, bool pDefaultYes);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento, bool pDefaultYes);
    static bool ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento);
    static int TriConfirmacao(const QString &Text, bool pDefaultYes);
    // The touch message box: 6 or 7.
    static int MessageBox(const QString &Text, const QString &pCaption);
};
