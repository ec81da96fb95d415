// The sounds of a whole command-line conversion, as they reach the audio
// device. SDL's disk driver writes what the device plays to a file, in real
// time, so the file is a timeline: silence, the start sound, silence, the end
// sound. The program's sounds have the device's own format, so their samples
// appear in it byte for byte.
#include "support/example_map.h"
#include "support/sounds.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

fs::path beside(const char *program, const char *name)
{
    return fs::path(program).parent_path() / name;
}

} // namespace

TEST(Sounds, TheStartSoundThenTheWholeEndSoundAndTheProgramEnds)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    const auto [run, device] = convertPlayingToFile(QUENBY_BINARY, folder.path(), "photo.map");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);

    const std::string start = samplesOf(beside(QUENBY_BINARY, "1.wav"));
    const std::string end = samplesOf(beside(QUENBY_BINARY, "2.wav"));
    ASSERT_GE(start.size(), 8192u);
    ASSERT_GE(end.size(), 8192u);
    // 4096 samples of 16 bits are far too many to turn up by chance.
    const std::size_t startAt = device.find(start.substr(0, 8192));
    const std::size_t endAt = device.find(end);
    ASSERT_NE(startAt, std::string::npos) << "the start sound never reached the device";
    ASSERT_NE(endAt, std::string::npos) << "the end sound did not reach the device whole";
    EXPECT_LT(startAt, endAt);
}

TEST(Sounds, WithoutAnAudioDeviceTheConversionStillRunsAndEnds)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    ProgramOptions options;
    options.args = {"photo.map"};
    options.workingDirectory = folder.path();
    options.extraEnv = {{"SDL_AUDIODRIVER", "none-such"}};
    const ProgramRun run = runProgram(options);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
}
