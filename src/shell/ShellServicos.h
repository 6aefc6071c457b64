#pragma once
// Services of other parts of the program that the shell's engine calls:
// the message boxes of the user-interface framework and the secondary login
// dialog. The screens connect them at start-up; unset, a message is only
// written to the log and a dialog counts as cancelled, so the engine runs
// without a display (tests, command-line tools).

#include "common/TipoComum.h"

#include <QString>

#include <functional>

struct TShellServicos {
    // TPF_Mensagem.Aviso.
    std::function<void(const QString &pMensagem)> Aviso;
    // TPF_Mensagem.MessageBox with the platform flags (16: error icon).
    std::function<void(const QString &pMensagem, int pFlags)> MessageBox;
    // The secondary login for a module: shows the dialog with the caption
    // and returns the id of the user who logged in, 0 when cancelled or
    // refused.
    std::function<int(const TSysModulo &pModulo, const QString &pCaption)> LoginSecundario;
    // The secondary login with required credentials: shows the dialog with
    // the caption; true and the typed name and password when confirmed.
    std::function<bool(const QString &pCaption, QString &pUsuario, QString &pSenha)> LoginCredenciais;

    static TShellServicos &Instancia();

    // Callers use these; they fall back as described above.
    static void MostrarAviso(const QString &pMensagem);
    static void MostrarMessageBox(const QString &pMensagem, int pFlags);
};
