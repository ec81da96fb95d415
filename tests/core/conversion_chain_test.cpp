// The chain's three steps on a map file: what each runs after it, what it
// asks of the window on the way, and where a refusal or failure stops it.
#include "convert/conversion_chain.h"
#include "support/expect_failure.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Logs what the chain asks of the window; the page is kept, not written.
class LoggingHost : public quenby::ChainHost {
  public:
    std::vector<std::string> log;
    std::string lastPage;

  private:
    void stateRead() override { log.push_back("read"); }
    bool showsPreview() const override { return true; }
    void previewLine(std::string line) override { log.push_back("preview " + line); }
    void writePage(const std::string &pagePath, const quenby::Page &page, const std::string &) override
    {
        log.push_back("page " + fs::path(pagePath).filename().string());
        lastPage = page.text();
    }
};

struct MapFile {
    explicit MapFile(const std::string &bytes)
    {
        // A fresh name by chance, as every system can make it.
        std::random_device seed;
        while (dir.empty()) {
            const fs::path candidate = fs::temp_directory_path() / ("quenby-chain-" + std::to_string(seed()));
            if (fs::create_directory(candidate))
                dir = candidate;
        }
        path = (dir / "a.map").string();
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~MapFile() { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
};

const std::string area0 = "preview <AREA SHAPE=rect COORDS=0,0,9,9 href=a.html>";
const std::string area1 = "preview <AREA SHAPE=rect COORDS=1,1,8,8 href=b.html>";

} // namespace

TEST(ConversionChain, EachStepRunsTheStepsAfterItOnTheStateAsItStands)
{
    const MapFile map("#\n'p.gif'\nr a.html 0,0 9,9\nr b.html 1,1 8,8\n");
    LoggingHost host;
    quenby::ConversionChain chain(host);
    EXPECT_EQ(chain.inputPath, "Text1");
    chain.inputPath = map.path;

    chain.readStep();
    EXPECT_EQ(host.log, (std::vector<std::string>{"read", area0, area1, "page a.map.html"}));
    EXPECT_EQ(chain.sw, 1);

    // The split and write steps alone take the staged lines as they now are.
    host.log.clear();
    chain.state.stagingSlots[1] = "r c.html 2,2 7,7";
    chain.splitStep();
    EXPECT_EQ(host.log,
              (std::vector<std::string>{area0, "preview <AREA SHAPE=rect COORDS=2,2,7,7 href=c.html>",
                                        "page a.map.html"}));
    EXPECT_NE(host.lastPage.find("href=c.html"), std::string::npos);
    host.log.clear();
    chain.writeStep();
    EXPECT_EQ(host.log.size(), 3u) << "the write step alone previews and writes again";
    EXPECT_EQ(chain.sw, 1);
}

TEST(ConversionChain, ARefusedHeaderStopsAfterThePreviewAndAFailureBeforeTheWindowHearsOfIt)
{
    const MapFile refused("no header\n'p.gif'\nr a.html 0,0 9,9\n");
    LoggingHost host;
    quenby::ConversionChain chain(host);
    chain.inputPath = refused.path;
    EXPECT_TRUE(
        failsAs([&] { chain.readStep(); }, quenby::FailureKind::headerRefused, {.path = refused.path}));
    EXPECT_EQ(host.log, (std::vector<std::string>{"read", area0}));
    EXPECT_EQ(chain.sw, 0) << "no page";

    host.log.clear();
    chain.inputPath = (refused.dir / "missing.map").string();
    EXPECT_THROW(chain.readStep(), quenby::Failure);
    EXPECT_TRUE(host.log.empty());
}

TEST(ConversionChain, AMapOfAHundredMegabytesComesOutExact)
{
    // The link's bytes run through the alphabet, so a piece out of place or a
    // lost block shows; the map and the page are written and read a block at a time.
    constexpr std::size_t linkSize = std::size_t{100} << 20;
    constexpr std::size_t block = std::size_t{1} << 20;
    std::string linkBlock(block, '\0');
    for (std::size_t i = 0; i < block; ++i)
        linkBlock[i] = static_cast<char>('a' + i % 26);
    const MapFile map("#\r\n'p.gif'\r\n");
    {
        std::ofstream out(map.path, std::ios::binary | std::ios::app);
        out << "r ";
        for (std::size_t done = 0; done < linkSize; done += block)
            out.write(linkBlock.data(), static_cast<std::streamsize>(block));
        out << " 1,1 2,2\r\n";
    }
    quenby::ChainHost host;
    quenby::ConversionChain chain(host);
    chain.inputPath = map.path;
    chain.readStep();
    ASSERT_EQ(chain.sw, 1);

    const std::string head = "<html>\r\n<img src=p.gif usemap=#p border=0 alt=p>\r\n\r\n<MAP NAME=p>\r\n"
                             "<AREA SHAPE=rect COORDS=1,1,2,2 href=";
    const std::string tail = ">\r\n</map>\r\n";
    const fs::path page = map.path + ".html";
    ASSERT_EQ(fs::file_size(page), head.size() + linkSize + tail.size());
    std::ifstream in(page, std::ios::binary);
    std::string got(head.size(), '\0');
    in.read(got.data(), static_cast<std::streamsize>(got.size()));
    EXPECT_EQ(got, head);
    got.resize(block);
    for (std::size_t done = 0; done < linkSize; done += block) {
        in.read(got.data(), static_cast<std::streamsize>(block));
        ASSERT_EQ(got, linkBlock) << "in the link's block at " << done;
    }
    got.resize(tail.size());
    in.read(got.data(), static_cast<std::streamsize>(got.size()));
    EXPECT_EQ(got, tail);
}
