#pragma once
// The picture of the session theme (TCoresSistema::ImagemInicial): the
// background image a user chose in the theme window, kept as an object of
// the application so the theme record can point at it.

#include <QImage>
#include <QObject>

struct TCoresSistema;

class TImagemTema : public QObject {
    Q_OBJECT
public:
    // A picture from the bytes of a JPEG (or any format Qt reads); none for
    // bytes that are no picture.
    static TImagemTema *Carregar(const QByteArray &pDados, QObject *pOwner);
    // The picture of a theme record; a null image when it has none.
    static QImage DoTema(const TCoresSistema &pCores);

    const QImage &Imagem() const { return FImagem; }

private:
    TImagemTema(QImage pImagem, QObject *pOwner);
    QImage FImagem;
};
