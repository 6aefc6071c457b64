#pragma once
// The shipping labels a carrier issued for an order's shipment
// (FRETE_ETIQUETA), with the printed label picture.

#include "data/BaseSistema.h"

class QImage;

class TCad_FreteEtiqueta : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // Stores the picture, as JPEG, in IMG_IMPRESSAO of the current row.
    void CarregaImagem(const QImage &pImg);
    // The temporary file the picture passes through for a row id.
    static QString ArquivoTemporario(int pAleatorio, const QVariant &pID);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
