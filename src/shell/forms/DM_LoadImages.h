#pragma once
// Pictures shared by many screens: an "add" picture, the magnifiers of the
// Dashboard2 look, the placeholder of a missing picture and three sets of
// four advertisement pictures (16:9, 4:3, vertical). One instance for the
// whole process; the pictures are drawn once, when it is made, and belong to
// it (callers copy or paint them).

#include <QObject>
#include <QPixmap>
#include <QVector>

class TDM_LoadImages : public QObject {
    Q_OBJECT
public:
    // Creates the single instance (once more when the first creation
    // raises); needs the GUI application object.
    static void INICIALIZAR();
    static void FINALIZAR();
    // Raises TExceptionRecursoNaoDisponivel before INICIALIZAR.
    static TDM_LoadImages &Instancia();

    const QPixmap &getImagemAdd() const { return FAdd; }
    const QPixmap &getImagemLupaDashboard2() const { return FLupa; }
    const QPixmap &getImagemLupaGrandeDashboard2() const { return FLupaGrande; }
    const QPixmap &getNoImageGuest() const { return FSemImagem; }
    // pIndex from 0 to 3; any other index raises TExceptionErroInterno.
    const QPixmap &getPropaganda16por9(int pIndex) const;
    const QPixmap &getPropaganda4por3(int pIndex) const;
    const QPixmap &getPropagandaVertical(int pIndex) const;

    static constexpr int QuantidadePropagandas = 4;
    // The title and text of advertisement pIndex (0 to 3).
    static QString TituloPropaganda(int pIndex);
    static QString TextoPropaganda(int pIndex);

private:
    TDM_LoadImages();
    static const QPixmap &item(const QVector<QPixmap> &pColecao, int pIndex, const char *pNome);

    QPixmap FAdd;
    QPixmap FLupa;
    QPixmap FLupaGrande;
    QPixmap FSemImagem;
    QVector<QPixmap> FPropaganda16por9;
    QVector<QPixmap> FPropaganda4por3;
    QVector<QPixmap> FPropagandaVertical;
};
