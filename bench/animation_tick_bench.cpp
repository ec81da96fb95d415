// One Timer2 tick of the crank (the block copy and the repaint of the panel)
// on the offscreen platform, and the copy alone. Each also reports how many
// allocations a tick makes, counted by the operator new below.
#include "app/form1.h"
#include "platform/platform.h"
#include "toolkit/qt/qt_binding.h"

#include <QApplication>
#include <QTest>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// A shown window with the panel, so that a repaint really paints and flushes.
// It is not loaded, so its Timer1 starts no intake.
struct ShownCrank {
    ShownCrank()
    {
        form.window().show();
        (void)QTest::qWaitForWindowExposed(&toolkit::qt::widgetOf(form.window()));
        form.ani(0);
    }
    Form1 form{""};
    CrankAnimation &animation = form.animation;
    std::int16_t &Count1 = form.Count1;
};

void reportAllocations(benchmark::State &state, long before)
{
    state.counters["allocs/tick"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
}

void BM_Tick(benchmark::State &state)
{
    ShownCrank crank;
    const long before = allocations.load();
    for (auto _ : state) {
        crank.animation.tick();
        // The count would overflow after 32767 cycles; keep it far from that.
        if (crank.Count1 > 30000)
            crank.Count1 = 0;
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_Tick);

void BM_CopyOnly(benchmark::State &state)
{
    ShownCrank crank;
    const platform::HDC strip = crank.form.window().loadPicture(toolkit::Artwork::FrameStrip);
    const platform::HDC panel = crank.form.chrome.Picture1->deviceContext();
    int frame = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        frame = (frame + 1) % CrankAnimation::FRAME_COUNT;
        platform::BitBlt(panel, 0, 0, CrankAnimation::PANEL_WIDTH, CrankAnimation::PANEL_HEIGHT, strip,
                         CrankAnimation::PANEL_WIDTH * frame, 0, platform::ROP_SOURCE_COPY);
        benchmark::ClobberMemory();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_CopyOnly);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        std::fprintf(stderr, "usage: %s [--benchmark_...]\n", argv[0]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
