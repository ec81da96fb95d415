// What a power cut cannot take from a page reported written: its bytes are on
// the disk before it takes its name, and its folder's entry after. The calls
// that flush and name files are taken over here and passed on, so that the
// order the core makes them in can be read back.
#include "convert/page_file.h"
#include "convert/replace.h"
#include "support/scratch_folder.h"

#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One recorded call. A flush is known by device and inode, because a descriptor carries no path
// and the file may not have a name yet; a naming is known by the new name.
struct Call {
    enum { flushed, named } what;
    dev_t device = 0; // the file flushed
    ino_t file = 0;
    std::string name; // the name given
};

// Off except around the write under test, so that the fixture's own file calls stay out of the
// list.
bool recording = false;
std::vector<Call> calls;

void noteFlush(int fd)
{
    struct stat info {};
    // A descriptor that fstat cannot describe is left out, as it could not be matched to a file
    // later.
    if (recording && ::fstat(fd, &info) == 0)
        calls.push_back({Call::flushed, info.st_dev, info.st_ino, {}});
}

void noteName(const char *name)
{
    if (recording)
        calls.push_back({Call::named, 0, 0, name});
}

// Finds the definition that comes after this program's own in the search order, which is the
// library's. Calling fsync or rename by name from the functions below would only call them again
// without end.
template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// Noted before it is passed on, so the list tells when a flush was asked for and not whether it
// succeeded.
extern "C" int fsync(int fd)
{
    noteFlush(fd);
    return next<int (*)(int)>("fsync")(fd);
}

extern "C" int fdatasync(int fd)
{
    noteFlush(fd);
    return next<int (*)(int)>("fdatasync")(fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    const int result = next<int (*)(const char *, const char *)>("rename")(from, to);
    // Noted only after success, so a refused naming cannot pass for the moment the page took its
    // name.
    if (result == 0)
        noteName(to);
    return result;
}

// A file opened without a name gets one through linkat, so both this call and rename have to be
// watched.
extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) noexcept
{
    const int result = next<int (*)(int, const char *, int, const char *, int)>("linkat")(
        fromFolder, from, toFolder, to, flags);
    if (result == 0)
        noteName(to);
    return result;
}

namespace {

class PageDurability : public ScratchFolder {
  protected:
    void TearDown() override
    {
        // Also reached when a write throws or an ASSERT leaves the test early. The switch for
        // unnamed files outlives the test object, so it is set back for the tests that follow.
        recording = false;
        quenby::sys::allowUnnamedTemporaryFiles(true);
        ScratchFolder::TearDown();
    }
};

} // namespace

TEST_F(PageDurability, ThePageIsFlushedBeforeItTakesItsNameAndItsFolderAfter)
{
    // Four rounds: with and without unnamed temporary files, each for a new page and for one that
    // replaces an earlier page.
    for (const bool unnamed : {true, false}) {
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") +
                         (replacing ? ", replacing a page" : ""));
            quenby::sys::allowUnnamedTemporaryFiles(unnamed);
            const fs::path page = dir / "a.map.html";
            fs::remove(page);
            if (replacing)
                write(page, "earlier");
            calls.clear();
            recording = true;
            quenby::writePageFile(page.string(), "new", at("a.map"));
            recording = false;
            ASSERT_EQ(read(page), "new");

            struct stat pageInfo {
            }, folderInfo{};
            // Taken after the write, yet it matches the earlier flush: linking or renaming a file
            // keeps its inode.
            ASSERT_EQ(::stat(page.c_str(), &pageInfo), 0);
            ASSERT_EQ(::stat(dir.c_str(), &folderInfo), 0);
            // Looks from `from` up to but not including `to`.
            const auto flushes = [&](std::size_t from, std::size_t to, const struct stat &file) {
                for (std::size_t i = from; i < to; ++i)
                    if (calls[i].what == Call::flushed && calls[i].device == file.st_dev &&
                        calls[i].file == file.st_ino)
                        return true;
                return false;
            };
            // The size of the list stands for "not found". The loop keeps the last naming of the
            // page, and names given to other files on the way are passed over.
            std::size_t naming = calls.size();
            for (std::size_t i = 0; i < calls.size(); ++i)
                if (calls[i].what == Call::named && calls[i].name == page.string())
                    naming = i;
            ASSERT_LT(naming, calls.size()) << "the page never took its name";
            EXPECT_TRUE(flushes(0, naming, pageInfo)) << "the bytes were not flushed before the name";
            // With the calls flush page, name page, flush folder, naming is 1: the page is sought
            // in entry 0 and the folder in entry 2.
            EXPECT_TRUE(flushes(naming + 1, calls.size(), folderInfo)) << "the folder was not flushed after";
        }
    }
}
