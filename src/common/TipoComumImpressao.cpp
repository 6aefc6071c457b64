#include "common/TipoComumImpressao.h"

#include "common/Captions.h"

constexpr TCaption<TTipoLayOut> kCaptionTipoLayOut[] = {
    {TpLyt_Legado, u"Legado (Não respeita tamanho de fonte)"},
    {TpLyt_Novo, u"Novo (Respeita tamanho de fonte)"},
};
static_assert(CaptionsCobrem(kCaptionTipoLayOut, TpLyt_Novo));
const QStringList CaptionTipoLayOut = CaptionsDe(kCaptionTipoLayOut);
