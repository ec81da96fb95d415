// The time from a drop on the window to its page written: the drop goes
// through Qt's drop events on the real window, our queue, the intake loop's
// next turn, the names, the progress start and the whole conversion chain.
// Each iteration is one drop on a freshly loaded window; the median and the
// slowest drop are reported beside the mean.
#include "app/form1.h"
#include "tests/app/drag_events.h"
#include "toolkit/qt/qt_binding.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const char *const typicalMap = "#\n#$ 'photo.gif'\nrect a.html 0,0 80,40\nrect b.html 81,0 161,40\n"
                               "rect c.html 0,41 80,80\nrect d.html 81,41 161,80\n";

void BM_DropToPageWritten(benchmark::State &state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string pattern = (fs::temp_directory_path() / "quenby-drop-bench-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    const std::string map = (dir / "photo.map").string();
    std::ofstream(map, std::ios::binary) << typicalMap;

    std::vector<double> milliseconds;
    for (auto _ : state) {
        Form1 form("");
        QWidget &window = toolkit::qt::widgetOf(form.window());
        form.formLoad();
        form.window().show();
        bool dropped = false;
        Clock::time_point start;
        Form1::setIntakeKeepGoing([&] {
            if (!dropped) {
                dropped = true;
                QTimer::singleShot(0, &window, [&] {
                    start = Clock::now();
                    dropFiles(window.windowHandle(), {81, 100}, {map});
                });
            }
            return form.sw != 1;
        });
        // What the first Timer1 tick would do.
        form.command1Click();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        milliseconds.push_back(ms);
    }
    Form1::setIntakeKeepGoing({});
    fs::remove_all(dir);

    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}
BENCHMARK(BM_DropToPageWritten)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
