// The conversion of a map file at the limits (101 lines, 13 rectangles) by the
// core alone, beside the floor: reading and writing the same bytes with no
// conversion at all, once plainly and once with the same safe replace.
#include "convert/conversion_chain.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Owns a fresh temporary folder holding one generated map; the destructor removes the folder with
// everything the benchmarks put in it.
struct Fixture {
    fs::path dir;
    fs::path map;
    Fixture()
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string rather
        // than a path's temporary text.
        std::string pattern = (fs::temp_directory_path() / "quenby-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        map = dir / "limits.map";
        std::ofstream out(map, std::ios::binary);
        out << "#$ a map file at the limits\n#$ picture 'photo.gif'\n";
        // Each rectangle is 9 wide and starts 10 after the last: k = 12 gives "120,0 129,40".
        for (int k = 0; k < 13; ++k)
            out << "rect page" << k << ".html " << 10 * k << ",0 " << 10 * k + 9 << ",40\n";
        // Two header lines and 13 rectangles make 15 lines, so counting from 15 to 100 adds 86
        // more and ends at 101.
        for (int line = 15; line < 101; ++line)
            out << "#$ comment line " << line << " that the reader stores and passes over\n";
    }
    ~Fixture() { fs::remove_all(dir); }
};

// Built on the first call and kept until the program exits, so the benchmarks share one map and
// its set-up is done only once.
const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

std::string readWhole(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_ConvertAtLimits(benchmark::State &state)
{
    quenby::ChainHost writesThePage;
    quenby::ConversionChain chain(writesThePage);
    chain.inputPath = fixture().map.string();
    for (auto _ : state)
        chain.readStep();
}
BENCHMARK(BM_ConvertAtLimits)->Unit(benchmark::kMicrosecond);

// The page is built and dropped instead of written.
class KeepsThePageInMemory : public quenby::ChainHost {
    void writePage(const std::string &, const quenby::Page &page, const std::string &) override
    {
        // Counts the page as used, so the compiler can't discard the work of building it.
        benchmark::DoNotOptimize(page);
    }
};

void BM_ConvertAtLimitsInMemory(benchmark::State &state)
{
    KeepsThePageInMemory host;
    quenby::ConversionChain chain(host);
    chain.inputPath = fixture().map.string();
    for (auto _ : state)
        chain.readStep();
}
BENCHMARK(BM_ConvertAtLimitsInMemory)->Unit(benchmark::kMicrosecond);

void BM_FloorReadAndWrite(benchmark::State &state)
{
    const fs::path out = fixture().dir / "floor.html";
    for (auto _ : state) {
        const std::string bytes = readWhole(fixture().map);
        // The unnamed stream is destroyed at the end of this statement, so flushing and closing
        // fall inside the timed iteration.
        std::ofstream(out, std::ios::binary | std::ios::trunc) << bytes;
    }
}
BENCHMARK(BM_FloorReadAndWrite)->Unit(benchmark::kMicrosecond);

void BM_FloorReadAndSafeReplace(benchmark::State &state)
{
    const std::string out = (fixture().dir / "floor-safe.html").string();
    for (auto _ : state) {
        const std::string bytes = readWhole(fixture().map);
        // Made anew each time because mkstemp overwrites the X's with the name it chose.
        std::string temporary = out + ".XXXXXX";
        // The temporary file sits beside its target, so the rename stays within one file system;
        // syncing comes first so that the data is on disk before the name changes over.
        const int fd = ::mkstemp(temporary.data());
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fdatasync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), out.c_str());
    }
}
BENCHMARK(BM_FloorReadAndSafeReplace)->Unit(benchmark::kMicrosecond);

} // namespace
