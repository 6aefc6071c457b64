#pragma once
// The "Carregando..." notice of a paged search: shown at the bottom of the
// form while a page after the first is being loaded. The panel itself is
// drawn by the user-interface layer through the presenter set here; this
// object decides when it shows and where it goes.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class TBasePesquisaPaginada;

class TBasePesquisaPaginadaToast : public QObject {
    Q_OBJECT
public:
    static inline const QString Texto = QStringLiteral("Carregando...");
    static constexpr int Largura = 180;
    static constexpr int Altura = 44;
    static constexpr int DistanciaBase = 48;

    // Shows (pVisivel) or hides the panel of pForm.
    using TApresentador = std::function<void(QObject *pForm, bool pVisivel)>;
    static void SetApresentador(TApresentador pApresentador);
    static bool ApresentadorLigado();

    // Points the search's page-load events at this notice.
    TBasePesquisaPaginadaToast(QObject *AOwner, TBasePesquisaPaginada *pPesquisa);

    void Show();
    void Hide();
    bool Visivel() const { return FVisivel; }
    void BeforeCarregarProximaPagina(QObject *Sender);
    void AfterCarregarProximaPagina(QObject *Sender);

    // The panel's place in a client area: centred, its bottom 48 pixels
    // above the area's bottom, never left of or above its origin.
    static QRect Posicao(const QRect &pAreaCliente);

private:
    QPointer<TBasePesquisaPaginada> FPesquisa;
    bool FVisivel = false;
};
