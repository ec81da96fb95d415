// Writing the page where files have owners, permission bits, links, FIFOs and
// signals: what the page keeps of the one it replaces, where links lead it,
// and that a signal or a kill leaves no temporary file behind.
#include "convert/page_file.h"
#include "convert/replace.h"
#include "support/expect_failure.h"
#include "support/held_process.h"
#include "support/scratch_folder.h"
#include "umask_set.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Adds to ScratchFolder the status helpers these tests compare with, and puts the temporary file
// switch back after each test, since the tests flip it in the process they all run in.
class PageFilePosix : public ScratchFolder {
  protected:
    void TearDown() override
    {
        // The loops over unnamedOrNot end with false, and a fatal assertion can leave a test in
        // any round. Without this reset the next test in the process would start with whatever was
        // set last.
        quenby::sys::allowUnnamedTemporaryFiles(true);
        ScratchFolder::TearDown();
    }
    // Uses lstat, so a link's name gives the status of the link and not of its target. A failed
    // lstat is recorded but not fatal: the caller goes on with a zeroed struct.
    static struct stat statusOf(const fs::path &p)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
        return info;
    }
    // The mask drops the file type and keeps the nine permission bits with set-user-ID,
    // set-group-ID and sticky, so 0100644 comes back as 0644.
    static mode_t modeOf(const fs::path &p) { return statusOf(p).st_mode & 07777; }
};

// Both ways a page is written: through a file without a name, and through a named one.
const bool unnamedOrNot[] = {true, false};

} // namespace

// Takes the page's status before and after each write and compares the two, so the owner check
// holds for root, who gives the page away first, and for a user who keeps it.
TEST_F(PageFilePosix, AReplacedPageKeepsItsBitsOwnerAndGroupButNoSpecialBit)
{
    // The mode expected after the write is the earlier one without 07000: 06777 becomes 0777, and
    // 0640 stays 0640.
    struct Case {
        mode_t before, after;
    };
    const Case cases[] = {{0640, 0640},  {0600, 0600},  {04755, 0755},
                          {02775, 0775}, {01644, 0644}, {06777, 0777}};
    // Root may give the page back to its owner; anyone else keeps their own.
    const bool root = ::geteuid() == 0;
    for (const bool unnamed : unnamedOrNot) {
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        for (const auto &c : cases) {
            // std::to_string prints decimal, so a failure in the 0640 case is traced as 416.
            SCOPED_TRACE(std::to_string(c.before) + (unnamed ? " unnamed" : " named"));
            const fs::path page = dir / "a.map.html";
            write(page, "old");
            if (root) {
                // Done before the chmod because a change of owner can clear the set-user-ID and
                // set-group-ID bits that some cases need.
                ASSERT_EQ(::chown(page.c_str(), 1000, 1000), 0);
            }
            ASSERT_EQ(::chmod(page.c_str(), c.before), 0);
            const struct stat before = statusOf(page);
            quenby::writePageFile(page.string(), "new", at("a.map"));
            const struct stat after = statusOf(page);
            EXPECT_EQ(read(page), "new");
            EXPECT_EQ(after.st_mode & 07777, c.after);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            // The old page still holds its inode number while the new one is being made, so a
            // replaced page must have another number. An equal number means the old file was
            // opened and overwritten.
            EXPECT_NE(after.st_ino, before.st_ino) << "the page was written in place";
            EXPECT_EQ(names(), std::vector<std::string>{"a.map.html"});
        }
    }
}

// The page's links are followed before the replace; a link that stands at the
// name the replace is given was put there since, and lends the page neither
// its target's owner nor its bits nor its refusal: the page takes the link's
// place as a new file would, and the link's target stays as it was.
TEST_F(PageFilePosix, ALinkPutAtTheNameBeingReplacedLendsThePageNothing)
{
    const bool root = ::geteuid() == 0;
    // With the umask fixed, a new file's bits are known: 0666 without 022 is 0644. That differs
    // from both target modes, 0604 and 0444, so borrowed bits would show.
    const UmaskSet mask(022);
    for (const bool unnamed : unnamedOrNot) {
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        // The first mode would show up on the page if bits were copied through the link; the
        // second would make the replace fail if the target's missing write bit were asked about.
        for (const auto &[name, targetMode] : {std::pair{"a target others may read", mode_t{0604}},
                                               std::pair{"a target no one may write", mode_t{0444}}}) {
            SCOPED_TRACE(std::string(name) + (unnamed ? " unnamed" : " named"));
            for (const auto &entry : fs::directory_iterator(dir))
                fs::remove_all(entry.path());
            const fs::path target = dir / "elsewhere.txt", page = dir / "a.map.html";
            write(target, "someone's file");
            if (root) {
                ASSERT_EQ(::chown(target.c_str(), 1000, 1000), 0);
            }
            // Set only after the content is written, as 0444 would keep an ordinary user from
            // opening the file for writing.
            ASSERT_EQ(::chmod(target.c_str(), targetMode), 0);
            fs::create_symlink(target, page);
            const struct stat targetBefore = statusOf(target);
            const std::string_view bytes = "new";
            // Calls the replace directly, without writePageFile and its following of links, so the
            // link stands at the very name being replaced. The braces make a list of one piece
            // from the single view.
            EXPECT_FALSE(quenby::sys::replaceFile(page.string(), {&bytes, 1}).failed());
            EXPECT_FALSE(fs::is_symlink(page));
            EXPECT_EQ(read(page), "new");
            EXPECT_EQ(modeOf(page), 0644u);
            // Under root the target belongs to user 1000, so an owner taken over from it would be
            // seen here.
            EXPECT_EQ(statusOf(page).st_uid, ::geteuid());
            EXPECT_EQ(read(target), "someone's file");
            const struct stat targetAfter = statusOf(target);
            EXPECT_EQ(targetAfter.st_mode, targetBefore.st_mode);
            EXPECT_EQ(targetAfter.st_uid, targetBefore.st_uid);
        }
    }
}

// Expects a page with no predecessor to get 0666 less the umask, as a file made by an ordinary
// open does: 022 leaves 0644, 077 leaves 0600 and 0 leaves 0666.
TEST_F(PageFilePosix, ANewPageTakesItsBitsFromTheUmask)
{
    struct Case {
        mode_t umask, mode;
    };
    for (const bool unnamed : unnamedOrNot) {
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        for (const Case c : {Case{022, 0644}, Case{077, 0600}, Case{002, 0664}, Case{0, 0666}}) {
            SCOPED_TRACE(std::to_string(c.umask) + (unnamed ? " unnamed" : " named"));
            const fs::path page = dir / "new.map.html";
            // Each round must create the page. One left from the round before would be replaced
            // instead and would hand on its own bits.
            fs::remove(page);
            {
                // The inner block ends this object's life right after the write, before the checks
                // and the next round.
                const UmaskSet mask(c.umask);
                quenby::writePageFile(page.string(), "new", at("new.map"));
            }
            EXPECT_EQ(modeOf(page), c.mode);
            EXPECT_EQ(statusOf(page).st_uid, ::geteuid());
        }
    }
}

// Builds each set of links afresh, writes through the name a.map.html, then checks three things:
// the last target has the new bytes, each link is still a link, and the folder gained no name but
// the target's.
TEST_F(PageFilePosix, LinksAtThePagesNameAreFollowedToTheirEndAndKept)
{
    struct Case {
        const char *name;
        // A target that begins with @ stands for the scratch folder's own path, which makes the
        // link absolute; other targets are stored as written.
        std::vector<std::pair<std::string, std::string>> links; // name, what it points at
        std::string written;                                    // the file that receives the page
    };
    // In the chain, ../made.html is counted from sub, where the hop lies, so the page ends up in
    // the scratch folder itself. Counted from the first link's folder it would land outside.
    const Case cases[] = {
        {"a link to an earlier page", {{"a.map.html", "real.html"}}, "real.html"},
        {"a dangling link", {{"a.map.html", "made.html"}}, "made.html"},
        {"a dangling link into a subfolder", {{"a.map.html", "sub/made.html"}}, "sub/made.html"},
        {"a chain of links, relative to each link's folder",
         {{"a.map.html", "sub/hop.html"}, {"sub/hop.html", "../made.html"}},
         "made.html"},
        {"an absolute link", {{"a.map.html", "@/made.html"}}, "made.html"},
    };
    for (const bool unnamed : unnamedOrNot) {
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (unnamed ? " unnamed" : " named"));
            for (const auto &entry : fs::directory_iterator(dir))
                fs::remove_all(entry.path());
            // Made in each round, also for cases that don't use it, because the expected names
            // include it.
            fs::create_directory(dir / "sub");
            write(dir / "real.html", "earlier");
            // A link may be made before its target exists, so the chain can be created from its
            // first link on.
            for (const auto &[name, to] : c.links)
                fs::create_symlink(to.front() == '@' ? dir.string() + to.substr(1) : to, dir / name);
            quenby::writePageFile(at("a.map.html"), "new", at("a.map"));
            EXPECT_EQ(read(dir / c.written), "new");
            for (const auto &[name, to] : c.links)
                EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
            // These three names stand in each round. The written file adds one only if it is new
            // and not inside sub, so made.html is added while real.html and sub/made.html are not.
            std::vector<std::string> expected{"a.map.html", "real.html", "sub"};
            if (c.written.find('/') == std::string::npos && c.written != "real.html")
                expected.push_back(c.written);
            // The added name went to the end, after sub, and has to move to its sorted place
            // before the lists are compared.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(names(), expected);
        }
    }
}

// Each case sets up a page name that must be refused. The failure has to carry the page's name as
// the caller gave it, even where a link leads elsewhere, and the folder's names and the map's
// bytes must not change.
TEST_F(PageFilePosix, RefusalsLeaveEveryFileAsItWas)
{
    struct Case {
        const char *name;
        std::string mapName; // the map file's name in the folder
        // Runs after the map file is written, so it can rename the map or link to it.
        std::function<void()> make;
        quenby::FailureKind kind;
        std::string otherPath = {}; // the map file, or the folder a link leads into
    };
    using quenby::FailureKind;
    const std::string map = "#\n'p.gif'\n";
    // In the case where the map is a link, the real file is moved to link.map.html and link.map
    // points at it. Replacing the page there would destroy the map, though the page's own name is
    // no link.
    const Case cases[] = {
        {"a link that loops", "a.map",
         [&] {
             fs::create_symlink("b.html", dir / "a.map.html");
             fs::create_symlink("a.map.html", dir / "b.html");
         },
         FailureKind::pageLinkLoops},
        {"a link to itself", "a.map", [&] { fs::create_symlink("a.map.html", dir / "a.map.html"); },
         FailureKind::pageLinkLoops},
        {"the page's name is a link to the map file", "a.map",
         [&] { fs::create_symlink("a.map", dir / "a.map.html"); }, FailureKind::pageIsTheMapFile,
         at("a.map")},
        {"the page's name is a link to a link to the map file", "a.map",
         [&] {
             fs::create_symlink("a.map", dir / "hop");
             fs::create_symlink(dir / "hop", dir / "a.map.html");
         },
         FailureKind::pageIsTheMapFile, at("a.map")},
        {"the map file is a link to the page's name", "link.map",
         [&] {
             fs::rename(dir / "link.map", dir / "link.map.html");
             fs::create_symlink("link.map.html", dir / "link.map");
         },
         FailureKind::pageIsTheMapFile, at("link.map")},
        {"a FIFO under the page's name", "a.map",
         [&] { ASSERT_EQ(::mkfifo(at("a.map.html").c_str(), 0644), 0); }, FailureKind::pageNotARegularFile},
        {"a link into a missing folder", "a.map",
         [&] { fs::create_symlink("gone/x.html", dir / "a.map.html"); },
         FailureKind::cannotWriteLinkedNewPage, at("gone")},
    };
    for (const bool unnamed : unnamedOrNot) {
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (unnamed ? " unnamed" : " named"));
            for (const auto &entry : fs::directory_iterator(dir))
                fs::remove_all(entry.path());
            write(dir / c.mapName, map);
            c.make();
            // Taken after the case's setup, so that its links, FIFO or renamed map count among the
            // names to be kept.
            const auto before = names();
            const std::string page = at(c.mapName + ".html");
            EXPECT_TRUE(failsAs([&] { quenby::writePageFile(page, "page", at(c.mapName)); }, c.kind,
                                {.path = page, .otherPath = c.otherPath}));
            EXPECT_EQ(names(), before);
            // Reading follows links, so this also checks the content of a map that was moved
            // behind one.
            EXPECT_EQ(read(dir / c.mapName), map);
        }
    }
}

// The same locked folder is met twice: through the page's own path, where the failure names just
// the page, and through a link from outside, where it must also name the folder the link leads
// into.
TEST_F(PageFilePosix, AFolderThatCannotBeWrittenKeepsTheEarlierPageAndIsNamedBehindALink)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    fs::create_directory(dir / "locked");
    write(dir / "locked" / "kept.html", "earlier page");
    fs::create_symlink("locked/kept.html", dir / "link.html");
    // Read and search without write: the page inside can still be found and read, but no name can
    // be added or replaced in the folder.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const auto denied = quenby::msg::Reason::accessDenied;
    for (const bool unnamed : unnamedOrNot) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        EXPECT_TRUE(failsAs([&] { quenby::writePageFile(at("locked/kept.html"), "x", at("kept")); },
                            quenby::FailureKind::cannotWritePage, {.path = at("locked/kept.html")}, denied));
        EXPECT_TRUE(failsAs([&] { quenby::writePageFile(at("link.html"), "x", at("kept")); },
                            quenby::FailureKind::cannotWriteLinkedPage,
                            {.path = at("link.html"), .otherPath = at("locked")}, denied));
    }
    // Write permission has to come back before the folder's content can be removed.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    EXPECT_EQ(read(dir / "locked" / "kept.html"), "earlier page");
    EXPECT_EQ(names(), (std::vector<std::string>{"link.html", "locked"}));
}

namespace {

// A child that writes big pages over and over, the way `unnamed` says, until
// it is stopped; `newNames` gives every page a name of its own.
pid_t startWriting(const fs::path &dir, bool unnamed, bool newNames)
{
    // Only the parent returns from this function, with the child's id or -1 when the fork failed.
    // The child loops until a signal ends it, or leaves by _exit, which runs none of the test
    // program's exit handlers.
    const pid_t pid = ::fork();
    if (pid == 0) {
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        // 16777216 bytes make a write long enough to be caught halfway, and the tests compare with
        // this size to tell a whole page from a part.
        const std::string page(std::size_t{16} << 20, 'p');
        for (int i = 0;; ++i) {
            // With new names the pages pile up as page-0.html, page-1.html and so on; otherwise
            // page.html is replaced again and again.
            const std::string name = newNames ? "page-" + std::to_string(i) + ".html" : "page.html";
            try {
                quenby::writePageFile((dir / name).string(), page, (dir / "page").string());
            } catch (...) {
                ::_exit(3);
            }
        }
    }
    return pid;
}

// Waits for the child and gives the signal that ended it, or 1000 plus its exit status, so that
// the writer's own exit with 3 reads 1003 and can't be taken for signal 3. -1 means the wait
// failed.
int endedBy(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 1000 + WEXITSTATUS(status);
}

// A writer held still at the moment `reached` says. One that went past it for
// good (`passed`) is killed, its pages removed, and another started; -1 when
// none was held.
pid_t heldWriter(const fs::path &dir, bool unnamed, bool newNames, const std::function<bool(pid_t)> &reached,
                 const std::function<bool()> &passed)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t pid = startWriting(dir, unnamed, newNames);
        if (pid <= 0)
            return -1;
        // A held writer is handed to the caller, who must signal it, let it go and wait for it, as
        // both tests below do.
        if (holdWhen(
                pid, [&] { return reached(pid); }, std::chrono::seconds(30), passed))
            return pid;
        ::kill(pid, SIGKILL);
        // Waiting comes before the cleaning: a writer not yet gone could still put a page into the
        // emptied folder.
        endedBy(pid);
        for (const auto &name : namesIn(dir))
            fs::remove(dir / name);
    }
    return -1;
}

} // namespace

// Sends each signal to a writer held while its temporary file is visible. The program must then
// die of that signal, with the temporary file gone and a page that stood before still there.
TEST_F(PageFilePosix, ASignalDuringTheWriteRemovesTheNamedTemporaryFileAndEndsTheProgram)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        for (const bool pageStands : {false, true}) {
            SCOPED_TRACE(std::string(strsignal(signalNumber)) +
                         (pageStands ? ", replacing a page" : ", the first page"));
            // The signal comes while a temporary file stands under a name of its own.
            const pid_t pid = heldWriter(
                dir, false, false,
                [&](pid_t) {
                    const auto now = names();
                    const bool page = std::ranges::count(now, "page.html") == 1;
                    // For the first page the single name must be the temporary file's, so
                    // page.html must be absent; for a replacement, page.html and one more name
                    // make two. Once page.html exists the first moment can't return, while the
                    // second comes again with each write.
                    return page == pageStands && now.size() == (page ? 2u : 1u);
                },
                [&] { return !pageStands && fs::exists(dir / "page.html"); });
            ASSERT_GT(pid, 0) << "that moment never came";
            ::kill(pid, signalNumber);
            // The signal was sent while the writer was held, so it is already waiting when the
            // writer goes on.
            letGo(pid);
            // An ordinary exit after the cleanup would give 1000 or more here, so the signal
            // itself has to end the process.
            EXPECT_EQ(endedBy(pid), signalNumber);
            if (pageStands) {
                ASSERT_EQ(names(), std::vector<std::string>{"page.html"});
                // Old and new pages have the same bytes, so the size proves the page whole but not
                // which of the two it is.
                EXPECT_EQ(fs::file_size(dir / "page.html"), std::uintmax_t{16} << 20);
            } else {
                EXPECT_TRUE(names().empty());
            }
            fs::remove(dir / "page.html");
        }
    }
}

// SIGKILL can't be caught, so no cleanup code runs. What keeps the folder free of a partial file
// is that the file has no name until its content is complete.
TEST_F(PageFilePosix, AKillDuringTheWriteOfAnUnnamedFileLeavesOnlyWholePages)
{
    for (const bool pagesStand : {false, true}) {
        SCOPED_TRACE(pagesStand ? "after earlier pages" : "the first page");
        // The kill comes while a page is written into a file that has no name yet.
        const pid_t pid = heldWriter(
            dir, true, true,
            [&](pid_t writer) {
                // Rejects the wrong phase: the first round needs an empty folder, the second at
                // least one finished page.
                if (names().empty() == pagesStand)
                    return false;
                // Linux shows an open file without a name as a path in its folder that ends in "
                // (deleted)". Those paths have their links resolved, hence the canonical form of
                // the folder.
                for (const auto &file : openFilesOf(writer))
                    if (file.parent_path() == fs::canonical(dir) && file.string().ends_with(" (deleted)"))
                        return true;
                return false;
            },
            [&] { return !pagesStand && !names().empty(); });
        ASSERT_GT(pid, 0) << "that moment never came";
        ::kill(pid, SIGKILL);
        letGo(pid);
        EXPECT_EQ(endedBy(pid), SIGKILL);
        EXPECT_EQ(names().empty(), !pagesStand);
        // The writer gives each page a new name, so a partly written page would stand here under a
        // name of its own with too small a size.
        for (const auto &name : names()) {
            EXPECT_TRUE(name.starts_with("page-") && name.ends_with(".html")) << name;
            EXPECT_EQ(fs::file_size(dir / name), std::uintmax_t{16} << 20) << name;
            fs::remove(dir / name);
        }
    }
}
