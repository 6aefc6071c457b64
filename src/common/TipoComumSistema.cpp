#include "common/TipoComumSistema.h"

#include "common/Captions.h"

#include "common/FormatSettings.h"

TTeclasPadrao TeclasPadrao;

namespace {

// Windows virtual-key codes of the standard keys.
constexpr int VK_ESCAPE = 27;
constexpr int VK_F1 = 112;

} // namespace

void TTipoComumInitialization::INICIALIZAR()
{
    TFormatSettingsGlobal::SetShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    TeclasPadrao.Novo = VK_F1 + 1;            // F2
    TeclasPadrao.Editar = VK_F1 + 2;          // F3
    TeclasPadrao.Gravar = VK_F1 + 9;          // F10
    TeclasPadrao.Cancelar = VK_F1 + 8;        // F9
    TeclasPadrao.Fechar = VK_ESCAPE;          // Esc
    TeclasPadrao.LimparPesquisa = VK_F1 + 3;  // F4
}

int QtKeyFromVirtualKey(int pVirtualKey)
{
    if (pVirtualKey == VK_ESCAPE)
        return Qt::Key_Escape;
    if (pVirtualKey >= VK_F1 && pVirtualKey <= VK_F1 + 23)
        return Qt::Key_F1 + (pVirtualKey - VK_F1);
    return Qt::Key_unknown;
}

constexpr TCaption<TTipoDigitacao> kCaptionTipoDigitacao[] = {
    {TpDg_Automatico, u"Automático"},
    {TpDg_Manual, u"Manual"},
};
static_assert(CaptionsCobrem(kCaptionTipoDigitacao, TpDg_Manual));
const QStringList CaptionTipoDigitacao = CaptionsDe(kCaptionTipoDigitacao);
