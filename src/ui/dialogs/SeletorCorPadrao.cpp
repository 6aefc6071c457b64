#include "ui/dialogs/SeletorCorPadrao.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace {

// RGB of the shades 50, 100 and 200 of each hue, in palette order.
constexpr unsigned kPaleta[Tf_SeletorCorPadrao::Colunas][Tf_SeletorCorPadrao::Linhas] = {
    {0xFFEBEE, 0xFFCDD2, 0xEF9A9A}, // red
    {0xFCE4EC, 0xF8BBD0, 0xF48FB1}, // pink
    {0xF3E5F5, 0xE1BEE7, 0xCE93D8}, // purple
    {0xEDE7F6, 0xD1C4E9, 0xB39DDB}, // deep purple
    {0xE8EAF6, 0xC5CAE9, 0x9FA8DA}, // indigo
    {0xE3F2FD, 0xBBDEFB, 0x90CAF9}, // blue
    {0xE1F5FE, 0xB3E5FC, 0x81D4FA}, // light blue
    {0xE0F7FA, 0xB2EBF2, 0x80DEEA}, // cyan
    {0xE0F2F1, 0xB2DFDB, 0x80CBC4}, // teal
    {0xE8F5E9, 0xC8E6C9, 0xA5D6A7}, // green
    {0xF1F8E9, 0xDCEDC8, 0xC5E1A5}, // light green
    {0xF9FBE7, 0xF0F4C3, 0xE6EE9C}, // lime
    {0xFFFDE7, 0xFFF9C4, 0xFFF59D}, // yellow
    {0xFFF8E1, 0xFFECB3, 0xFFE082}, // amber
    {0xFFF3E0, 0xFFE0B2, 0xFFCC80}, // orange
    {0xFBE9E7, 0xFFCCBC, 0xFFAB91}, // deep orange
    {0xEFEBE9, 0xD7CCC8, 0xBCAAA4}, // brown
    {0xFAFAFA, 0xF5F5F5, 0xEEEEEE}, // grey
    {0xECEFF1, 0xCFD8DC, 0xB0BEC5}, // blue grey
};

QColor qcor(int pCor) { return QColor(pCor & 0xFF, (pCor >> 8) & 0xFF, (pCor >> 16) & 0xFF); }

class TAmostra : public QFrame {
public:
    TAmostra(QWidget *pPai, int pCor, std::function<void(TAmostra *, bool)> pAoPressionar)
        : QFrame(pPai), FAoPressionar(std::move(pAoPressionar))
    {
        setProperty("Tag", pCor);
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        setToolTip(qcor(pCor).name(QColor::HexRgb).toUpper());
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, qcor(pCor));
        setPalette(p);
        Marcar(false);
    }
    void Marcar(bool pSelecionada)
    {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, pSelecionada ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
        setPalette(p);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(pSelecionada ? 2 : 1);
    }

protected:
    void mousePressEvent(QMouseEvent *) override { FAoPressionar(this, false); }
    void mouseDoubleClickEvent(QMouseEvent *) override { FAoPressionar(this, true); }

private:
    std::function<void(TAmostra *, bool)> FAoPressionar;
};

} // namespace

int Tf_SeletorCorPadrao::CorDaPaleta(int pColuna, int pLinha)
{
    const unsigned rgb = kPaleta[pColuna][pLinha];
    return int(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

Tf_SeletorCorPadrao::Tf_SeletorCorPadrao(QWidget *AOwner) : QDialog(AOwner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("f_SeletorCorPadrao"));
    setWindowTitle(QStringLiteral("Selecionar Cor - [Pressione ESC para Cancelar]"));
    setFixedSize(628, 145);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *rolagem = new QScrollArea(this);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto *paleta = new QWidget(rolagem);
    paleta->setFixedSize(12 + 32 * Colunas, 12 + 32 * Linhas);
    for (int c = 0; c < Colunas; ++c)
        for (int r = 0; r < Linhas; ++r) {
            auto *amostra = new TAmostra(paleta, CorDaPaleta(c, r), [this](TAmostra *a, bool pDuplo) {
                Selecionar(a);
                if (pDuplo)
                    accept();
            });
            amostra->move(12 + 32 * c, 12 + 32 * r);
            FAmostras.push_back(amostra);
        }
    rolagem->setWidget(paleta);
    layout->addWidget(rolagem, 1);

    auto *rodape = new QWidget(this);
    rodape->setFixedHeight(35);
    auto *botoes = new QHBoxLayout(rodape);
    botoes->addStretch();
    auto *confirmar = new QPushButton(QStringLiteral("Confirmar"), rodape);
    confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    confirmar->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), rodape);
    cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    botoes->addWidget(confirmar);
    botoes->addWidget(cancelar);
    layout->addWidget(rodape);
    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_SeletorCorPadrao::Desmarcar()
{
    if (FAtual)
        static_cast<TAmostra *>(FAtual)->Marcar(false);
    FAtual = nullptr;
}

void Tf_SeletorCorPadrao::Selecionar(QFrame *pAmostra)
{
    Desmarcar();
    static_cast<TAmostra *>(pAmostra)->Marcar(true);
    FAtual = pAmostra;
    FCorSelecionada = pAmostra->property("Tag").toInt();
}

void Tf_SeletorCorPadrao::SetCorInicial(int pCor)
{
    FCorSelecionada = pCor;
    Desmarcar();
    for (QFrame *a : FAmostras)
        if (a->property("Tag").toInt() == pCor) {
            Selecionar(a);
            break;
        }
}

namespace {

QPointer<Tf_SeletorCorPadrao> &seletorUnico()
{
    static QPointer<Tf_SeletorCorPadrao> seletor;
    return seletor;
}

void liberarSeletor() { delete seletorUnico().data(); }

} // namespace

int SelecionarCorPadrao(int pCor)
{
    QPointer<Tf_SeletorCorPadrao> &seletor = seletorUnico();
    if (!seletor) {
        // Kept for the rest of the run and freed as the application ends.
        seletor = new Tf_SeletorCorPadrao(nullptr);
        qAddPostRoutine(liberarSeletor);
    }
    seletor->SetCorInicial(pCor);
    if (QWidget *principal = QApplication::activeWindow())
        seletor->move(principal->geometry().center() - seletor->rect().center());
    return seletor->exec() == QDialog::Accepted ? seletor->CorSelecionada() : pCor;
}
