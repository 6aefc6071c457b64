#pragma once
// The preview of a text receipt before it goes to a receipt printer. The
// caller fills mm_Preview, may ask for the printer choice, shows the dialog
// modally and prints only when it returns Accepted (to FImpressora when
// the user chose one).

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TFrm_ZiZaPosPrinterPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_ZiZaPosPrinterPreview(QWidget *pOwner = nullptr);

    // The print button: with the printer choice, its dialog first; a
    // cancelled choice cancels the preview.
    void spbPreviewPrintClick();

    QToolButton *spbPreviewPrint = nullptr;
    QLabel *lbl_Compartilhar = nullptr;
    QPushButton *Btn_EnviarViaEMail = nullptr;
    QPushButton *Btn_EnviarViaWhatsapp = nullptr;
    QPlainTextEdit *mm_Preview = nullptr;

    QString FImpressora;
    bool FSelecionarImpressora = false;

    // The print dialog: true when confirmed, with the name of the printer
    // selected there. The system's print dialog unless replaced.
    std::function<bool(QString &pImpressora)> DialogoImpressao;

private:
    bool dialogoDoSistema(QString &pImpressora);
};
