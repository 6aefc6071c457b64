#pragma once
// The touch family of classic forms: every editable field brings up an
// input aid when it gets the focus, after the focus change has completed:
// the on-screen keyboard (standard or numeric layout, with a big button
// that hides it and, for search fields, one that presses F5), or a picker
// for combo boxes and date fields. The low byte of the field's Tag chooses
// the aid:
//
//   0 keyboard, standard   1 keyboard, numeric   3 / 4 the same with the
//   search button   5 calendar   6 time (not available)   other: keyboard,
//   layout and width left as they were.
//
// Combo boxes always get the option picker. A negative Tag, a read-only
// field or a field of another kind gets nothing. The hooks are installed
// while SistemaTouch is on; the aids appear while TecladoTouch is on.

#include <QObject>
#include <QPixmap>

class QWidget;
class TFrm_TecladoTouch;

class TPF_InterfaceTouch {
public:
    TPF_InterfaceTouch() = delete;

    // Installs the hooks on the fields of pComponent (and on pComponent).
    static void SetTecladoTouch(QObject *pComponent);
    static void SetEventoTouchComponent(QObject *pComponent);
    // pSender when it is a window, else its window; raises when none.
    static QWidget *GetForm(QObject *pSender);
    static TFrm_TecladoTouch *GetKeyBoard(QWidget *pSender);
    static QWidget *GetPanelCloseButton(QWidget *pSender);
    static QWidget *GetPanelSearchButton(QWidget *pSender);
    // 0 the search icon, 2 the close icon.
    static QPixmap GetKeyBoardIcons(QWidget *pSender, int pIndex);
    // The form as large as the screen's work area less 50.
    static void SetSizeForm(QWidget *pForm);
    // A press and release of the key for the focused control.
    static void SimulaDigitarTecla(int pTeclaCodigo);
    static void AtivarTecladoTouch();
    // Start of the program: the focus listener of the hooks.
    static void INICIALIZAR();

    // The aid of a field as the hooks see it (also for tests).
    static void Mostrar(QWidget *pControle);
    static void Ocultar(QWidget *pControle);
    // The field is a hooked editable field.
    static bool Qualifica(QObject *pComponent);
};
