#pragma once
// The set-up of the touch forms: colours from a small table derived from
// the user's theme, chosen per control by its "StyleName", the form's style
// book, the upper-case hook of edits and the same keys as the classic
// forms. A pass keeps no per-component state: calling it again on the same
// form applies the same settings.
//
// The colour table (11 roles, in this order): CorTitulo (the theme's title
// colour in "Dashboard2", its highlight colour otherwise), CorFonteTitulo,
// CorTituloEscuro (CorTitulo darkened by 30), CorBotaoPrincipal (=
// CorTitulo), CorBotaoInvertido, CorBotaoSecundario, CorFundo (the theme's
// background in "Dashboard2", CorTitulo lightened by 95 otherwise),
// CorFrente, CorFonte, CorFonteDestaque (= CorTitulo), CorBorda (CorFundo
// darkened by 5).

#include "common/TipoComum.h"
#include "util/PF_Geral.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

struct TCores {
    QString StyleName;
    TAlphaColor StyleColor = 0;
};

class TPF_InterfaceFMX {
public:
    TPF_InterfaceFMX() = delete;

    // The light pass: views coloured from the theme record.
    static void SetupInterface(QObject *pComponent);
    static void SetupInterface(QObject *pComponent, const TCoresSistema &pCores);
    // The full pass of the touch dialogs: controls styled by StyleName.
    static void SetupInterfacePDV(QObject *pComponent);
    static void SetupInterfacePDV(QObject *pComponent, const TCoresSistema &pCores);

    // The colour of the role (exact name); 0 for an unknown name, which the
    // styling rules read as "leave the control alone".
    static TAlphaColor GetCor(const QString &pStyleName);
    // Builds the table again from the current theme.
    static void RecarregarCores();
    // The table, built from the current theme on first use.
    static const std::vector<TCores> &Cores();

    // The nearest window among the parents of pFilho (not pFilho itself).
    static QWidget *RetornaFormParent(QObject *pFilho);

    // The keys of the classic forms (Ctrl+Tab swallowed, Enter to the next
    // field, the close key), and the registration buttons' hot keys.
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn);
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Cancelar,
                        QObject *pBtn_Gravar, QObject *pBtn_Excluir, QObject *pBtn_Editar, QObject *pBtn_Novo);
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_LimparPesquisa,
                        QObject *pBtn_Cancelar, QObject *pBtn_Gravar, QObject *pBtn_Excluir, QObject *pBtn_Editar,
                        QObject *pBtn_Novo);

    // Start of the program: the converters of the touch field binding.
    static void INICIALIZAR();
};

// Upper-cases what is typed into an edit (locale-aware), keeping the
// selection, unless the hook is switched off, the edit's Tag is 457 or it is
// a password edit. One per edit, a child named "PF_FMXUppercaseEditHook".
class TPF_FMXUppercaseEditHook : public QObject {
    Q_OBJECT
public:
    static void Install(QObject *AComponent);
    static void SetUppercaseEnabled(QObject *AComponent, bool AEnabled);
    static TPF_FMXUppercaseEditHook *Of(QObject *AComponent);

    bool UppercaseEnabled() const { return FUppercaseEnabled; }

private:
    explicit TPF_FMXUppercaseEditHook(QLineEdit *pEdit);
    void Aplicar();

    QPointer<QLineEdit> FEdit;
    bool FUpdating = false;
    bool FUppercaseEnabled = true;
};

// The marker a set-up pass leaves on a touch window ("PF_FMXVCLModalOwnerHook").
// The window's own show and activate handling stays as it is.
class TPF_FMXVCLModalOwnerHook : public QObject {
    Q_OBJECT
public:
    static void Attach(QWidget *AForm);

private:
    using QObject::QObject;
};
