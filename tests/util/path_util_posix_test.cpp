// The file routines on what only a POSIX system has: FIFOs, read permission and descriptors.
#include "support/scratch_folder.h"
#include "util/path_util.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileRoutinesPosix : public ScratchFolder {
  protected:
    std::string makeFifo(const std::string &name) const
    {
        EXPECT_EQ(::mkfifo(at(name).c_str(), 0600), 0);
        return at(name);
    }
};

TEST_F(FileRoutinesPosix, AFifoHasNoSizeButOpensWithoutWaiting)
{
    std::string fifo = makeFifo("pipe");
    EXPECT_EQ(pathUtil::fileSize(fifo), -1);
    // The open does not wait for a writer, so the FIFO counts as openable.
    EXPECT_EQ(pathUtil::canOpen(fifo), 1);
}

TEST_F(FileRoutinesPosix, CanOpenRefusesAFileWithoutReadAccess)
{
    const std::string file = makeFile("locked.map", "#map\n");
    fs::permissions(file, fs::perms::none);
    if (::access(file.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore file permissions";
    std::string argument = file;
    EXPECT_EQ(pathUtil::canOpen(argument), 0);
}

TEST_F(FileRoutinesPosix, CanOpenLeavesFilesAndDescriptorsAsTheyWere)
{
    const std::string bytes = "#map\nrect a.html 1,2 3,4\n";
    const std::string file = makeFile("a.map", bytes);
    const auto lastWrite = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, lastWrite);
    fs::create_directory(dir / "maps");
    const std::string folder = at("maps");
    const std::string fifo = makeFifo("pipe");
    const std::string missing = at("missing.map");

    // A leaked descriptor would take the lowest free number, pushing the probe's number up.
    const int probeBefore = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(probeBefore, 0);
    ::close(probeBefore);
    for (const std::string &path : {file, folder, fifo, missing}) {
        std::string argument = path;
        pathUtil::canOpen(argument);
    }
    const int probeAfter = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
    ::close(probeAfter);
    EXPECT_EQ(probeAfter, probeBefore);

    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    EXPECT_EQ(fs::last_write_time(file), lastWrite);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

} // namespace
