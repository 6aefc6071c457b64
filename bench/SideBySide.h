#pragma once
// Timing of a comparison between our data layer and the raw Firebird
// interfaces. Both sides run in every round of the same benchmark, the side
// that goes first alternating from round to round so that neither always
// meets the warmer cache. Each side is timed on the CPU clock of the calling
// thread (the embedded engine works in the caller's thread, and the other
// processes of a busy machine disturb it less) and on the wall clock.
//
// Counters: ours_ms and raw_ms (CPU per round), ratio (our CPU time / raw
// CPU time), ratio_wall (the same on the wall clock). The benchmark's own
// time is our side's wall time (manual time).

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace nx::bench {

struct Measure {
    double wall = 0; // seconds
    double cpu = 0;  // seconds of the calling thread

    Measure &operator+=(const Measure &m)
    {
        wall += m.wall;
        cpu += m.cpu;
        return *this;
    }
};

inline double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <class F>
Measure measure(F &&work)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = threadCpuSeconds();
    work();
    return {double(clock.nsecsElapsed()) * 1e-9, threadCpuSeconds() - cpu0};
}

class SideBySide {
public:
    // One round: both sides, in the order of this round. Returns our side's
    // measure of the round.
    template <class Ours, class Raw>
    Measure round(Ours &&ours, Raw &&raw)
    {
        Measure o, r;
        if (m_rounds++ % 2 == 0) {
            o = measure(ours);
            r = measure(raw);
        } else {
            r = measure(raw);
            o = measure(ours);
        }
        m_ours += o;
        m_raw += r;
        return o;
    }

    // The counters of the comparison, per round.
    void report(benchmark::State &state) const
    {
        const double n = m_rounds > 0 ? double(m_rounds) : 1.0;
        state.counters["ours_ms"] = 1000 * m_ours.cpu / n;
        state.counters["raw_ms"] = 1000 * m_raw.cpu / n;
        state.counters["ratio"] = m_raw.cpu > 0 ? m_ours.cpu / m_raw.cpu : 0;
        state.counters["ratio_wall"] = m_raw.wall > 0 ? m_ours.wall / m_raw.wall : 0;
    }

private:
    int m_rounds = 0;
    Measure m_ours, m_raw;
};

} // namespace nx::bench
