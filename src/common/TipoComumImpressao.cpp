#include "common/TipoComumImpressao.h"

const QStringList CaptionTipoLayOut = {
    QStringLiteral("Legado (Não respeita tamanho de fonte)"),
    QStringLiteral("Novo (Respeita tamanho de fonte)"),
};
