#pragma once
// The progress window of a web-service client: created on first use with
// its bar hidden, shown with a text, hidden again. Calls from threads other
// than the main one are ignored (a background send shows nothing).

#include <QString>

#include <memory>

class Tf_Progress;

class TProgressoServico {
public:
    TProgressoServico();
    ~TProgressoServico();

    // Nothing happens unless pExibir (the client's own switch).
    void Exibir(const QString &pMensagem, bool pExibir);
    void Ocultar(bool pExibir);

private:
    std::unique_ptr<Tf_Progress> FProgress;
};
