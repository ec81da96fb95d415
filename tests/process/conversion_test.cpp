// The program run on real files: the page's bytes, the exit status and what
// it says on standard error. Failures, one by one, are the hostile inputs' table.
#include "support/processes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string goodMap =
    "#$ comment\n#$ picture 'photo.gif'\nrect a.html 0,0 80,40\nrect b.html 81,0 161,40\n";
const std::string goodPage =
    "<html>\r\n<img src=photo.gif usemap=#photo border=0 alt=photo>\r\n\r\n<MAP NAME=photo>\r\n"
    "<AREA SHAPE=rect COORDS=0,0,80,40 href=a.html>\r\n"
    "<AREA SHAPE=rect COORDS=81,0,161,40 href=b.html>\r\n</map>\r\n";

ProgramRun convert(const TempFolder &folder, std::vector<std::string> args)
{
    ProgramOptions options;
    options.args = std::move(args);
    options.workingDirectory = folder.path();
    return runProgram(options);
}

} // namespace

TEST(Conversion, AGoodMapGivesThePageAndStatusZero)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    const ProgramRun run = convert(folder, {"photo.map"});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
}

TEST(Conversion, TheWholeCommandLineIsOnePath)
{
    TempFolder folder;
    folder.write("my photo.map", goodMap);
    // Two arguments join into one path with its space.
    const ProgramRun joined = convert(folder, {"my", "photo.map"});
    EXPECT_EQ(joined.exitStatus, 0) << joined.err;
    EXPECT_EQ(readBytes(folder.path() / "my photo.map.html"), goodPage);

    // Quotes that reach the program are part of the path, which then does not exist.
    const ProgramRun quoted = convert(folder, {"\"my photo.map\""});
    EXPECT_EQ(quoted.exitStatus, 1);
    EXPECT_NE(quoted.err.find("「\"my photo.map\"」を開けません"), std::string::npos) << quoted.err;
}

TEST(Conversion, AFailureEndsWithStatusOneEvenWhenNobodyReadsStandardError)
{
    TempFolder folder;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]); // the reader has gone: a write would raise SIGPIPE
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], 2);
        if (::chdir(folder.path().c_str()) != 0)
            ::_exit(127);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
        ::execl(QUENBY_BINARY, QUENBY_BINARY, "missing.map", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}
