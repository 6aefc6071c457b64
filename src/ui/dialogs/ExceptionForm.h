#pragma once
// The error and notice dialog of the classic family. Errors of classes
// outside the program's own show, when the known error-message table
// recognises them, as a validation error with the table's text.

#include "ui/dialogs/ExceptionCorrecaoAut.h"

#include <QObject>
#include <QString>
#include <exception>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class T_ExceptionForm : public QObject {
    Q_OBJECT
public:
    explicit T_ExceptionForm(QObject *AOwner = nullptr);
    ~T_ExceptionForm() override;

    // Shows the exception modally.
    void SetException(const std::exception &pException);
    // Shows a notice titled "Aviso" modally.
    void SetAviso(const QString &pAviso, const QString &pTitulo = QStringLiteral("Aviso"));
    // Places the dialog inside pParent.
    void SetParentForm(QWidget *pParent);

    QDialog *FFrm = nullptr;
    QLabel *FLbl_Subtitulo = nullptr;
    QPlainTextEdit *FMm_Mensagem = nullptr;
    QPushButton *FBtn_Fechar = nullptr;
    QPushButton *FBtn_CorrecaoAut = nullptr;

    // The dialog currently shown by any classic error form (for tests).
    static QDialog *DialogoAberto();

    // The correction of the fault found (the button's action).
    void CorrecaoAutClick();
    TTpException FTipoException = TTpExcpt_Generator;

private:
    QString FErro;
    void Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem);
};
