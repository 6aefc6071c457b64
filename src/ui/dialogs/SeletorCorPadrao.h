#pragma once
// A small modal colour picker with a fixed palette: the Material Design
// hues in their published order (columns) and their shades 50, 100 and 200
// (rows). Colours travel in the platform's encoding (red in the low byte).

#include <QDialog>

#include <vector>

class QFrame;

class Tf_SeletorCorPadrao : public QDialog {
    Q_OBJECT
public:
    static constexpr int Colunas = 19;
    static constexpr int Linhas = 3;

    explicit Tf_SeletorCorPadrao(QWidget *AOwner = nullptr);

    int CorSelecionada() const { return FCorSelecionada; }
    // Preselects pCor: the first swatch of that colour, if any, becomes the
    // current one; a colour on no swatch stays chosen with none marked.
    void SetCorInicial(int pCor);

    // The palette colour of column c and row r.
    static int CorDaPaleta(int pColuna, int pLinha);
    // The swatches, column by column.
    const std::vector<QFrame *> &Amostras() const { return FAmostras; }
    QFrame *AmostraAtual() const { return FAtual; }

private:
    void Selecionar(QFrame *pAmostra);
    void Desmarcar();

    int FCorSelecionada = 0;
    QFrame *FAtual = nullptr;
    std::vector<QFrame *> FAmostras;
};

// Shows the picker (made once and kept by the application) with pCor
// preselected; the chosen colour on OK, pCor when cancelled.
int SelecionarCorPadrao(int pCor);
