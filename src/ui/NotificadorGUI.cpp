#include "ui/NotificadorGUI.h"

#include "ui/PF_Mensagem.h"

void TNotificadorGUI::Aviso(const QString &pTexto)
{
    TPF_Mensagem::Aviso(pTexto);
}

bool TNotificadorGUI::Confirmacao(const QString &pTexto, bool pPadraoSim)
{
    return TPF_Mensagem::Confirmacao(pTexto, pPadraoSim);
}

void TNotificadorGUI::Log(const QString &pTitulo, const QString &pTexto)
{
    TPF_Mensagem::AvisoForm(pTitulo, pTexto, 1);
}

void TNotificadorGUI::InstalarPadrao()
{
    static TNotificadorGUI notificador;
    TNotificador::Instalar(&notificador);
}
