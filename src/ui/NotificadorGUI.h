#pragma once
// The notifier of the running program: notices, questions and logs open
// the message windows of TPF_Mensagem.

#include "common/Notificador.h"

class TNotificadorGUI : public INotificador {
public:
    void Aviso(const QString &pTexto) override;
    bool Confirmacao(const QString &pTexto, bool pPadraoSim) override;
    void Log(const QString &pTitulo, const QString &pTexto) override;

    // Installs the program's one instance (idempotent).
    static void InstalarPadrao();
};
