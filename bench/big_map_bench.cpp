// Measures the conversion of big map files: the program beside a C program
// that streams the same bytes into the page's place (bench/stream_anchor.c),
// taking turns and each going first every other round. For each size: the
// time from start to end and the peak memory (the child's own resource usage),
// and the memory beyond the program's base, its peak on a small map. Each
// map is one long rectangle line; "links" is 101 lines with 13 rectangle
// lines of 8 MiB links. The maps are made in the scratch folder and removed.
//
//   big_map_bench [--window] [--rounds N] <program> <anchor> <scratch folder> <MiB | links>...
//
// Without --window the runs have no display, as a script makes them; with it
// they keep DISPLAY, and only the program runs (the anchor has no window).
#include "side_by_side.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double MiB = 1024.0 * 1024.0;

struct Run {
    double ms = -1;
    long peakKiB = 0;
};

Run runOnce(const std::string &program, const fs::path &map, bool window)
{
    fs::remove(map.string() + ".html");
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!window)
            for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                unsetenv(name);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), map.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    const Ended ended = reap(pid);
    Run run;
    run.peakKiB = ended.peakKiB;
    if (ended.succeeded)
        run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return run;
}

// Writes `count` bytes of a link into `out`, a block at a time.
void writeLink(std::ofstream &out, std::uint64_t count)
{
    static const std::string block(1 << 20, 'a');
    for (; count > block.size(); count -= block.size())
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.write(block.data(), static_cast<std::streamsize>(count));
}

struct Map {
    fs::path path;
    std::string label;
    std::uint64_t size = 0;
    std::uint64_t pageSize = 0; // what the program's page must come to
};

constexpr std::string_view HEAD = "#\r\n'p.gif'\r\n";
constexpr std::string_view PAGE_HEAD =
    "<html>\r\n<img src=p.gif usemap=#p border=0 alt=p>\r\n\r\n<MAP NAME=p>\r\n";
constexpr std::string_view AREA_HEAD = "<AREA SHAPE=rect COORDS=1,1,2,2 href=";
constexpr std::string_view PAGE_TAIL = "</map>\r\n";

Map makeMap(const fs::path &folder, const std::string &size)
{
    Map map;
    map.path = folder / ("big-" + size + ".map");
    std::ofstream out(map.path, std::ios::binary);
    out << HEAD;
    const bool links = size == "links";
    const int areas = links ? 13 : 1;
    const std::uint64_t bytes = links ? std::uint64_t{104} << 20 : std::stoull(size) << 20;
    const std::string_view lineHead = "r ", lineTail = " 1,1 2,2\r\n";
    const std::uint64_t linkSize =
        links ? std::uint64_t{8} << 20 : bytes - HEAD.size() - lineHead.size() - lineTail.size();
    for (int k = 0; k < areas; ++k) {
        out << lineHead;
        writeLink(out, linkSize);
        out << lineTail;
    }
    for (int line = 2 + areas; links && line < 101; ++line)
        out << "x\r\n";
    out.close();
    map.size = fs::file_size(map.path);
    map.pageSize = PAGE_HEAD.size() + areas * (AREA_HEAD.size() + linkSize + 3) + PAGE_TAIL.size();
    map.label = links ? "101 lines with 13 links of 8 MiB (" + std::to_string(map.size >> 20) + " MiB)"
                      : size + " MiB of one rectangle line";
    return map;
}

int usage(const char *self)
{
    std::fprintf(stderr,
                 "usage: %s [--window] [--rounds N] <program> <anchor> <scratch folder> <MiB | links>...\n",
                 self);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    bool window = false;
    int rounds = 5;
    int at = 1;
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0; ++at) {
        if (std::strcmp(argv[at], "--window") == 0)
            window = true;
        else if (std::strcmp(argv[at], "--rounds") != 0 || at + 1 == argc || !countFrom(argv[++at], rounds))
            return usage(argv[0]);
    }
    if (argc - at < 4)
        return usage(argv[0]);
    const std::string program = fs::absolute(argv[at]), anchor = fs::absolute(argv[at + 1]);
    const fs::path folder = fs::absolute(argv[at + 2]) / "quenby-big-maps";
    fs::create_directories(folder);

    // The program's own base: its peak on a map of a few bytes.
    const Map small = [&] {
        Map map{folder / "small.map", "", 0, 0};
        std::ofstream(map.path, std::ios::binary) << HEAD << "r a 1,1 2,2\r\n";
        return map;
    }();
    // Its time there, beside the anchor's, is what either takes whatever the
    // map's size: starting, and the safe write of a page at all.
    long baseKiB = 0;
    std::vector<double> smallOurs, smallTheirs;
    for (int round = 0; round < std::max(rounds, 3); ++round)
        for (int turn = 0; turn < 2; ++turn) {
            const bool isProgram = (turn == 0) == (round % 2 == 0);
            if (!isProgram && window)
                continue;
            const Run run = runOnce(isProgram ? program : anchor, small.path, window);
            (isProgram ? smallOurs : smallTheirs).push_back(run.ms);
            if (isProgram)
                baseKiB = std::max(baseKiB, run.peakKiB);
        }
    const double base = baseKiB / 1024.0;
    std::printf("the program's own base: peak on a map of one short line (largest of %zu)%s\t%.1f MiB\n",
                smallOurs.size(), window ? ", with its window" : "", base);
    const double smallTime = median(smallOurs), smallAnchor = window ? 0 : median(smallTheirs);
    if (!window)
        std::printf("the time on that map, the program and the C program below (medians of %zu)\t%.1f ms and "
                    "%.1f ms\n",
                    smallOurs.size(), smallTime, smallAnchor);
    fs::remove(small.path.string() + ".html");

    bool failed = false;
    for (int i = at + 3; i < argc; ++i) {
        const Map map = makeMap(folder, argv[i]);
        std::vector<double> ours, theirs;
        long peakKiB = 0, anchorKiB = 0;
        bool exact = true;
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool isProgram = (turn == 0) == (round % 2 == 0);
                if (!isProgram && window)
                    continue;
                const Run run = runOnce(isProgram ? program : anchor, map.path, window);
                failed = failed || run.ms < 0;
                (isProgram ? ours : theirs).push_back(run.ms);
                (isProgram ? peakKiB : anchorKiB) = std::max(isProgram ? peakKiB : anchorKiB, run.peakKiB);
                std::error_code error;
                const auto written = fs::file_size(map.path.string() + ".html", error);
                exact = exact && written == (isProgram ? map.pageSize : map.size);
            }
        }
        fs::remove(map.path.string() + ".html");
        fs::remove(map.path);
        const double mapMiB = map.size / MiB, peak = peakKiB / 1024.0, time = median(ours);
        // Per MiB as a whole, and beyond the time on the short map: the second
        // says whether the conversion itself grows in step with the map.
        std::printf("%s%s, the program (median of %d)\t%.0f ms, %.2f ms/MiB (%.2f beyond the short map's); "
                    "peak %.1f MiB, %.2fx the map beyond its base\n",
                    map.label.c_str(), window ? ", with its window" : " without a display", rounds, time,
                    time / mapMiB, (time - smallTime) / mapMiB, peak, (peak - base) / mapMiB);
        if (!window) {
            const double anchorTime = median(theirs);
            std::printf("the same bytes streamed by a C program (64 KiB blocks, fdatasync, rename; median "
                        "of %d)\t%.0f ms (program: %.2fx), %.2f ms/MiB (%.2f beyond the short map's); "
                        "peak %.1f MiB\n",
                        rounds, anchorTime, time / anchorTime, anchorTime / mapMiB,
                        (anchorTime - smallAnchor) / mapMiB, anchorKiB / 1024.0);
        }
        if (!exact) {
            std::fprintf(stderr, "%s: a page is not the size it must be\n", map.label.c_str());
            failed = true;
        }
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return failed ? 1 : 0;
}
