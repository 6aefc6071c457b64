#pragma once
// The "Carregando..." panel of a paged search: a small box in the session
// theme's main-button colours, at the bottom of the form's client area
// while the next page loads. It is the presenter of the data layer's notice
// (TBasePesquisaPaginadaToast), connected at start-up.

class QObject;
class QWidget;

class TPainelCarregando {
public:
    TPainelCarregando() = delete;

    static inline const char *const Nome = "Pnl_Carregando";

    // Shows (pVisivel) or hides the panel of pForm; the panel is made on the
    // first show. Anything but a widget is ignored.
    static void Apresentar(QObject *pForm, bool pVisivel);
    // The panel of the form, when it has one.
    static QWidget *Painel(QObject *pForm);
};
