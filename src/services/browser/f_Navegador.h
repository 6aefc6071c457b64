#pragma once
// The browser window: an address, the browser control, and "Baixar" to save
// the address's file to a folder the user picks (with progress). A saved
// file is only saved, never opened or run.

#include "platform/widgets/Form.h"

class QLineEdit;
class QPushButton;
class T_UnifiedBrowser;
class TFrm_Navegador;

class Tf_Navegador : public nx::widgets::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit Tf_Navegador(QWidget *parent = nullptr);

    void Navegar(const QString &pTitulo, const QString &pEndereco);
    // Saves the address to pDestino; whether it worked (the reason is
    // shown when not).
    bool Baixar(const QString &pDestino);
    // The file name the save dialog asks for (tests replace it).
    std::function<QString(const QString &pSugestao)> PerguntarDestino;

    QLineEdit *edt_Endereco = nullptr;
    QPushButton *Btn_Ir = nullptr;
    QPushButton *Btn_Baixar = nullptr;
    TFrm_Navegador *Frame = nullptr;
    T_UnifiedBrowser *Navegador = nullptr; // the frame's browser
};
