#include "shell/forms/DM_LoadImages.h"

#include "common/Exceptions.h"
#include "platform/widgets/IconFont.h"
#include "ui/PF_Interface.h"

#include <QLinearGradient>
#include <QPainter>

#include <memory>

namespace {

std::unique_ptr<TDM_LoadImages> &instancia()
{
    static std::unique_ptr<TDM_LoadImages> i;
    return i;
}

QPixmap glifo(uint pCodigo, const QColor &pCor, int pTamanho, const QColor &pFundo = Qt::transparent)
{
    QPixmap p(pTamanho, pTamanho);
    p.fill(pFundo);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    if (nx::widgets::IconFont::family().isEmpty()) {
        // Without the icon font: a plain disc in the glyph's colour.
        pintor.setBrush(pCor);
        pintor.setPen(Qt::NoPen);
        pintor.drawEllipse(p.rect().adjusted(pTamanho / 5, pTamanho / 5, -pTamanho / 5, -pTamanho / 5));
        return p;
    }
    QFont fonte = nx::widgets::IconFont::font();
    fonte.setPixelSize(pTamanho * 7 / 10);
    pintor.setFont(fonte);
    pintor.setPen(pCor);
    pintor.drawText(p.rect(), Qt::AlignCenter, nx::widgets::IconFont::glyph(pCodigo));
    return p;
}

// The advertisement colours, one pair per picture.
const QColor kCores[TDM_LoadImages::QuantidadePropagandas][2] = {
    {QColor(0x1F, 0x4E, 0x79), QColor(0x2E, 0x86, 0xC1)},
    {QColor(0x14, 0x5A, 0x32), QColor(0x27, 0xAE, 0x60)},
    {QColor(0x6C, 0x34, 0x83), QColor(0xA5, 0x69, 0xBD)},
    {QColor(0x93, 0x51, 0x16), QColor(0xE6, 0x7E, 0x22)},
};
const uint kGlifos[TDM_LoadImages::QuantidadePropagandas] = {0xF07A, 0xF0D1, 0xF15C, 0xF080};

QPixmap propaganda(int pIndice, QSize pTamanho)
{
    QPixmap p(pTamanho);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degrade(0, 0, pTamanho.width(), pTamanho.height());
    degrade.setColorAt(0, kCores[pIndice][0]);
    degrade.setColorAt(1, kCores[pIndice][1]);
    pintor.fillRect(p.rect(), degrade);
    const int lado = qMin(pTamanho.width(), pTamanho.height()) / 3;
    pintor.drawPixmap((pTamanho.width() - lado) / 2, pTamanho.height() / 8, glifo(kGlifos[pIndice], Qt::white, lado));
    QFont titulo;
    titulo.setBold(true);
    titulo.setPixelSize(qMax(12, pTamanho.width() / 18));
    pintor.setFont(titulo);
    pintor.setPen(Qt::white);
    const QRect areaTitulo(pTamanho.width() / 12, pTamanho.height() / 8 + lado + 8, pTamanho.width() * 10 / 12,
                           titulo.pixelSize() * 3);
    pintor.drawText(areaTitulo, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                    TDM_LoadImages::TituloPropaganda(pIndice));
    QFont texto;
    texto.setPixelSize(qMax(10, pTamanho.width() / 32));
    pintor.setFont(texto);
    pintor.drawText(QRect(areaTitulo.left(), areaTitulo.bottom() + 4, areaTitulo.width(),
                          pTamanho.height() - areaTitulo.bottom() - 8),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, TDM_LoadImages::TextoPropaganda(pIndice));
    return p;
}

} // namespace

QString TDM_LoadImages::TituloPropaganda(int pIndex)
{
    static const QString titulos[QuantidadePropagandas] = {
        QStringLiteral("Vendas do orçamento à nota"),
        QStringLiteral("Entregas sob controle"),
        QStringLiteral("NF-e, NFC-e e NFS-e"),
        QStringLiteral("Financeiro em dia"),
    };
    return titulos[qBound(0, pIndex, QuantidadePropagandas - 1)];
}

QString TDM_LoadImages::TextoPropaganda(int pIndex)
{
    static const QString textos[QuantidadePropagandas] = {
        QStringLiteral("Orçamentos, pedidos, liberação de crédito, separação e conferência em um só fluxo."),
        QStringLiteral("Acompanhe cada pedido da separação até a entrega ao cliente."),
        QStringLiteral("Emita e consulte documentos fiscais eletrônicos direto do pedido."),
        QStringLiteral("Contas a receber e a pagar, boletos e remessas para os principais bancos."),
    };
    return textos[qBound(0, pIndex, QuantidadePropagandas - 1)];
}

TDM_LoadImages::TDM_LoadImages()
{
    setObjectName(QStringLiteral("DM_LoadImages"));
    FAdd = glifo(0xF067, QColor(0x27, 0xAE, 0x60), 24);
    FLupa = glifo(0xF002, QColor(0x49, 0x50, 0x57), 24);
    FLupaGrande = glifo(0xF002, QColor(0x49, 0x50, 0x57), 48);
    FSemImagem = glifo(0xF007, QColor(0xAD, 0xB5, 0xBD), 128, QColor(0xF1, 0xF3, 0xF5));
    for (int i = 0; i < QuantidadePropagandas; ++i) {
        FPropaganda16por9 << propaganda(i, QSize(640, 360));
        FPropaganda4por3 << propaganda(i, QSize(480, 360));
        FPropagandaVertical << propaganda(i, QSize(360, 524));
    }
}

void TDM_LoadImages::INICIALIZAR()
{
    if (instancia())
        return;
    try {
        instancia().reset(new TDM_LoadImages());
    } catch (...) {
        instancia().reset(new TDM_LoadImages());
    }
    TPF_Interface::ImagemAdd = [] { return instancia() ? instancia()->getImagemAdd() : QPixmap(); };
}

void TDM_LoadImages::FINALIZAR()
{
    TPF_Interface::ImagemAdd = nullptr;
    instancia().reset();
}

TDM_LoadImages &TDM_LoadImages::Instancia()
{
    if (!instancia())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Módulo de imagens não inicializado."));
    return *instancia();
}

const QPixmap &TDM_LoadImages::item(const QVector<QPixmap> &pColecao, int pIndex, const char *pNome)
{
    if (pIndex < 0 || pIndex >= pColecao.size())
        throw TExceptionErroInterno(QStringLiteral("Índice %1 fora da lista de imagens %2 (0 a %3).")
                                        .arg(pIndex)
                                        .arg(QLatin1String(pNome))
                                        .arg(pColecao.size() - 1));
    return pColecao.at(pIndex);
}

const QPixmap &TDM_LoadImages::getPropaganda16por9(int pIndex) const
{
    return item(FPropaganda16por9, pIndex, "cxImgCl_Propaganda16por9");
}

const QPixmap &TDM_LoadImages::getPropaganda4por3(int pIndex) const
{
    return item(FPropaganda4por3, pIndex, "cxImgCl_Propaganda4por3");
}

const QPixmap &TDM_LoadImages::getPropagandaVertical(int pIndex) const
{
    return item(FPropagandaVertical, pIndex, "cxImgCl_PropagandaVertical");
}
