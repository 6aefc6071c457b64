#include "ui/PF_MensagemTouch.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/FamiliaVisual.h"
#include "ui/touch/MensagemTouchDialogos.h"

namespace {
void SalvarSeNaoValidacao(QObject *Sender, const std::exception &E)
{
    if (!dynamic_cast<const TExceptionValidacao *>(&E))
        TPF_Interface::ExceptionSave(Sender, E);
}
} // namespace

void TPF_MensagemTouch::ExceptionShow(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionFormTouch::GetInstance()->SetException(E);
    SalvarSeNaoValidacao(Sender, E);
}

void TPF_MensagemTouch::ExceptionShowNew(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionDashboard2FMX::GetInstance()->SetException(E);
    SalvarSeNaoValidacao(Sender, E);
}

void TPF_MensagemTouch::Aviso(const QString &Text, QObject *pForm, const QString &pTitulo)
{
    if (!TFamiliaVisual::Dashboard2() && !TFamiliaVisual::SistemaTouchNew()) {
        Tf_ExceptionFormTouch::GetInstance()->SetAviso(Text, pTitulo);
        return;
    }
    TPF_MensagemDashboard2::Aviso(Text, pForm, QStringLiteral("Aviso"));
}

void TPF_MensagemTouch::AvisoNew(const QString &Text, QObject *, const QString &pTitulo)
{
    Tf_ExceptionDashboard2FMX::GetInstance()->SetAviso(Text, pTitulo);
}

int TPF_MensagemTouch::MessageBox(const QString &Text, const QString &pCaption)
{
    if (TFamiliaVisual::SistemaTouchNew())
        return Tf_MessageBoxFMX::GetInstance()->SetMessageBox(Text, pCaption);
    return Tf_MessageBoxTouch::GetInstance()->SetMessageBox(Text, pCaption);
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
