// Writing the page on Windows: the read-only attribute, a page held open by
// another program, device and reserved names, paths past MAX_PATH and
// forbidden characters, each leaving the earlier page as it was.
#include "convert/page_file.h"
#include "support/expect_failure.h"
#include "support/scratch_folder.h"

#include <windows.h>

namespace fs = std::filesystem;

namespace {

using PageFileWindows = ScratchFolder;

const std::string earlierPage = "an earlier page";

} // namespace

TEST_F(PageFileWindows, NamesOfAnyScriptAndLengthAreWrittenAndReplaced)
{
    const fs::path deep = deepFolder(MAX_PATH, 40);
    const fs::path cases[] = {dir / u8"写真 の 地図.map.html", deep / u8"地図.map.html"};
    for (const auto &page : cases) {
        SCOPED_TRACE(utf8(page));
        std::error_code made;
        fs::create_directories(L"\\\\?\\" + page.parent_path().native(), made);
        ASSERT_FALSE(made) << made.message();
        quenby::writePageFile(utf8(page), "first\r\n", utf8(dir / "a.map"));
        // This write meets the page left by the one before, so it covers replacing. The bytes
        // would show text-mode handling: a translated \n would give \r\r\n, and \x1a ends a file
        // read as text.
        quenby::writePageFile(utf8(page), "second\r\n\x1a", utf8(dir / "a.map"));
        EXPECT_EQ(read(fs::path(L"\\\\?\\" + page.native())), "second\r\n\x1a");
    }
}

TEST_F(PageFileWindows, RefusalsLeaveTheEarlierPageAndNothingBeside)
{
    struct Case {
        const char *name;
        std::string page;
        quenby::FailureKind kind;
        std::optional<quenby::msg::Reason> reason = std::nullopt;
    };
    using quenby::FailureKind;
    using Reason = quenby::msg::Reason;
    write(dir / "read-only.html", earlierPage);
    ::SetFileAttributesW((dir / "read-only.html").c_str(), FILE_ATTRIBUTE_READONLY);
    write(dir / "held.html", earlierPage);
    // Share mode 0 refuses every other open, reads included, until the handle is closed, so this
    // page's content can be compared only after the loop.
    const HANDLE held = ::CreateFileW((dir / "held.html").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // lpt1.map.html counts as reserved because Windows looks at the part before the first dot, and
    // the byte \xff occurs nowhere in valid UTF-8.
    const Case cases[] = {
        {"the read-only attribute", at("read-only.html"), FailureKind::cannotWritePage, Reason::accessDenied},
        {"a page another program holds open", at("held.html"), FailureKind::cannotWritePage, Reason::inUse},
        {"the device NUL", "NUL", FailureKind::pageNotARegularFile},
        {"the device CON", "CON", FailureKind::pageNotARegularFile},
        {"a reserved name in a folder", at("lpt1.map.html"), FailureKind::pageNotARegularFile},
        {"a character Windows forbids", at("a|b.map.html"), FailureKind::cannotWriteNewPage},
        {"a name that is not UTF-8", utf8(dir) + "\\bad\xff.html", FailureKind::cannotWriteNewPage,
         Reason::invalidName},
    };
    // Taken once both earlier pages exist, so a stray file left by a refused write, or a page gone
    // missing, changes the list. Altered content would not, hence the reads at the end.
    const auto before = names();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(failsAs([&] { quenby::writePageFile(c.page, "new", at("a.map")); }, c.kind,
                            {.path = c.page}, c.reason));
        EXPECT_EQ(names(), before);
    }
    ::CloseHandle(held);
    ::SetFileAttributesW((dir / "read-only.html").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(read(dir / "read-only.html"), earlierPage);
    EXPECT_EQ(read(dir / "held.html"), earlierPage);
}
