#include "ui/dialogs/FamiliaVisual.h"

#include "common/DadosGerais.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_lock;
std::function<TCoresSistema()> g_fonte;
} // namespace

TCoresSistema TFamiliaVisual::CoresSistema()
{
    std::function<TCoresSistema()> fonte;
    {
        QMutexLocker lock(&g_lock);
        fonte = g_fonte;
    }
    return fonte ? fonte() : TCoresSistema{};
}

void TFamiliaVisual::SetFonteCoresSistema(std::function<TCoresSistema()> pFonte)
{
    QMutexLocker lock(&g_lock);
    g_fonte = std::move(pFonte);
}

bool TFamiliaVisual::SistemaTouch()
{
    return DadosGerais && DadosGerais->SistemaTouch();
}

bool TFamiliaVisual::SistemaTouchNew()
{
    return DadosGerais && DadosGerais->SistemaTouchNew();
}

bool TFamiliaVisual::Dashboard2()
{
    return CoresSistema().Tipo == TSysTheme_Dashboard2;
}
