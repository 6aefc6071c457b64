#include "ui/PF_MensagemTouch.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/ExceptionForm.h"
#include "ui/dialogs/FamiliaVisual.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
void SalvarSeNaoValidacao(QObject *Sender, const std::exception &E)
{
    if (!dynamic_cast<const TExceptionValidacao *>(&E))
        TPF_Interface::ExceptionSave(Sender, E);
}
} // namespace

void TPF_MensagemTouch::ExceptionShow(QObject *Sender, const std::exception &E)
{
    T_ExceptionForm form;
    form.FFrm->setObjectName(QStringLiteral("f_ExceptionFormTouch"));
    form.SetException(E);
    SalvarSeNaoValidacao(Sender, E);
}

void TPF_MensagemTouch::ExceptionShowNew(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionDashboard2::GetInstance()->SetException(E);
    SalvarSeNaoValidacao(Sender, E);
}

void TPF_MensagemTouch::Aviso(const QString &Text, QObject *pForm, const QString &pTitulo)
{
    if (!TFamiliaVisual::Dashboard2() && !TFamiliaVisual::SistemaTouchNew()) {
        T_ExceptionForm form;
        form.FFrm->setObjectName(QStringLiteral("f_ExceptionFormTouch"));
        form.SetAviso(Text, pTitulo);
        return;
    }
    TPF_MensagemDashboard2::Aviso(Text, pForm, QStringLiteral("Aviso"));
}

void TPF_MensagemTouch::AvisoNew(const QString &Text, QObject *pForm, const QString &pTitulo)
{
    TPF_MensagemDashboard2::Aviso(Text, pForm, pTitulo);
}

int TPF_MensagemTouch::MessageBox(const QString &Text, const QString &pCaption)
{
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("f_MessageBoxTouch"));
    box.setWindowTitle(pCaption);
    box.setText(Text);
    QPushButton *nao = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    QPushButton *sim = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    nao->setObjectName(QStringLiteral("Btn_Nao"));
    sim->setObjectName(QStringLiteral("Btn_Sim"));
    box.setEscapeButton(nao);
    box.exec();
    return box.clickedButton() == sim ? MsgBox::IDYES : MsgBox::IDNO;
}

bool TPF_MensagemTouch::Confirmacao(const QString &Text)
{
    return MessageBox(Text, QStringLiteral("Confirmação")) == MsgBox::IDYES;
}

bool TPF_MensagemTouch::Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento)
{
    return Confirmacao(TPF_Mensagem::Format(MensagensConfirmacao.value(int(pConfirmacao)), pArgumento));
}

bool TPF_MensagemTouch::ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento)
{
    return Confirmacao(TPF_Mensagem::Format(Text, pArgumento));
}
