#pragma once
// What the product registration shows besides its own fields: the pictures
// page (load a file into the current picture row, mark the main one, see
// it), and the buttons that open the product's dialogs (cost history,
// supplier prices, prices per price table, last purchases, serial numbers).

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class TCad_ProdutoImage;

class TFrm_ProdutoImagens : public QWidget {
    Q_OBJECT
public:
    TFrm_ProdutoImagens(TCad_ProdutoImage *pImagens, QWidget *pPai);

    // Adds a picture row from the file (the product must be in edit).
    void CarregarArquivo(const QString &pArquivo);
    // Shows the current row's picture.
    void AtualizarVisualizacao();

    QPushButton *Btn_CarregarImagem = nullptr;
    QPushButton *Btn_Principal = nullptr;
    QLabel *Img_Foto = nullptr;

private:
    QPointer<TCad_ProdutoImage> FImagens;
};

class TFrm_ProdutoConsultas : public QWidget {
    Q_OBJECT
public:
    // pProdutoId gives the product on screen (0 when none).
    TFrm_ProdutoConsultas(std::function<int()> pProdutoId, QWidget *pPai);

    QPushButton *Btn_HistoricoCustos = nullptr;
    QPushButton *Btn_PrecosCompra = nullptr;
    QPushButton *Btn_TabelasPreco = nullptr;
    QPushButton *Btn_UltimasCompras = nullptr;
    QPushButton *Btn_NrosSerie = nullptr;
    QPushButton *Btn_NovaSerie = nullptr;

private:
    int ProdutoObrigatorio() const;
    std::function<int()> FProdutoId;
};
