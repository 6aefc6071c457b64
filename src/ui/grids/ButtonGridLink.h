#pragma once
// The small icon buttons inside the lower right corner of every data grid:
// "Compartilhar" (export), "Configuração" (column schema) and "Localizar"
// (find among the loaded rows). They stand on the bottom line of the
// grid's client area, 3 pixels apart from the right edge leftwards, and
// keep that corner when the grid is resized. Each is named after the grid
// plus a suffix, so a grid has at most one of each kind.
//
// The set-up pass starts their creation (a second later, four grids per
// batch, on the main thread); form creation finishes it at once.

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/LinkLabel.h"

#include <QPointer>

class T_ButtonGridLink : public nx::widgets::LinkLabel {
    Q_OBJECT
public:
    nx::widgets::DBGrid *Grid() const { return FGrid; }

    static void CreateComponentsTask(QObject *pForm);
    static void FinalizarComponentes(QObject *pForm);
    // The missing buttons of one grid (none for a grid with tag -1).
    static void CriarBotoes(nx::widgets::DBGrid *pGrid);
    // The grid's button with that suffix, or null.
    static T_ButtonGridLink *getInstanceNativo(nx::widgets::DBGrid *pGrid, const QString &pSufixo);
    // The state component of the buttons of a form ("PFGridLinkState").
    static const QString NomeEstado;

protected:
    T_ButtonGridLink(nx::widgets::DBGrid *pGrid, uint pGlifo, const QString &pHint, const QString &pSufixo);
    void anchorGeometryChanged() override;

private:
    void setPosicao();

    QPointer<nx::widgets::DBGrid> FGrid;
    int FDistanciaDireita = 0;
};

class T_LinkShowExportGrid : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkShowExportGrid(nx::widgets::DBGrid *pGrid);
    static T_ButtonGridLink *getInstance(nx::widgets::DBGrid *pGrid) { return getInstanceNativo(pGrid, Sufixo); }
    static const QString Sufixo;
};

class T_LinkGridConfig : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkGridConfig(nx::widgets::DBGrid *pGrid);
    static T_ButtonGridLink *getInstance(nx::widgets::DBGrid *pGrid) { return getInstanceNativo(pGrid, Sufixo); }
    static const QString Sufixo;
};

// The "Localizar" button; the search itself is the lookup engine's.
class T_LinkSearchGridLink : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkSearchGridLink(nx::widgets::DBGrid *pGrid);
    static T_ButtonGridLink *getInstance(nx::widgets::DBGrid *pGrid) { return getInstanceNativo(pGrid, Sufixo); }
    static const QString Sufixo;
};
