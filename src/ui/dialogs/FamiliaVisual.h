#pragma once
// What decides the dialog family of a message: the session's touch flags
// and the current theme. Read at every call, never cached.
//
// The current theme comes from a source the start-up connects (the theme
// service of the configuration); until one is connected it is the default
// classic theme. Tests set their own.

#include "common/TipoComum.h"

#include <functional>

class TFamiliaVisual {
public:
    TFamiliaVisual() = delete;

    static TCoresSistema CoresSistema();
    // An empty source goes back to the default theme.
    static void SetFonteCoresSistema(std::function<TCoresSistema()> pFonte);

    // The session flags; false while there is no session.
    static bool SistemaTouch();
    static bool SistemaTouchNew();
    // The theme's family is "Dashboard2".
    static bool Dashboard2();
};
