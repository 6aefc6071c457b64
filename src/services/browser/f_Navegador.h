#pragma once
// The browser window: an address, the browser control, and "Baixar" to save
// the address's file to a folder the user picks (with progress). A saved
// file is only saved, never opened or run.

#include "platform/widgets/Form.h"

class QLineEdit;
class QPushButton;
class T_UnifiedBrowser;
class TFrm_Navegador;

class QDateTime;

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

    // The address is a PDF document: ".pdf" or "?pdf=" in it, any case.
    static bool EnderecoPDF(const QString &pUrl);
    // The file name proposed for the PDF of an address: the date and time
    // "DD_MM_YYYY_hh_mm_ss_" and the address's last part without special
    // characters, blanks as "_".
    static QString NomeArquivoPDF(const QString &pUrl, const QDateTime &pAgora);

    QLineEdit *edt_Endereco = nullptr;
    QWidget *Pnl_PDF = nullptr;
    QPushButton *Btn_Ir = nullptr;
    QPushButton *Btn_Baixar = nullptr;
    TFrm_Navegador *Frame = nullptr;
    T_UnifiedBrowser *Navegador = nullptr; // the frame's browser
};

// Opens addresses in new browser windows: inside the main window, or as a
// modal dialog 60 % by 80 % of the screen. Windows of one caption are
// numbered "Nolvex Navegador - <caption> #1", "#2", ... with the first
// number no open window uses.
class T_Navegador {
public:
    T_Navegador() = delete;
    static Tf_Navegador *SetBrowserForm(const QString &pFormCaption, const QString &pUrl,
                                        const QString &pDestacarTexto = {});
    static void SetBrowserFormShowModal(const QString &pFormCaption, const QString &pUrl,
                                        const QString &pDestacarTexto = {});
    static QString Caption(const QString &pFormCaption);
    // What the main window does with a new window (a tab); the shell sets it.
    static std::function<void(QWidget *pForm)> &AoCriarJanela();
};
