#pragma once
// DPI awareness switches. The Windows program set the DPI awareness of the
// process and of single threads; here the nearest facility is Qt's high-DPI
// scale-factor rounding policy, which applies to the whole process and only
// when set before the application object exists:
//
//   unaware (-1)               -> Round (whole-number scale factors)
//   system aware (-2)          -> RoundPreferFloor
//   per monitor (-3), V2 (-4)  -> PassThrough (each screen's own factor)
//   unaware, GDI scaled (-5)   -> PassThrough (Qt scales every window)
//
// A process switch returns false once the application object exists, as
// the original did where the system lacked the call. Qt has no per-thread
// awareness: the thread switches do nothing and return false; screen grabs
// in Qt already have the true pixel size.

#include <Qt>

class TDPIAwarenessManager {
public:
    static constexpr int DPI_AWARENESS_CONTEXT_UNAWARE = -1;
    static constexpr int DPI_AWARENESS_CONTEXT_SYSTEM_AWARE = -2;
    static constexpr int DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE = -3;
    static constexpr int DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 = -4;
    static constexpr int DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED = -5;

    static bool SetProcessDpiAwarenessUnaware();
    static bool SetProcessDpiAwarenessAware();
    static bool SetProcessDpiAwarenessAwarePerMonitor();
    static bool SetProcessDpiAwarenessAwarePerMonitorV2();
    static bool SetProcessDpiAwarenessUnawareGDI();

    static bool SetThreadDpiAwarenessUnaware();
    static bool SetThreadDpiAwarenessAware();
    static bool SetThreadDpiAwarenessAwarePerMonitor();
    static bool SetThreadDpiAwarenessAwarePerMonitorV2();
    static bool SetThreadDpiAwarenessUnawareGDI();

    // The rounding policy that stands in for an awareness context.
    static Qt::HighDpiScaleFactorRoundingPolicy PoliticaDoContexto(int pContexto);

private:
    static bool setProcess(int pContexto);
};

class TDPIAwarenessInitialization {
public:
    // Sets the process to "unaware, GDI scaled"; call before the
    // application object is created.
    static void INICIALIZAR();
};
