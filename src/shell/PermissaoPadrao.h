#pragma once
// Puts the New, Edit and Delete buttons of a registration form behind the
// permissions of the form's module. A button is represented by its click
// handler slot (the std::function the form's button calls when clicked);
// the wrapper replaces the handler and keeps the original, which runs only
// when the current user passes the test of the button's kind.

#include "shell/ModulosSistema.h"

#include <QObject>
#include <QString>

#include <functional>

class TPermissaoPadrao : public QObject {
    Q_OBJECT
public:
    // A button's click handler.
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    // Wraps the given handler slots (any may be null) unless the class is
    // exempt or has no module in the registry handed over by CopiarModulos.
    TPermissaoPadrao(QObject *AOwner, TNotifyEvent *pBtn_Novo, TNotifyEvent *pBtn_Editar,
                     TNotifyEvent *pBtn_Excluir, const QString &pClassName);

    // Stores the two lists for the permission objects of registration forms
    // and calls LigarInterface.
    static void CopiarModulos(const TListaModulos *pModulos, const QStringList *pModulosExcecoes);
    // Has the form framework create one per registration form
    // (TPF_Interface::OnCriarPermissaoPadrao); the start-up's hook table
    // calls it.
    static void LigarInterface();
    // Both lists have been handed over.
    static bool ModulosCopiados();
    // Clears both list references and the form framework's creator.
    static void INICIALIZAR();

    bool Envolvido() const { return FEnvolvido; }

private:
    TNotifyEvent envolver(TNotifyEvent *pBotao, TNotifyEvent &pOriginal, TPermissaoTipo pTipo);

    QString FClassName;
    TNotifyEvent FNovoOriginal;
    TNotifyEvent FEditarOriginal;
    TNotifyEvent FExcluirOriginal;
    bool FEnvolvido = false;
};
