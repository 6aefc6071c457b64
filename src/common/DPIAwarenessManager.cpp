#include "common/DPIAwarenessManager.h"

#include <QCoreApplication>
#include <QGuiApplication>

Qt::HighDpiScaleFactorRoundingPolicy TDPIAwarenessManager::PoliticaDoContexto(int pContexto)
{
    switch (pContexto) {
    case DPI_AWARENESS_CONTEXT_UNAWARE:
        return Qt::HighDpiScaleFactorRoundingPolicy::Round;
    case DPI_AWARENESS_CONTEXT_SYSTEM_AWARE:
        return Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor;
    default:
        return Qt::HighDpiScaleFactorRoundingPolicy::PassThrough;
    }
}

bool TDPIAwarenessManager::setProcess(int pContexto)
{
    if (QCoreApplication::instance())
        return false;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(PoliticaDoContexto(pContexto));
    return true;
}

bool TDPIAwarenessManager::SetProcessDpiAwarenessUnaware() { return setProcess(DPI_AWARENESS_CONTEXT_UNAWARE); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAware() { return setProcess(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor() { return setProcess(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2() { return setProcess(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI() { return setProcess(DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED); }

bool TDPIAwarenessManager::SetThreadDpiAwarenessUnaware() { return false; }
bool TDPIAwarenessManager::SetThreadDpiAwarenessAware() { return false; }
bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor() { return false; }
bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2() { return false; }
bool TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI() { return false; }

void TDPIAwarenessInitialization::INICIALIZAR()
{
    TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI();
}
