#include "shell/forms/LigacoesMensageria.h"

#include "services/google/Otr_GoogleAPI.h"
#include "services/google/forms/fOtr_GoogleDriveSend.h"
#include "services/mail/EMail.h"
#include "services/mail/forms/fCad_Email.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/whatsapp/forms/fOtr_WhatsappSend.h"
#include "shell/forms/RecuperaSenha.h"
#include "shell/forms/RegistroFormularios.h"

#include <QApplication>
#include <QFileDialog>

void LigarRecuperacaoSenha()
{
    T_RecuperaSenha::EnviarEmail() = [](const TEmailRecuperacao &pEmail, const TEventosEmailsSegundoPlano &pEventos) {
        TEMailConfig conta = pEmail.ContaEmailId.isNull() || pEmail.ContaEmailId.toInt() == 0
                                 ? T_EMail::GetConfigPadrao(QStringLiteral("Nolvex Não Responder"))
                                 : T_EMail::GetConfig(pEmail.ContaEmailId.toInt(), nullptr);
        conta.Formato = EmailFor_HTML;
        TMensagem mensagem;
        T_EMail::AddTDestinatario(mensagem.Destinatario, pEmail.Para);
        mensagem.Assunto = pEmail.Assunto;
        mensagem.Mensagem = pEmail.CorpoHtml;
        T_EMail::EnviarSegundoPlano(conta, {mensagem}, pEventos);
    };
}

void RegistrarFormulariosMensageria()
{
    TRegistroFormularios::Registrar(&TfCad_Email::staticMetaObject);
}

void AbrirEnvioEmail()
{
    TOtr_EMailSendClass::NovoEmail();
}

void AbrirEnvioWhatsapp()
{
    TOtr_WhatsAppSendClass::SendWhatsappArquivos(QString(), {}, QString());
}

void EnviarArquivoGoogleDrive()
{
    const QString arquivo =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Arquivo para o Google Drive"));
    if (!arquivo.isEmpty())
        TfOtr_GoogleDriveSendClass::SendArquivo(arquivo);
}

void VincularContaGoogle()
{
    TfOtr_GoogleContactsLogin dialogo(QApplication::activeWindow());
    dialogo.ShowModal();
}

void EncerrarMensageria()
{
    T_EMail::AguardarSegundoPlano();
    TOtr_GoogleAPI::FINALIZAR();
}
