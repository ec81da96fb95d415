// Writing the page among other users' files: whose links it follows in a
// shared folder, which pages it may not replace, what its messages claim when
// a folder refuses it, and the access control lists and extended attributes
// a page keeps or takes from its folder. Cases of another user run in a child
// process of that user, which only root can start.
#include "convert/messages.h"
#include "convert/page_file.h"
#include "convert/replace.h"
#include "support/expect_text.h"
#include "support/needed_tool.h"
#include "support/scratch_folder.h"
#include "umask_set.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// "nobody", whom every Debian system has and who owns nothing here.
constexpr uid_t otherUser = 65534;
// The child takes this group too, so that none of root's groups can open a way into the files
// under test.
constexpr gid_t otherGroup = 65534;

// The part of a message that promises the earlier file is left as it was. The tests look for it
// where a page stood and check that it is missing where none did.
const std::string keptTail = "前からあったファイルはそのままです";

// Lets a second user reach the scratch folder, and gives the cases a way to empty it even after
// they have locked or given away what is in it.
class PageFileRights : public ScratchFolder {
  protected:
    // The base class runs first because it provides the folder. Mode 0711 then lets other users
    // pass through to paths they know, without listing or changing the folder.
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // The other user's cases reach into the folder.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    void TearDown() override
    {
        // The tests end their loops with named files switched on, which must not carry over to the
        // next test.
        quenby::sys::allowUnnamedTemporaryFiles(true);
        ScratchFolder::TearDown();
    }
    // Adds the owner's rights first, since a folder without them can't be emptied. Changing
    // permissions follows links, so it fails on a dangling one; that error is dropped and the link
    // itself is then removed.
    void clear() const
    {
        // Whatever a case locked or gave away, root takes it back and removes it.
        std::error_code ignored;
        for (const auto &entry : fs::directory_iterator(dir)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            fs::remove_all(entry.path(), ignored);
        }
    }
    static bool root() { return ::geteuid() == 0; }
};

// What writing the page says when `user` writes it, in a child process of
// that user: the message it fails with, or "" when the page is written.
std::string writtenAs(uid_t user, const std::string &page, const std::string &map)
{
    // The child's memory is its own, so the message has to come back through a pipe: ends[0] is
    // read by the parent, ends[1] written by the child.
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    // Giving up root can't be undone in a process, so the change of user happens in a child and
    // the test goes on as before.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        std::string said;
        // The user id must change last: once it has, the process no longer has the right to change
        // its groups. If the user is the current one, nothing is changed and root isn't needed.
        if (user != ::geteuid() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(otherGroup) != 0 || ::setuid(user) != 0)) {
            said = "cannot become the other user";
        } else {
            try {
                quenby::writePageFile(page, "new", map);
            } catch (const quenby::Failure &failure) {
                // Sends the finished text and not the failure's kind, because the tests check the
                // wording the user sees.
                said = quenby::msg::failureText(failure);
            }
        }
        // A written page sends nothing: zero bytes written equal a size of zero, the child exits
        // with 0, and the parent returns "". A short or failed write exits with 1 and becomes "the
        // child failed".
        const bool sent = ::write(ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[4096];
    // Reads until the pipe reports its end, which comes only because the parent has closed its own
    // writing end. Reading before waiting also keeps a child with a long message from blocking on
    // a full pipe.
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "the child failed";
}

// Gives the attribute's raw bytes, or nothing when it is absent or can't be read. Like lstat, the
// call looks at a link itself and not at its target.
std::optional<std::string> attribute(const fs::path &path, const char *name)
{
    // Linux allows an attribute at most 65536 bytes, so one call is enough and no size has to be
    // asked for first.
    std::string value(65536, '\0');
    const ssize_t size = ::lgetxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

// Linux shows a file's access list as an extended attribute of this name, so two lists can be
// compared byte by byte. A file with nothing beyond its mode bits has no such attribute.
constexpr const char *accessList = "system.posix_acl_access";

// True only when the command ran and exited with 0; a tool that isn't installed gives false as
// well.
bool run(const std::string &command)
{
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

// Single quotes keep the shell from splitting or expanding the path, which must not hold a single
// quote itself.
std::string quotedForShell(const fs::path &path)
{
    return "'" + path.string() + "'";
}

} // namespace

// Changes the owners of the folder and the link, then writes as root. A refused link must leave
// its target untouched, or unmade if it dangles; a followed one must pass the page on to it.
TEST_F(PageFileRights, ALinkInASharedFolderIsFollowedOnlyWhereTheSystemWouldFollowIt)
{
    if (!root())
        GTEST_SKIP() << "only root can give a link to another user";
    struct Case {
        const char *name;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool dangling;
        bool followed;
    };
    const uid_t self = ::geteuid();
    // Follows the Linux rule for links in a sticky folder that everyone may write: a link counts
    // only if it belongs to the user following it or to the folder's owner. In the first row it
    // belongs to neither and is refused. Mode 01755 lacks write for others, so the rule doesn't
    // apply there.
    const Case cases[] = {
        {"another user's link in a sticky shared folder", 01777, self, otherUser, false, false},
        {"another user's dangling link in a sticky shared folder", 01777, self, otherUser, true, false},
        {"the user's own link there", 01777, otherUser, self, false, true},
        {"the user's own dangling link there", 01777, otherUser, self, true, true},
        {"the folder owner's link there", 01777, otherUser, otherUser, false, true},
        {"another user's link in a shared folder without the sticky bit", 0777, self, otherUser, false, true},
        {"another user's link in a sticky folder only its owner writes", 01755, self, otherUser, false, true},
    };
    for (const bool viaHop : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (viaHop ? ", reached through the user's own link" : ""));
            clear();
            const fs::path shared = dir / "shared";
            fs::create_directory(shared);
            write(dir / "notes.txt", "the user's notes");
            const fs::path victim = dir / (c.dangling ? "made.txt" : "notes.txt");
            // The link under test is the page's name itself, or a hop that the page's name leads to.
            const fs::path link = shared / (viaHop ? "hop" : "a.map.html");
            fs::create_symlink(victim, link);
            // This first link stays the user's own and may be followed, so the outcome rests on
            // the hop alone.
            if (viaHop)
                fs::create_symlink("hop", shared / "a.map.html");
            // lchown changes the link and not the file it points at; -1 leaves the group alone.
            ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
            const std::string page = (shared / "a.map.html").string();
            const std::string said = writtenAs(self, page, (shared / "a.map").string());
            if (c.followed) {
                EXPECT_EQ(said, "");
                EXPECT_EQ(read(victim), "new");
            } else {
                // If a hop is refused, the message must name both the page and that hop. If the
                // page's name is itself the refused link, its path stands there once.
                const std::string named =
                    viaHop ? "」からたどるシンボリックリンク「" + link.string() + "」は、" : "」にあるのは、";
                EXPECT_TRUE(holds(said, {"「" + page + named, "ほかのユーザーの", "たどりません"}));
                EXPECT_EQ(read(dir / "notes.txt"), "the user's notes");
                EXPECT_FALSE(fs::exists(dir / "made.txt"));
            }
            EXPECT_TRUE(fs::is_symlink(link));
            std::vector<std::string> expected{"notes.txt", "shared"};
            // made.txt sorts before the other two names, so putting it in front keeps the list in
            // order.
            if (c.followed && c.dangling)
                expected.insert(expected.begin(), "made.txt");
            EXPECT_EQ(names(), expected);
        }
    }
}

// Sets the page's mode, writes it through writtenAs as the fitting user, and expects either a
// refusal with the old content or a new page with no message.
TEST_F(PageFileRights, APageItsUserMayNotWriteIsKept)
{
    struct Case {
        const char *name;
        mode_t mode;
        bool byAnotherUser; // the page belongs to the test's user, the other user writes it
        bool kept;
    };
    // The first three are to be kept under root too, though the system would let root write such
    // files. A lone write bit is enough, as replacing a page needs no reading.
    const Case cases[] = {
        {"no write bit, r--r--r--", 0444, false, true},
        {"no write bit, r-xr-xr-x", 0555, false, true},
        {"no bit at all", 0000, false, true},
        {"a write bit alone", 0200, false, false},
        {"another user's page the user may only read", 0644, true, true},
        {"another user's page everyone may write", 0666, true, false},
    };
    for (const bool unnamed : {true, false}) {
        // Set in the parent before the fork, so the child that writes the page inherits it.
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (unnamed ? " unnamed" : " named"));
            if (c.byAnotherUser && !root())
                continue;
            clear();
            // The other user may make files in the folder, so only the page's own bits decide.
            const fs::path folder = dir / "open";
            fs::create_directory(folder);
            // create_directory is subject to the umask, so the write bit for others has to be set
            // by a call of its own.
            ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
            const fs::path page = folder / "a.map.html";
            write(page, "earlier");
            ASSERT_EQ(::chmod(page.c_str(), c.mode), 0);
            const std::string said = writtenAs(c.byAnotherUser ? otherUser : ::geteuid(), page.string(),
                                               (folder / "a.map").string());
            // Makes the page readable again for the checks below; with mode 0000 an ordinary user
            // couldn't read the file they own.
            ASSERT_EQ(::chmod(page.c_str(), 0600), 0);
            if (c.kept) {
                EXPECT_TRUE(holds(said, {"「" + page.string() +
                                         "」を書き込めません（アクセスが許可されていません）。" + keptTail}));
                EXPECT_EQ(read(page), "earlier");
            } else {
                EXPECT_EQ(said, "");
                EXPECT_EQ(read(page), "new");
            }
            EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.map.html"});
        }
    }
}

// Tries a locked folder directly and through links, with and without an earlier page. The reason
// must always be given, but the promise that the earlier file is kept only when there was one.
TEST_F(PageFileRights, AFolderThatCannotBeWrittenGetsAMessageThatSaysOnlyWhatIsTrue)
{
    // Root writes into any folder; the other user does not.
    const uid_t user = root() ? otherUser : ::geteuid();
    struct Case {
        const char *name;
        std::string page;  // what the user writes
        std::string after; // what the message says right after the page's path
        bool earlier;      // whether a page stood there to be kept
    };
    const std::string denied = "（アクセスが許可されていません）。";
    const Case cases[] = {
        {"no earlier page", "locked/new.map.html", "を書き込めません" + denied, false},
        {"an earlier page the user may write", "locked/kept.html", "を書き込めません" + denied, true},
        {"a dangling link into the folder", "to-new.html",
         "はリンクで、そのリンク先のフォルダー「" + at("locked") + "」に書き込めません" + denied, false},
        {"a link to the earlier page", "to-kept.html",
         "はリンクで、そのリンク先のフォルダー「" + at("locked") + "」に書き込めません" + denied, true},
    };
    fs::create_directory(dir / "locked");
    write(dir / "locked" / "kept.html", "earlier page");
    // Anyone may write the page itself, so a refusal can come only from the folder.
    ASSERT_EQ(::chmod((dir / "locked" / "kept.html").c_str(), 0666), 0);
    fs::create_symlink(dir / "locked" / "new.map.html", dir / "to-new.html");
    fs::create_symlink(dir / "locked" / "kept.html", dir / "to-kept.html");
    // No write bit for anyone, but the folder can still be searched, so the writer can find out
    // whether a page stands there.
    ASSERT_EQ(::chmod((dir / "locked").c_str(), 0555), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string said = writtenAs(user, at(c.page), at("kept.map"));
        EXPECT_TRUE(holds(said, {"「" + at(c.page) + "」" + c.after}));
        // Checked both ways: the promise must be there for an earlier page and missing for a new
        // one.
        EXPECT_EQ(said.find(keptTail) != std::string::npos, c.earlier) << said;
    }
    ASSERT_EQ(::chmod((dir / "locked").c_str(), 0755), 0);
    EXPECT_EQ(read(dir / "locked" / "kept.html"), "earlier page");
    EXPECT_EQ(namesIn(dir / "locked"), std::vector<std::string>{"kept.html"});
}

// Covers three pages: one with its own list, a new one in a folder with a default list, and one in
// that folder whose list was removed. The last must not pick up the folder's list on being
// replaced.
TEST_F(PageFileRights, AReplacedPageKeepsItsAccessListAndAttributesAndANewOneTakesTheFolders)
{
    QUENBY_NEED_TOOLS({"setfacl", "acl"});
    // A throwaway file shows whether access lists work here before any case relies on them;
    // clear() removes it in the first round.
    write(dir / "probe", "");
    if (!run("setfacl -m u:" + std::to_string(otherUser) + ":rw- " + quotedForShell(dir / "probe")))
        GTEST_SKIP() << "no access control lists on this file system";
    const std::string entry = "u:" + std::to_string(otherUser) + ":rw-";
    const UmaskSet mask(022);
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        clear();
        // A page with an entry of its own and an attribute of the user's.
        const fs::path listed = dir / "listed.map.html";
        write(listed, "earlier");
        ASSERT_TRUE(run("setfacl -m " + entry + " " + quotedForShell(listed)));
        // Length 4 leaves out the closing zero, so the value read back equals the plain string.
        ASSERT_EQ(::lsetxattr(listed.c_str(), "user.note", "kept", 4, 0), 0) << std::strerror(errno);
        const auto listBefore = attribute(listed, accessList);
        // Without this, a list missing both before and after would compare as equal and the check
        // below would prove nothing.
        ASSERT_TRUE(listBefore.has_value());
        quenby::writePageFile(listed.string(), "new", at("listed.map"));
        EXPECT_EQ(read(listed), "new");
        EXPECT_EQ(attribute(listed, accessList), listBefore);
        EXPECT_EQ(attribute(listed, "user.note"), std::optional<std::string>("kept"));

        // A folder whose default list every new file there takes.
        const fs::path shared = dir / "shared";
        fs::create_directory(shared);
        ASSERT_TRUE(run("setfacl -d -m " + entry + " " + quotedForShell(shared)));
        // A default list takes the place of the umask on Linux, so the new page isn't compared
        // with a fixed mode but with a file opened here in the plainest way, with 0666.
        const int made = ::open((shared / "made-by-hand").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(made, 0);
        ::close(made);
        quenby::writePageFile((shared / "new.map.html").string(), "new", (shared / "new.map").string());
        EXPECT_EQ(attribute(shared / "new.map.html", accessList),
                  attribute(shared / "made-by-hand", accessList));
        struct stat page {
        }, byHand{};
        ASSERT_EQ(::stat((shared / "new.map.html").c_str(), &page), 0);
        ASSERT_EQ(::stat((shared / "made-by-hand").c_str(), &byHand), 0);
        EXPECT_EQ(page.st_mode, byHand.st_mode);

        // A page there that has no list of its own keeps having none.
        const fs::path plain = shared / "plain.map.html";
        write(plain, "earlier");
        // The page took the folder's default list when it was created, so that is stripped first.
        // The chmod has to follow: with such a list in place it would set the list's mask and not
        // the group's own bits.
        ASSERT_TRUE(run("setfacl -b " + quotedForShell(plain)));
        ASSERT_EQ(::chmod(plain.c_str(), 0640), 0);
        quenby::writePageFile(plain.string(), "new", (shared / "plain.map").string());
        EXPECT_EQ(read(plain), "new");
        // A temporary file created in this folder starts with the inherited list, which must be
        // gone again by the time it is the page.
        EXPECT_FALSE(attribute(plain, accessList).has_value());
        struct stat after {};
        ASSERT_EQ(::stat(plain.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
    }
}

// Puts an ordinary attribute and a capability on the same page, so that one write shows the first
// carried over and the second dropped.
TEST_F(PageFileRights, AFileCapabilityNeverGoesOverToThePage)
{
    if (!root())
        GTEST_SKIP() << "only root can give a file a capability";
    // Revision 2 of the kernel's format: permitted, inheritable, for bits 0 to 31 and 32 to 63.
    const unsigned char bindLowPorts[20] = {0x00, 0x00, 0x00, 0x02, 0x00, 0x04};
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        quenby::sys::allowUnnamedTemporaryFiles(unnamed);
        clear();
        const fs::path page = dir / "a.map.html";
        write(page, "earlier");
        ASSERT_EQ(::lsetxattr(page.c_str(), "user.note", "kept", 4, 0), 0) << std::strerror(errno);
        // Set after the content, because the kernel removes a file's capability when the file is
        // written to.
        if (::lsetxattr(page.c_str(), "security.capability", bindLowPorts, sizeof bindLowPorts, 0) != 0)
            GTEST_SKIP() << "no file capabilities here: " << std::strerror(errno);
        quenby::writePageFile(page.string(), "new", at("a.map"));
        EXPECT_EQ(read(page), "new");
        EXPECT_FALSE(attribute(page, "security.capability").has_value());
        EXPECT_EQ(attribute(page, "user.note"), std::optional<std::string>("kept"));
    }
}
