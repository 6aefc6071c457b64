#pragma once
// The company logo and the wide banner of the report layouts, decided in
// one place: with the general setting LogotipoImprimir off the report
// images stay as they are and the database is not read.

class TAbsTransaction;

namespace nx::report {
class ImageItem;
}

class TPF_ImagemDBNolvex {
public:
    TPF_ImagemDBNolvex() = delete;

    // The session company's logo (PARAMETROS_IMPRESSO.LOGO).
    static void ImgParametrosToTppImage(nx::report::ImageItem &pImagem, TAbsTransaction *pTrans);
    // PARAMETROS.LOGO_BANNER of the first row. pTrans (or a transaction of
    // its own) takes one level and commits it; errors roll back and reach
    // the caller, except damaged JPEG data, which leave the banner empty.
    static void ImgParametrosToTppImageBanner(nx::report::ImageItem &pImagem, TAbsTransaction *pTrans);
};
