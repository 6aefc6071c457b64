#pragma once
// Whether the texts of a window read as a person sees them: a picture of
// the whole window, and for every visible label and button with a text the
// pixels of its place there. The background is the most frequent colour of
// the place, the text the pixel of the highest contrast with it (the full
// colour of the glyph stems); their WCAG 2 contrast ratio must reach the
// minimum (4.5:1 for normal text).

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace teste {

inline double Luminancia(QRgb pCor)
{
    const auto canal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(pCor)) + 0.7152 * canal(qGreen(pCor)) + 0.0722 * canal(qBlue(pCor));
}

inline double Contraste(QRgb a, QRgb b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in pArea of pImagem.
inline double ContrasteDoTexto(const QImage &pImagem, const QRect &pArea)
{
    QHash<QRgb, int> contagem;
    const QRect area = pArea.intersected(pImagem.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++contagem[pImagem.pixel(x, y) | 0xFF000000u];
    if (contagem.isEmpty())
        return 0;
    QRgb fundo = contagem.constBegin().key();
    for (auto it = contagem.constBegin(); it != contagem.constEnd(); ++it)
        if (it.value() > contagem.value(fundo))
            fundo = it.key();
    double maior = 1;
    for (auto it = contagem.constBegin(); it != contagem.constEnd(); ++it)
        maior = std::max(maior, Contraste(it.key(), fundo));
    return maior;
}

// "name (text): ratio" of every text of pJanela below pMinimo.
inline QStringList TextosIlegiveis(QWidget *pJanela, double pMinimo = 4.5)
{
    const QImage imagem = pJanela->grab().toImage();
    QStringList falhas;
    const auto conferir = [&](QWidget *w, const QString &pTexto) {
        if (pTexto.trimmed().isEmpty() || !w->isVisible() || w->width() < 4 || w->height() < 4)
            return;
        // Buttons: inside their frame, where the text is.
        const int margem = qobject_cast<QAbstractButton *>(w) ? 3 : 0;
        const QRect area(w->mapTo(pJanela, QPoint(margem, margem)), w->size() - QSize(2 * margem, 2 * margem));
        const double c = ContrasteDoTexto(imagem, area);
        if (c < pMinimo)
            falhas << QStringLiteral("%1 (%2): %3").arg(w->objectName(), pTexto.left(30)).arg(c, 0, 'f', 2);
    };
    for (QLabel *l : pJanela->findChildren<QLabel *>())
        if (l->pixmap().isNull())
            conferir(l, l->text());
    for (QAbstractButton *b : pJanela->findChildren<QAbstractButton *>())
        conferir(b, b->text());
    return falhas;
}

} // namespace teste
