// Writing the page on any system: the whole new page or the earlier one, and nothing left beside it.
#include "convert/page_file.h"
#include "support/expect_failure.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

using PageFile = ScratchFolder;

// Longer than the pages written over it, so that overwriting without cutting the file short would
// leave its end visible.
const std::string earlierPage = "an older, longer page that must not leave a tail behind";

} // namespace

// Covers a name with an earlier page and one without. The closing list of names shows that neither
// write left a temporary file.
TEST_F(PageFile, ReplacesTheOldPageWhole)
{
    write(dir / "a.map.html", earlierPage);
    quenby::writePageFile(at("a.map.html"), "new", at("a.map"));
    EXPECT_EQ(read(dir / "a.map.html"), "new");
    quenby::writePageFile(at("b.map.html"), "fresh", at("b.map"));
    EXPECT_EQ(read(dir / "b.map.html"), "fresh");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.map.html", "b.map.html"}));
}

TEST_F(PageFile, APageOfPiecesIsThePiecesOneAfterAnother)
{
    const std::string big(3 << 20, 'b');
    std::vector<std::string> many;
    // Each third number goes without a comma, so the text starts 01,2,34,5, and a lost, repeated
    // or swapped piece changes the whole.
    for (int i = 0; i < 3000; ++i)
        many.push_back(std::to_string(i) + (i % 3 == 0 ? "" : ","));
    struct Case {
        const char *name;
        std::vector<std::string> pieces;
    };
    // Without pieces, or with only empty ones, the result must be an empty page and not the
    // earlier one left standing.
    const Case cases[] = {
        {"no piece", {}},
        {"only empty pieces", {"", ""}},
        {"empty pieces between others", {"", "a", "", "b", ""}},
        // More pieces than the system takes in one call.
        {"thousands of small pieces", many},
        {"a piece of megabytes between small ones", {"<", big, ">", big, ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write(dir / "a.map.html", earlierPage);
        // The views point into the case's own strings, which outlive the call.
        const std::vector<std::string_view> views(c.pieces.begin(), c.pieces.end());
        quenby::writePageFile(at("a.map.html"), views, at("a.map"));
        std::string whole;
        for (const std::string &piece : c.pieces)
            whole += piece;
        EXPECT_EQ(read(dir / "a.map.html"), whole);
        EXPECT_EQ(names(), std::vector<std::string>{"a.map.html"});
    }
}

// Each refusal must carry the page's path, and the map's path too when the two are one file, while
// the names in the folder stay the same.
TEST_F(PageFile, FailuresNameThePathAndLeaveEverythingAsItWas)
{
    struct Case {
        const char *name;
        std::string page; // in the folder
        quenby::FailureKind kind;
        bool namesTheMap = false;
        std::optional<quenby::msg::Reason> reason = std::nullopt;
    };
    using quenby::FailureKind;
    const Case cases[] = {
        {"a folder under the page's name", "taken.html", FailureKind::pageIsAFolder},
        {"a missing folder", "no-such-folder/a.html", FailureKind::cannotWriteNewPage, false,
         quenby::msg::Reason::notFound},
        // A second name of the map file itself: writing the page would put it in place of the map.
        {"the page's name is the map file's other name", "twin.html", FailureKind::pageIsTheMapFile, true},
    };
    fs::create_directory(dir / "taken.html");
    // Content in the folder lets the last check show that the folder wasn't emptied or replaced.
    write(dir / "taken.html" / "index.txt", "kept");
    write(dir / "a.map", "#\n'p.gif'\n");
    // A hard link shares the map's file but not its name, so comparing paths wouldn't find it;
    // only the identity of the file does.
    fs::create_hard_link(dir / "a.map", dir / "twin.html");
    const auto before = names();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = (dir / c.page).string();
        EXPECT_TRUE(failsAs([&] { quenby::writePageFile(page, "x", at("a.map")); }, c.kind,
                            {.path = page, .otherPath = c.namesTheMap ? at("a.map") : ""}, c.reason));
        EXPECT_EQ(names(), before);
    }
    // The map would read "x" here if the page had been written into the file the two names share.
    EXPECT_EQ(read(dir / "a.map"), "#\n'p.gif'\n");
    EXPECT_EQ(read(dir / "taken.html" / "index.txt"), "kept");
}
