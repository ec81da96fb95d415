// Measures a shell loop over many map files without a display, as a build
// script runs it: `for f in *.map; do program "$f"; done`, with the program and
// with the anchor, a plain C program that reads the map and writes the page
// the same safe way (bench/page_anchor.c), taking turns. Every page of both is
// compared byte for byte, and the program's runs must play no sound. Prints
// the median total of each and their ratio.
//
//   loop_bench <program> <anchor> <map file> [files] [rounds]
#include "side_by_side.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int usage(const char *self)
{
    std::fprintf(stderr, "usage: %s <program> <anchor> <map file> [files] [rounds]\n", self);
    return 2;
}

struct Loop {
    fs::path folder;
    int files = 0;
    fs::path device; // where SDL's disk driver would write a sound

    // Runs the shell loop with `program`; its time in milliseconds, or a negative one when a run failed.
    double run(const std::string &program) const
    {
        for (int i = 0; i < files; ++i)
            fs::remove(mapAt(i).string() + ".html");
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                unsetenv(name);
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
            execl("/bin/sh", "sh", "-c", R"(for f in "$1"/*.map; do "$0" "$f" || exit 1; done)",
                  program.c_str(), folder.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
    }

    fs::path mapAt(int i) const
    {
        char name[32];
        std::snprintf(name, sizeof name, "%06d.map", i);
        return folder / name;
    }

    // Whether every page is `expected`, byte for byte.
    bool pagesAre(const std::string &expected) const
    {
        for (int i = 0; i < files; ++i)
            if (readBytes(mapAt(i).string() + ".html") != expected)
                return false;
        return true;
    }
};

} // namespace

int main(int argc, char **argv)
{
    int files = 200, rounds = 5;
    if (argc < 4 || argc > 6 || (argc > 4 && !countFrom(argv[4], files)) ||
        (argc > 5 && !countFrom(argv[5], rounds)))
        return usage(argv[0]);
    const std::string program = fs::absolute(argv[1]), anchor = fs::absolute(argv[2]);
    const std::string mapBytes = readBytes(argv[3]);
    if (mapBytes.empty()) {
        std::fprintf(stderr, "%s: cannot read the map file %s\n", argv[0], argv[3]);
        return 2;
    }
    const char *temporary = std::getenv("TMPDIR");
    std::string where = std::string(temporary && *temporary ? temporary : "/tmp") + "/quenby-loop-XXXXXX";
    std::vector<char> folderName(where.begin(), where.end());
    folderName.push_back('\0');
    if (!mkdtemp(folderName.data()))
        return 1;
    Loop loop{folderName.data(), files, fs::path(folderName.data()) / "device.raw"};
    for (int i = 0; i < files; ++i)
        std::ofstream(loop.mapAt(i), std::ios::binary) << mapBytes;

    std::vector<double> programTimes, anchorTimes;
    std::string anchorPage;
    bool same = true, silent = true, failed = false;
    // In turn, each going first every other round, so that whatever else the
    // machine does weighs on both alike.
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool isProgram = (turn == 0) == (round % 2 == 0);
            const double ms = loop.run(isProgram ? program : anchor);
            failed = failed || ms < 0;
            (isProgram ? programTimes : anchorTimes).push_back(ms);
            if (!isProgram && anchorPage.empty())
                anchorPage = readBytes(loop.mapAt(0).string() + ".html");
            if (isProgram)
                silent = silent && !fs::exists(loop.device);
            if (!anchorPage.empty())
                same = same && loop.pagesAre(anchorPage);
        }
    }
    fs::remove_all(loop.folder);
    if (failed)
        std::fprintf(stderr, "a run of the loop failed\n");
    if (!same)
        std::fprintf(stderr, "the program's pages and the anchor's are not the same bytes\n");
    if (!silent)
        std::fprintf(stderr, "the program played a sound\n");
    const double ours = median(programTimes), theirs = median(anchorTimes);
    std::printf("%d map files in a shell loop without a display, the program (median of %d)\t%.1f ms\n",
                files, rounds, ours);
    std::printf("the same loop with a C program that reads the map and writes the page the same safe way "
                "(median of %d)\t%.1f ms (program: %.2fx)\n",
                rounds, theirs, ours / theirs);
    return failed || !same || !silent ? 1 : 0;
}
