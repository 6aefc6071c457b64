#include "services/oauth/fOtr_GoogleAPILoginCallBack.h"

#include "ui/dialogs/f_Progress.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfOtr_GoogleAPILoginCallBack::TfOtr_GoogleAPILoginCallBack(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fOtr_GoogleAPILoginCallBack"));
    setWindowTitle(QStringLiteral("Google Drive"));
    auto *layout = new QVBoxLayout(this);
    Lbl_Aguardando = new QLabel(QStringLiteral("Aguardando Login..."), this);
    Lbl_Aguardando->setObjectName(QStringLiteral("Lbl_Aguardando"));
    Lbl_Aguardando->setAlignment(Qt::AlignCenter);
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPointSize(14);
    Lbl_Aguardando->setFont(fonte);
    layout->addWidget(Lbl_Aguardando);
    Indicador = new TProgressGiro(this);
    Indicador->setFixedSize(64, 64);
    layout->addWidget(Indicador, 0, Qt::AlignCenter);
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    layout->addWidget(Btn_Cancelar, 0, Qt::AlignCenter);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    SetBotoesPadrao(nullptr, Btn_Cancelar);
    resize(320, 200);
}

void TfOtr_GoogleAPILoginCallBack::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    Btn_Cancelar->setFocus();
}

void TfOtr_GoogleAPILoginCallBack::CallBackLogin()
{
    accept();
}
