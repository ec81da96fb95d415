// The read step on what only a POSIX system does with a map file: devices and
// FIFOs under its name, and a big file viewed where the system keeps it while
// another program changes it.
#include "convert/conversion_chain.h"
#include "convert/map_reader.h"
#include "convert/system.h"
#include "support/expect_failure.h"
#include "support/scratch_folder.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using MapReaderPosix = ScratchFolder;
using quenby::FailureKind;
using Reason = quenby::msg::Reason;

TEST_F(MapReaderPosix, DevicesAndFifosAreNotRead)
{
    // A device or a FIFO must not feed or block the reader: only regular files are read.
    ASSERT_EQ(::mkfifo(at("pipe.map").c_str(), 0644), 0);
    struct Case {
        std::string path;
        FailureKind kind;
        std::optional<Reason> reason;
    };
    const Case cases[] = {
        {"/dev/zero", FailureKind::mapNotARegularFile, std::nullopt},
        {at("pipe.map"), FailureKind::mapNotARegularFile, std::nullopt},
        {"/dev/null/x", FailureKind::cannotOpenMap, Reason::notAFolderOnTheWay},
    };
    quenby::WorkingState state;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(failsAs([&] { quenby::readMapFile(c.path, state); }, c.kind, {.path = c.path}, c.reason));
    }
}

namespace {

// A map file read the way the program reads one, opened before the test changes it.
class OpenedFile : public quenby::MapSource {
  public:
    explicit OpenedFile(const std::string &path) : file(quenby::sys::InputFile::open(path).value.file) {}
    std::uint64_t sizeHint() const override { return file->size(); }
    std::unique_ptr<quenby::sys::MappedBytes> view() override { return file->view(); }
    std::size_t read(char *into, std::size_t size, int &error) override
    {
        const auto got = file->read(into, size);
        error = got.error;
        return got.value;
    }

  private:
    std::unique_ptr<quenby::sys::InputFile> file;
};

// Big enough to be viewed rather than read, with its link well past the first pages.
const std::string BIG_LINK(3 << 20, 'h');
const std::string BIG_MAP = "#\n'p.gif'\nr " + BIG_LINK + " 1,2 3,4\n";

} // namespace

TEST_F(MapReaderPosix, ABigFileIsReadAsItStandsWhenItIsRead)
{
    const std::string map = makeFile("big.map", BIG_MAP);
    {
        OpenedFile opened(map);
        std::ofstream(map, std::ios::binary | std::ios::app) << "# added\nr b 5,6 7,8";
        quenby::WorkingState state;
        quenby::readMapFrom(opened, map, state);
        EXPECT_EQ(state.mapLines[2], "r " + BIG_LINK + " 1,2 3,4");
        EXPECT_EQ(state.mapLines[3], "# added");
        EXPECT_EQ(state.stagingSlots[1], "r b 5,6 7,8");
    }
    // Cut short after it was opened: what it held is gone, and no line is made of zeros.
    OpenedFile opened(map);
    ASSERT_EQ(::truncate(map.c_str(), 1 << 20), 0);
    quenby::WorkingState state;
    EXPECT_TRUE(failsAs([&] { quenby::readMapFrom(opened, map, state); }, FailureKind::cannotReadMap,
                        {.path = map}, Reason::ioError));
}

// Cuts the map file short once it was read: before its areas are split, or just before its page.
class CuttingHost : public quenby::ChainHost {
  public:
    CuttingHost(std::string map, bool beforeTheSplit) : map(std::move(map)), beforeTheSplit(beforeTheSplit) {}

  private:
    void cut() const { ASSERT_EQ(::truncate(map.c_str(), 0), 0); }
    void stateRead() override
    {
        if (beforeTheSplit)
            cut();
    }
    void writePage(const std::string &pagePath, const quenby::Page &page, const std::string &mapPath) override
    {
        if (!beforeTheSplit)
            cut();
        ChainHost::writePage(pagePath, page, mapPath);
    }
    std::string map;
    bool beforeTheSplit;
};

TEST_F(MapReaderPosix, AMapCutShortAfterItWasReadGivesNoPage)
{
    // The page's link is the file's bytes where the system keeps them; once
    // another program cuts the file short they read as zeros. No page is made
    // of them, and the failure names the loss, not what the zeros look like.
    for (const bool beforeTheSplit : {true, false}) {
        SCOPED_TRACE(beforeTheSplit ? "cut before the split" : "cut before the page");
        const std::string map = makeFile("big.map", BIG_MAP);
        CuttingHost host(map, beforeTheSplit);
        quenby::ConversionChain chain(host);
        chain.inputPath = map;
        EXPECT_TRUE(
            failsAs([&] { chain.readStep(); }, FailureKind::cannotReadMap, {.path = map}, Reason::ioError));
        EXPECT_EQ(names(), std::vector<std::string>{"big.map"});
        EXPECT_EQ(chain.sw, 0);
    }
}

TEST_F(MapReaderPosix, ABusErrorOutsideTheViewsStillEndsTheProgram)
{
    const std::string map = makeFile("big.map", BIG_MAP);
    EXPECT_EXIT(
        {
            quenby::WorkingState state;
            quenby::readMapFile(map, state);
            std::raise(SIGBUS);
        },
        testing::KilledBySignal(SIGBUS), "");
}
