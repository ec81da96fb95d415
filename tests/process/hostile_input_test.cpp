// Hostile inputs given to the real program: each one ends with a clear message
// and exit status, none of them hangs, and a page that stood under the output
// name before is either replaced by the whole new page or left exactly as it was.
// The faults in a map's lines that both systems share are the conversion table's.
#include "support/example_map.h"
#include "support/failure_shown.h"
#include "support/processes.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const std::string earlierPage = "<html>\r\n<!-- the earlier page -->\r\n</map>\r\n";
const std::string headerRefusal = "エラー: .mapファイルじゃないみたいだから終了します。";
// Tens of megabytes on one line.
const std::size_t longLine = std::size_t{32} << 20;

std::string pageWith(const std::string &picName, const std::string &picBase, const std::string &area)
{
    return "<html>\r\n<img src=" + picName + " usemap=#" + picBase + " border=0 alt=" + picBase +
           ">\r\n\r\n<MAP NAME=" + picBase + ">\r\n" + area + "\r\n</map>\r\n";
}

std::string everyByte(int times)
{
    std::string bytes;
    for (int t = 0; t < times; ++t)
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
    return bytes;
}

void writeFile(const fs::path &file, const std::string &bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file of `head`, then `size` bytes that take no room on disk, then `tail`.
void writeSparse(const fs::path &file, const std::string &head, std::uintmax_t size, const std::string &tail)
{
    writeFile(file, head);
    fs::resize_file(file, head.size() + size);
    std::ofstream(file, std::ios::binary | std::ios::in | std::ios::ate) << tail;
}

// What a folder holds, recursively: each entry's kind and a regular file's size.
std::map<std::string, std::string> listing(const fs::path &folder)
{
    std::map<std::string, std::string> entries;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        entries[entry.path().lexically_relative(folder).string()] =
            fs::is_regular_file(status) ? "file of " + std::to_string(entry.file_size())
            : fs::is_directory(status)  ? "folder"
                                        : "other";
    }
    return entries;
}

struct Hostile {
    const char *name;
    std::string argument; // the command line, relative to the test's folder
    // Makes the input in the folder, after any earlier page has been written.
    std::function<void(const fs::path &folder)> make;
    int status;
    std::string message;        // a fragment of standard error; a conversion says nothing
    std::string page = {};      // the page the conversion writes; empty: the earlier page stays
    bool earlier = true;        // an earlier page stands under the output name
    ResourceLimits limits = {}; // resource limits the program starts under
};

void checkHostile(const Hostile &c, const fs::path &folder)
{
    SCOPED_TRACE(c.name);
    const fs::path argument(c.argument);
    const fs::path page = (argument.is_absolute() ? argument : folder / argument).string() + ".html";
    if (c.earlier) {
        fs::create_directories(page.parent_path());
        writeFile(page, earlierPage);
    }
    if (c.make)
        c.make(folder);
    auto before = listing(folder);
    std::error_code unknown;
    const bool pageStood = fs::exists(fs::symlink_status(page, unknown));

    ProgramOptions options;
    options.args = {c.argument};
    options.workingDirectory = folder;
    options.limit = std::chrono::seconds(60);
    options.limits = c.limits;
    const ProgramRun run = runProgram(options);

    if (c.message.empty()) {
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitStatus, c.status) << run.err;
        EXPECT_EQ(run.err, "");
    } else {
        // The message, whole and once: one line, the failure's own.
        expectFailureShown(run, c.message);
    }
    auto after = listing(folder);
    if (!c.page.empty()) {
        EXPECT_TRUE(readBytes(page) == c.page) << "the page is not the whole new page";
        before.erase(page.lexically_relative(folder).string());
        after.erase(page.lexically_relative(folder).string());
    } else if (c.earlier) {
        EXPECT_EQ(readBytes(page), earlierPage);
    } else {
        EXPECT_EQ(fs::exists(fs::symlink_status(page, unknown)), pageStood) << page;
    }
    // Nothing else appears or goes: no temporary file is left behind.
    EXPECT_EQ(after, before);
}

// A small tmpfs mounted over a folder for the life of the test, where the test may mount one.
class SmallDisk {
  public:
    SmallDisk(const fs::path &where, const char *options) : where(where)
    {
        fs::create_directory(where);
        mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options) == 0;
        error = errno;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(where.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return mounted; }
    std::string whyNot() const { return std::strerror(error); }
    void makeReadOnly() const
    {
        ASSERT_EQ(::mount("tmpfs", where.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    // Fills what is left, so that no more than a few bytes still fit.
    void fill() const
    {
        const int fd = ::open((where / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(512, 'f');
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        ::close(fd);
    }

  private:
    fs::path where;
    bool mounted = false;
    int error = 0;
};

} // namespace

TEST(HostileInput, RefusedWithAClearMessageAndTheEarlierPageKept)
{
    std::vector<Hostile> cases = {
        {"a folder as the map file", "maps.map", [](auto &f) { fs::create_directory(f / "maps.map"); }, 1,
         "「maps.map」はフォルダーなので、マップファイルとして読み込めません"},
        // An empty file has no first line, so it has no "#" header either.
        {"an empty file", "empty.map", [](auto &f) { writeFile(f / "empty.map", ""); }, 1, headerRefusal},
        {"a binary file", "binary.map", [](auto &f) { writeFile(f / "binary.map", everyByte(16)); }, 1,
         headerRefusal},
        {"a map saved as UTF-16 with its mark", "u16.map",
         [](auto &f) { writeFile(f / "u16.map", "\xFF\xFE#\0\n\0'\0p\0.\0g\0i\0f\0'\0\n\0"s); }, 1,
         "「u16.map」は UTF-16 で保存されているので読み込めません"},
        // Raw, 0x9B would start a control sequence on a terminal that reads Latin-1.
        {"bytes of the C1 range in a quoted line", "c1.map",
         [](auto &f) {
             writeFile(f / "c1.map", "#\n'p.gif'\nrect\x9b"
                                     "31m\x9d"
                                     "0;t\x07\n");
         },
         1, "「rect\\x9B31m\\x9D0;t\\x07」"},
        {"a binary file behind a good header", "binary.map",
         [](auto &f) { writeFile(f / "binary.map", "#\n" + everyByte(16)); }, 1,
         "2 行目に、' と ' で囲んだ画像ファイル名がありません"},
        {"a path longer than the system allows",
         [] {
             std::string path;
             while (path.size() <= PATH_MAX)
                 path += "d/";
             return path + "a.map";
         }(),
         {},
         1,
         "（パスが長すぎます）",
         "",
         false},
        {"a folder standing under the output name", "a.map",
         [](auto &f) {
             writeFile(f / "a.map", goodMap);
             fs::create_directory(f / "a.map.html");
             writeFile(f / "a.map.html" / "index.txt", "kept");
         },
         1, "HTML ファイルの名前「a.map.html」にあるのはフォルダーなので", "", false},
        {"a file size limit smaller than the page",
         "big.map",
         [](auto &f) {
             writeFile(f / "big.map", "#\n'p.gif'\nrect " + std::string(64 << 10, 'L') + " 0,0 1,1\n");
         },
         1,
         "「big.map.html」を書き込めません（ファイルの大きさの上限を超えます）",
         "",
         true,
         {{RLIMIT_FSIZE, 16 << 10}}},
        // No write of the run may end it by a signal, not only the page's.
        {"a file size limit of nothing",
         "a.map",
         [](auto &f) { writeFile(f / "a.map", goodMap); },
         1,
         "「a.map.html」を書き込めません（ファイルの大きさの上限を超えます）",
         "",
         true,
         {{RLIMIT_FSIZE, 0}}},
        {"a FIFO standing under the output name", "a.map",
         [](auto &f) {
             writeFile(f / "a.map", goodMap);
             ASSERT_EQ(::mkfifo((f / "a.map.html").c_str(), 0644), 0);
         },
         1, "「a.map.html」にあるのは普通のファイルではないので", "", false},
        {"a FIFO as the map file", "pipe.map",
         [](auto &f) { ASSERT_EQ(::mkfifo((f / "pipe.map").c_str(), 0644), 0); }, 1,
         "「pipe.map」は普通のファイルではないので読み込めません"},
        {"a socket as the map file", "socket.map",
         [](auto &f) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, (f / "socket.map").c_str(), sizeof address.sun_path - 1);
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
             ::close(fd);
         },
         1, "「socket.map」は普通のファイルではないので読み込めません"},
        {"a link that points at itself", "loop.map",
         [](auto &f) { fs::create_symlink("loop.map", f / "loop.map"); }, 1,
         "「loop.map」を開けません（シンボリックリンクが循環しています）"},
        // The message goes on past the NUL to its end.
        {"a NUL in the picture name", "a.map", [](auto &f) { writeFile(f / "a.map", "#\n'\0x'\n"s); }, 1,
         "の画像ファイル名「\\0x」に「.」がありません（photo.gif のように拡張子を付けてください）。"},
        // Bytes that would clear the user's screen are shown, not obeyed.
        {"control bytes in a rectangle line", "a.map",
         [](auto &f) { writeFile(f / "a.map", "#\n'p.gif'\nr\x1b[2J\rX\n"); }, 1, "「r\\x1B[2J\\rX」"},
        {"a link at the page's name that loops", "a.map",
         [](auto &f) {
             writeFile(f / "a.map", goodMap);
             fs::create_symlink("a.map.html", f / "a.map.html");
         },
         1, "「a.map.html」のシンボリックリンクが循環しているので", "", false},
        {"the page's name is a link to the map file", "a.map",
         [](auto &f) {
             writeFile(f / "a.map", goodMap);
             fs::create_symlink("a.map", f / "a.map.html");
         },
         1, "「a.map.html」はマップファイル「a.map」そのものを指しているので", "", false},
        {"a device as the map file",
         "/dev/zero",
         {},
         1,
         "「/dev/zero」は普通のファイルではないので読み込めません",
         "",
         false},
    };
    // Root writes into any folder; the read-only disk below stands in for this one then.
    if (::geteuid() != 0)
        cases.push_back({"a folder without write access", "locked/a.map",
                         [](auto &f) {
                             writeFile(f / "locked" / "a.map", goodMap);
                             fs::permissions(f / "locked", fs::perms::owner_read | fs::perms::owner_exec);
                         },
                         1, "「locked/a.map.html」を書き込めません（アクセスが許可されていません）"});
    else
        std::cout << "[   NOTE   ] the row of a folder without write access is left out for root\n";
        // AddressSanitizer needs more address space than a limit of a gigabyte leaves.
#ifndef __SANITIZE_ADDRESS__
    const ResourceLimits memoryLimit = {{RLIMIT_AS, std::uint64_t{1} << 30}};
#else
    const ResourceLimits memoryLimit = {};
#endif
    // The limit is named as the 102nd line begins: the 4 GB on it are never read
    // (reading them would take seconds, and more memory than the program may have).
    cases.push_back(
        {"101 lines and a line of 4 GB", "long.map",
         [](auto &f) { writeSparse(f / "long.map", lines(101, "#"), std::uintmax_t{4} << 30, "\n"); }, 1,
         "読み込めるのは 101 行までです（102 行目があります）", "", true, memoryLimit});
#ifndef __SANITIZE_ADDRESS__
    // A line the program cannot hold ends the map with a failure, not early
    // with a page that lacks it. The file is sparse: it takes no room on disk.
    cases.push_back({"a line longer than the memory", "huge.map",
                     [](auto &f) {
                         writeFile(f / "huge.map", std::string(goodMap) + "r");
                         fs::resize_file(f / "huge.map", std::uintmax_t{2} << 30);
                     },
                     1, "「huge.map」を変換するにはメモリが足りません", "", true, memoryLimit});
    // A line that fits is held once: the page is written from it in pieces,
    // with no copy of the line that could run out of memory later on.
    const std::size_t fittingLink = std::size_t{300} << 20;
    cases.push_back(
        {"a link of 300 MB under a limit of 1 GB", "huge.map",
         [&](auto &f) { writeSparse(f / "huge.map", "#\n'p.gif'\nrect ", fittingLink, " 0,0 1,1\n"); }, 0, "",
         "<html>\r\n<img src=p.gif usemap=#p border=0 alt=p>\r\n\r\n<MAP NAME=p>\r\n"
         "<AREA SHAPE=rect COORDS=0,0,1,1 href=" +
             std::string(fittingLink, '\0') + ">\r\n</map>\r\n",
         true, memoryLimit});
#else
    std::cout << "[   NOTE   ] the rows that run out of memory are left out under AddressSanitizer, "
                 "which needs more address space than they allow\n";
#endif
    for (const auto &c : cases) {
        TempFolder folder;
        checkHostile(c, folder.path());
    }
}

TEST(HostileInput, ConvertedWholeWhateverTheBytesOrTheName)
{
    const Hostile cases[] = {
        {"nul bytes", "nul.map",
         [](auto &f) { writeFile(f / "nul.map", "#\0\n'p\0.gif'\nrect a\0.html 0,0 1,\0\n"s); }, 0, "",
         pageWith("p\0.gif"s, "p\0"s, "<AREA SHAPE=rect COORDS=0,0,1,\0 href=a\0.html>"s)},
        {"a comment line of tens of megabytes", "long.map",
         [](auto &f) {
             // The example map's first line, "#", with tens of megabytes after it.
             writeFile(f / "long.map", "#" + std::string(longLine, 'c') + std::string(goodMap).substr(1));
         },
         0, "", goodPage},
        {"a link of tens of megabytes", "long.map",
         [](auto &f) {
             writeFile(f / "long.map", "#\n'p.gif'\nrect " + std::string(longLine, 'L') + " 0,0 1,1\n");
         },
         0, "",
         pageWith("p.gif", "p", "<AREA SHAPE=rect COORDS=0,0,1,1 href=" + std::string(longLine, 'L') + ">")},
        // The page's name is as long as a name may be: no room for a suffix on it.
        {"a name that just leaves room for .html", std::string(NAME_MAX - 9, 'n') + ".map",
         [](auto &f) { writeFile(f / (std::string(NAME_MAX - 9, 'n') + ".map"), goodMap); }, 0, "", goodPage},
        {"a map saved with a UTF-8 mark", "mark.map",
         [](auto &f) { writeFile(f / "mark.map", std::string("\xEF\xBB\xBF") + goodMap); }, 0, "", goodPage},
        {"a name that is not UTF-8", "bad\xff\xfe name.map",
         [](auto &f) { writeFile(f / "bad\xff\xfe name.map", goodMap); }, 0, "", goodPage},
        {"a path with spaces, quotes and Japanese characters", "写真 の 'フォルダ'/\"地図\" 1.map",
         [](auto &f) { writeFile(f / "写真 の 'フォルダ'" / "\"地図\" 1.map", goodMap); }, 0, "", goodPage},
        // Names are bytes here: the dot and the space Windows would drop are
        // part of this file's name, and of its page's.
        {"a name that ends in a dot and a space", "photo.map. ",
         [](auto &f) {
             writeFile(f / "photo.map. ", goodMap);
             writeFile(f / "photo.map", "not the map that was named\n");
         },
         0, "", goodPage},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        checkHostile(c, folder.path());
    }
}

TEST(HostileInput, ADiskThatIsFullOrReadOnlyKeepsTheEarlierPage)
{
    // The page is some kilobytes, more than the full disk has left.
    const std::string bigMap = "#\n'p.gif'\nrect " + std::string(16 << 10, 'L') + " 0,0 1,1\n";
    struct Case {
        const char *name;
        bool readOnly;
        std::string message;
    };
    const Case cases[] = {
        {"a disk that fills", false, "「disk/a.map.html」を書き込めません（ディスクの空きが足りません）"},
        {"a read-only disk", true, "「disk/a.map.html」を書き込めません（読み取り専用の場所です）"},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        SmallDisk disk(folder.path() / "disk", "size=64k");
        if (!disk.isMounted())
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.whyNot() << "); needs root";
        const Hostile hostile{c.name, "disk/a.map",
                              [&](auto &f) {
                                  writeFile(f / "disk" / "a.map", bigMap);
                                  if (c.readOnly)
                                      disk.makeReadOnly();
                                  else
                                      disk.fill();
                              },
                              1, c.message};
        checkHostile(hostile, folder.path());
    }
}

TEST(HostileInput, AMountPointUnderThePagesNameIsNamedInJapanese)
{
    TempFolder folder;
    writeFile(folder.path() / "a.map", goodMap);
    writeFile(folder.path() / "a.map.html", earlierPage);
    writeFile(folder.path() / "elsewhere.html", earlierPage);
    // Another file bound over the page's name: the page cannot be renamed onto it.
    if (::mount((folder.path() / "elsewhere.html").c_str(), (folder.path() / "a.map.html").c_str(), nullptr,
                MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind a file here (" << std::strerror(errno) << "); needs root";
    struct Unmount {
        fs::path where;
        ~Unmount() { ::umount2(where.c_str(), MNT_DETACH); }
    } unmount{folder.path() / "a.map.html"};
    const Hostile hostile{"a mount point under the page's name",
                          "a.map",
                          {},
                          1,
                          "「a.map.html」を書き込めません（マウント ポイントなど、使用中の場所です）"};
    checkHostile(hostile, folder.path());
}

// On POSIX the shell has taken its quotes off before the program starts: any
// that reach it are part of the name, which then names no file.
TEST(HostileInput, QuotesThatReachTheProgramArePartOfTheName)
{
    TempFolder folder;
    folder.write("my photo.map", goodMap);
    ProgramOptions options;
    options.args = {"\"my photo.map\""};
    options.workingDirectory = folder.path();
    expectFailureShown(runProgram(options), "「\"my photo.map\"」を開けません");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"my photo.map"}));
}
