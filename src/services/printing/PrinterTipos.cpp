#include "services/printing/PrinterTipos.h"

#include <array>

namespace {

constexpr std::array<const char *, Ziza_EscSunmi + 1> kNomes = {
    "Epson", "Rima", "HP", "Grafico", "Personalizado", "Bobina (Padrão)", "Daruma", "Texto", "Pos Epson", "Bematech",
    "Esc Daruma", "Vox", "Diebold", "Epson P2", "Custom Pos", "Pos Star", "ZJiang", "GPrinter", "Datecs", "Sunmi",
};

} // namespace

QString PrinterModeloTipoNome(int pModelo)
{
    if (pModelo < 0 || pModelo >= int(kNomes.size()))
        return {};
    return QString::fromUtf8(kNomes[size_t(pModelo)]);
}
