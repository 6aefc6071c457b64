#include "shell/forms/Frm_ZiZaPosPrinterPreview.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFrm_ZiZaPosPrinterPreview::TFrm_ZiZaPosPrinterPreview(QWidget *pOwner)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_ZiZaPosPrinterPreview"));
    setWindowTitle(QStringLiteral("Pré-visualização da impressão"));
    resize(1084, 561);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QHBoxLayout;
    spbPreviewPrint = new QToolButton(this);
    spbPreviewPrint->setObjectName(QStringLiteral("spbPreviewPrint"));
    spbPreviewPrint->setToolTip(QStringLiteral("Print Report"));
    spbPreviewPrint->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    barra->addWidget(spbPreviewPrint);
    barra->addStretch();
    lbl_Compartilhar = new QLabel(QStringLiteral("Compartilhar por:"), this);
    lbl_Compartilhar->setObjectName(QStringLiteral("lbl_Compartilhar"));
    barra->addWidget(lbl_Compartilhar);
    Btn_EnviarViaEMail = new QPushButton(QStringLiteral("Email"), this);
    Btn_EnviarViaEMail->setObjectName(QStringLiteral("Btn_EnviarViaEMail"));
    Btn_EnviarViaWhatsapp = new QPushButton(QStringLiteral("WhatsApp"), this);
    Btn_EnviarViaWhatsapp->setObjectName(QStringLiteral("Btn_EnviarViaWhatsapp"));
    for (QPushButton *b : {Btn_EnviarViaEMail, Btn_EnviarViaWhatsapp}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    raiz->addLayout(barra);

    mm_Preview = new QPlainTextEdit(this);
    mm_Preview->setObjectName(QStringLiteral("mm_Preview"));
    mm_Preview->setReadOnly(true);
    mm_Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::Monospace);
    mm_Preview->setFont(fonte);
    raiz->addWidget(mm_Preview, 1);

    DialogoImpressao = [this](QString &pImpressora) { return dialogoDoSistema(pImpressora); };
    connect(spbPreviewPrint, &QToolButton::clicked, this, [this] { spbPreviewPrintClick(); });
}

bool TFrm_ZiZaPosPrinterPreview::dialogoDoSistema(QString &pImpressora)
{
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    pImpressora = impressora.printerName();
    return true;
}

void TFrm_ZiZaPosPrinterPreview::spbPreviewPrintClick()
{
    if (FSelecionarImpressora) {
        QString escolhida;
        if (!DialogoImpressao(escolhida)) {
            reject();
            return;
        }
        FImpressora = escolhida;
    }
    accept();
}
