#include "ui/ImagemTema.h"

#include "common/TipoComum.h"

TImagemTema::TImagemTema(QImage pImagem, QObject *pOwner) : QObject(pOwner), FImagem(std::move(pImagem)) {}

TImagemTema *TImagemTema::Carregar(const QByteArray &pDados, QObject *pOwner)
{
    QImage imagem = QImage::fromData(pDados);
    if (imagem.isNull())
        return nullptr;
    return new TImagemTema(std::move(imagem), pOwner);
}

QImage TImagemTema::DoTema(const TCoresSistema &pCores)
{
    const auto *imagem = qobject_cast<const TImagemTema *>(pCores.ImagemInicial);
    return imagem ? imagem->Imagem() : QImage();
}
