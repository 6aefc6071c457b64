#pragma once
// The log viewer: a memo of messages that long operations collect (one
// block per error), with "Salvar", "Imprimir" and "Sair (ESC)". Closing
// always succeeds and frees the window.

#include "ui/dialogs/ModalEscurecer.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;

// A printer of plain text lines at a line and column.
class TImpressoraTextoLog {
public:
    virtual ~TImpressoraTextoLog() = default;
    virtual void SetPreview(bool pPreview) = 0;
    virtual void Abrir() = 0;
    virtual void Imp(int pLinha, int pColuna, const QString &pText) = 0;
    virtual void Fechar() = 0;
};

class Tf_Log : public TModalEscurecer {
    Q_OBJECT
public:
    Tf_Log(QWidget *AOwner, const QString &pMensagem);

    // Appends one block: the date line, the exception's class and message
    // when E is given, pMensagem when not empty, and a line of 70 dashes.
    void ShowError(QObject *pSender, const std::exception *E, const QString &pMensagem);
    // Kept for the callers that report a summary: does nothing.
    void ShowResume(QObject *pSender, const QString &pMensagem);
    // Shows pLog in a modal log window owned by pParent.
    static void ShowLog(const QString &pLog, QWidget *pParent);

    int NroErros() const { return FNroErros; }

    // Where "Salvar" asks for the file (empty: cancelled) and where
    // "Imprimir" gets its printer; both may be replaced.
    static std::function<QString(QWidget *pParent)> EscolherArquivo;
    static std::function<std::unique_ptr<TImpressoraTextoLog>()> FabricaImpressora;

    void Btn_SalvarClick();
    void Btn_ImprimirClick();

    QPlainTextEdit *Mm_Log = nullptr;
    QPushButton *Btn_Salvar = nullptr;
    QPushButton *Btn_Imprimir = nullptr;
    QPushButton *Btn_Sair = nullptr;

private:
    int FNroErros = 0;
};
