#include "shell/ShellServicos.h"

#include <QDebug>

TShellServicos &TShellServicos::Instancia()
{
    static TShellServicos s;
    return s;
}

void TShellServicos::MostrarAviso(const QString &pMensagem)
{
    if (Instancia().Aviso)
        Instancia().Aviso(pMensagem);
    else
        qInfo().noquote() << "Aviso:" << pMensagem;
}

void TShellServicos::MostrarMessageBox(const QString &pMensagem, int pFlags)
{
    if (Instancia().MessageBox)
        Instancia().MessageBox(pMensagem, pFlags);
    else
        qInfo().noquote() << "Mensagem:" << pMensagem;
}
