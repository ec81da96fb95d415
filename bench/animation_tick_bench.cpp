// One Timer2 tick of the crank (the block copy and the repaint of the panel)
// on the offscreen platform, and the copy alone. Each also reports how many
// allocations a tick makes, counted by the operator new below.
#include "app/crank_animation.h"
#include "app/panel.h"
#include "platform/platform.h"

#include <QApplication>
#include <QTest>
#include <atomic>
#include <benchmark/benchmark.h>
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
struct ShownCrank {
    ShownCrank() : animation(panel, Count1, sw, [] {})
    {
        window.resize(Panel::kWidth, Panel::kHeight);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        animation.ani(0);
    }
    QWidget window;
    Panel panel{&window};
    std::int16_t Count1 = 0;
    std::int16_t sw = 0;
    CrankAnimation animation;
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
    const QImage &strip = crank.animation.frameStrip();
    int frame = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        frame = (frame + 1) % CrankAnimation::kFrameCount;
        platform::BitBlt(&crank.panel.backImage(), 0, 0, Panel::kWidth, Panel::kHeight, &strip,
                         Panel::kWidth * frame, 0, platform::ROP_SOURCE_COPY);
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
