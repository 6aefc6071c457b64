#pragma once
// The messaging services in the running program: the password recovery's
// mail, the menu actions of the e-mail, WhatsApp and Google windows, and
// what the program does with them when it ends.

// T_RecuperaSenha::EnviarEmail: the recovery mail goes out in the
// background through the parameters' default account, or the
// installation's no-reply account.
void LigarRecuperacaoSenha();
// The account screen's class in the form registry.
void RegistrarFormulariosMensageria();

// Menu actions.
void AbrirEnvioEmail();
void AbrirEnvioWhatsapp();
// Asks for a file, then opens the Drive send dialog with it.
void EnviarArquivoGoogleDrive();
void VincularContaGoogle();

// The program ends: background sends finish, the Google link is freed.
void EncerrarMensageria();
