#pragma once
// Opens the screen of a business document when only its id is known: an
// order (sales order, quote, purchase order), an invoice or a payable. The
// main window shows the screen (through IMainForm::ShowForm: permission,
// reuse, tab) and every open instance of that screen then loads the
// document.
//
// The screens join at their module's start-up with RegistrarTela: their
// class, their form variable and how they load a document. Main thread
// only.

#include "common/TipoComum.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class TOtr_ShowManager {
public:
    TOtr_ShowManager() = delete;

    enum TTela { Tela_VendaPedido, Tela_CompraPedido, Tela_NotaFiscal, Tela_ContaPagar };

    struct TTelaDocumento {
        const QMetaObject *FormClass = nullptr;
        QPointer<QWidget> *FormVariavel = nullptr; // the screen's form variable
        // Loads the document pID into an open instance of the screen (the
        // sales order with pEditaValidaPedido false).
        std::function<void(QWidget *pTela, int pID)> Carregar;
    };

    static void RegistrarTela(TTela pTela, const TTelaDocumento &pDocumento);
    static void RemoverTela(TTela pTela);

    // Where the main window comes from; by default the application's
    // top-level main window.
    static void SetFonteMainForm(std::function<QObject *()> pFonte);

    static void ShowPedido(int pPedidoID);
    static void ShowNotaFiscal(int pNotaID);
    static void ShowConta(int pContaID);
    // Meant for the user's agenda; does nothing.
    static void ShowMinhaAgenda(int pEmpresaID, int pClienteID, bool pAgendar, int pPedidoID, int pNotaID,
                                int pContaID);
};
