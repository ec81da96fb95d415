#include "convert/failure.h"
#include "convert/page_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class PageFile : public testing::Test {
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quenby-page-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static std::string read(const fs::path &p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path &p, const std::string &bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const auto &e : fs::directory_iterator(dir))
            all.push_back(e.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }
    fs::path dir;
};

} // namespace

TEST_F(PageFile, ReplacesTheOldPageAndKeepsItsPermissions)
{
    const auto page = dir / "a.map.html";
    write(page, "an older, longer page that must not leave a tail behind");
    fs::permissions(page, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    quenby::writePageFile(page.string(), "new");
    EXPECT_EQ(read(page), "new");
    EXPECT_EQ(fs::status(page).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), std::vector<std::string>{"a.map.html"});
}

TEST_F(PageFile, WritesThroughALinkAndKeepsTheLink)
{
    write(dir / "real.html", "old");
    fs::create_symlink("real.html", dir / "a.map.html");
    quenby::writePageFile((dir / "a.map.html").string(), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "a.map.html"));
    EXPECT_EQ(read(dir / "real.html"), "new");
}

TEST_F(PageFile, AFailedWriteLeavesNothingBehind)
{
    // A folder standing under the page's name, and a folder nobody may write in.
    fs::create_directory(dir / "taken.html");
    EXPECT_THROW(quenby::writePageFile((dir / "taken.html").string(), "x"), quenby::Failure);
    EXPECT_THROW(quenby::writePageFile((dir / "no-such-folder" / "a.html").string(), "x"), quenby::Failure);
    EXPECT_EQ(names(), std::vector<std::string>{"taken.html"});

    if (::geteuid() != 0) {
        write(dir / "kept.html", "earlier page");
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THROW(quenby::writePageFile((dir / "kept.html").string(), "x"), quenby::Failure);
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(read(dir / "kept.html"), "earlier page");
    }
}

TEST_F(PageFile, FailureNamesThePath)
{
    fs::create_directory(dir / "taken.html");
    try {
        quenby::writePageFile((dir / "taken.html").string(), "x");
        FAIL();
    } catch (const quenby::Failure &f) {
        EXPECT_NE(std::string(f.what()).find((dir / "taken.html").string()), std::string::npos) << f.what();
    }
}
