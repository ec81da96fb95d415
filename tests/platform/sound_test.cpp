// Tests of the sounds on SDL's disk driver, which writes everything the device
// plays to a file, silence included: the file shows which samples were played,
// in which order, and how much of them had been played when a call returned.
#include "platform/linux/sound_lookup.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using platform::sndPlaySoundA;

namespace {

using Pcm = std::vector<std::int16_t>;

constexpr int kRate = 44100;
// The run without a device asks SDL for this driver, which it does not have.
constexpr const char *kNoSuchDriver = "none-such";

std::string processTag()
{
    return std::to_string(getpid());
}

// The device is opened once per process, so each test process writes its own file.
const fs::path &outputFile()
{
    static const fs::path file = fs::temp_directory_path() / ("quenby-sound-" + processTag() + ".raw");
    return file;
}

bool driverIs(const char *driver)
{
    const char *chosen = std::getenv("SDL_AUDIODRIVER");
    return chosen != nullptr && std::string(chosen) == driver;
}

// Runs before the first test, so before anything opens the device; a driver
// already chosen by the caller is left alone.
class DiskOutput : public testing::Environment {
  public:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "disk", 0);
        setenv("SDL_DISKAUDIOFILE", outputFile().c_str(), 1);
        std::error_code error;
        fs::remove(outputFile(), error);
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove(outputFile(), error);
    }
};
[[maybe_unused]] testing::Environment *const diskOutput = testing::AddGlobalTestEnvironment(new DiskOutput);

struct ScratchFolder {
    explicit ScratchFolder(const std::string &name)
        : path(fs::temp_directory_path() / ("quenby-sound-test-" + processTag() + "-" + name))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder()
    {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM wave file around `data`, which holds interleaved frames.
void writeWav(const fs::path &file, const std::string &data, int rate, int channels, int bits)
{
    const std::uint32_t blockAlign = channels * bits / 8;
    std::string wav = "RIFF";
    putLittleEndian(wav, 36 + data.size(), 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);
    putLittleEndian(wav, channels, 2);
    putLittleEndian(wav, rate, 4);
    putLittleEndian(wav, rate * blockAlign, 4);
    putLittleEndian(wav, blockAlign, 2);
    putLittleEndian(wav, bits, 2);
    wav += "data";
    putLittleEndian(wav, data.size(), 4);
    wav += data;
    std::ofstream(file, std::ios::binary) << wav;
}

// A wave file in the device's own format, which is played sample for sample.
fs::path writeDeviceWav(const fs::path &file, const Pcm &samples)
{
    std::string data;
    for (std::int16_t sample : samples)
        putLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
    writeWav(file, data, kRate, 1, 16);
    return file;
}

// No sample is 0, the value of silence, and the sign tells two patterns apart,
// so a pattern's run in the output has clear ends.
Pcm pattern(std::size_t count, int sign)
{
    Pcm samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(sign * (1 + static_cast<int>((i * 7919) % 20000)));
    return samples;
}

std::uintmax_t outputSize()
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(outputFile(), error);
    return error ? 0 : size;
}

// What was played from `offset` on, without the silence around it.
Pcm playedSince(std::uintmax_t offset)
{
    std::ifstream in(outputFile(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Pcm samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; }).base();
    return first < last ? Pcm(first, last) : Pcm();
}

testing::AssertionResult samePcm(const Pcm &actual, const Pcm &expected)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " samples, expected " << expected.size();
    const auto [wrong, _] = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (wrong != actual.end())
        return testing::AssertionFailure() << "sample " << wrong - actual.begin() << " is " << *wrong
                                           << ", expected " << expected[wrong - actual.begin()];
    return testing::AssertionSuccess();
}

Pcm head(const Pcm &samples, std::size_t count)
{
    return Pcm(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count));
}

// Waits until `done` holds, for at most a bound far beyond any real delay.
template <class Condition> bool eventually(Condition done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Each test reads the output from where it stood when the test began, so the
// tests also hold when one process runs them all on one device.
class Sound : public testing::Test {
  protected:
    void SetUp() override
    {
        if (!driverIs("disk"))
            GTEST_SKIP() << "needs SDL's disk driver";
        start = outputSize();
    }

    ScratchFolder scratch{testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::uintmax_t start = 0;
};

TEST_F(Sound, SyncPlayReturnsOnceEverySampleHasBeenPlayed)
{
    // Two sounds in turn: a call that returns too early shows only when the
    // device's last buffer reaches the file late, and that depends on where in
    // the output the sound happens to end.
    for (const std::size_t length : {std::size_t{kRate / 2}, std::size_t{kRate * 3 / 10}}) {
        const Pcm tone = pattern(length, +1);
        const fs::path file = writeDeviceWav(scratch.path / "tone.wav", tone);
        const std::uintmax_t offset = outputSize();

        EXPECT_EQ(sndPlaySoundA(file.c_str(), SND_SYNC), 1);
        EXPECT_TRUE(samePcm(playedSince(offset), tone)) << length << " samples";
    }
}

TEST_F(Sound, AsyncPlayReturnsWhileTheSoundPlaysAndTheNextSoundCutsIt)
{
    // Far longer than any stall of a busy machine, so that the second sound
    // always finds it still playing.
    const Pcm longer = pattern(30 * kRate, +1);
    const Pcm shorter = pattern(kRate / 4, -1);
    const fs::path first = writeDeviceWav(scratch.path / "first.wav", longer);
    const fs::path second = writeDeviceWav(scratch.path / "second.wav", shorter);

    ASSERT_EQ(sndPlaySoundA(first.c_str(), SND_ASYNC), 1);
    // It goes on playing after the call returned: the device takes more of it.
    const std::size_t playedAtReturn = playedSince(start).size();
    ASSERT_TRUE(eventually([&] { return playedSince(start).size() > playedAtReturn; }))
        << "nothing more was played after the call returned";

    ASSERT_EQ(sndPlaySoundA(second.c_str(), SND_SYNC), 1);
    const Pcm played = playedSince(start);
    ASSERT_GT(played.size(), shorter.size());
    const std::size_t cut = played.size() - shorter.size();
    ASSERT_LT(cut, longer.size()) << "the first sound was not cut";
    EXPECT_TRUE(samePcm(head(played, cut), head(longer, cut))) << "before the cut";
    EXPECT_TRUE(samePcm(Pcm(played.begin() + static_cast<std::ptrdiff_t>(cut), played.end()), shorter))
        << "after the cut";
}

TEST_F(Sound, TheDeviceTakesTheFormatOfTheFirstSound)
{
    // The device's output file appears when the device opens.
    if (std::error_code error; fs::exists(outputFile(), error))
        GTEST_SKIP() << "the device is open already, in an earlier test's format";
    // A tenth of a second of 16-bit stereo at half the rate of the program's
    // own sounds: the samples reach the device as they stand, not converted.
    const Pcm frames = pattern(2 * (kRate / 20), +1);
    std::string data;
    for (std::int16_t sample : frames)
        putLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
    writeWav(scratch.path / "stereo.wav", data, kRate / 2, 2, 16);

    EXPECT_EQ(sndPlaySoundA((scratch.path / "stereo.wav").c_str(), SND_SYNC), 1);
    EXPECT_TRUE(samePcm(playedSince(start), frames));
}

TEST_F(Sound, ConvertsOtherFormatsToTheDevicesOwn)
{
    // The device takes its format from the first sound, as the program's own
    // give it; a sound in another format after it is converted to that one.
    const fs::path own = writeDeviceWav(scratch.path / "own.wav", pattern(kRate / 20, +1));
    ASSERT_EQ(sndPlaySoundA(own.c_str(), SND_SYNC), 1);
    const std::uintmax_t offset = outputSize();
    // Half a second of a steady level, 8-bit stereo at half the device's rate:
    // unsigned 192 is a quarter of full scale above the middle.
    const int frames = kRate / 4;
    writeWav(scratch.path / "other.wav", std::string(2 * frames, static_cast<char>(192)), kRate / 2, 2, 8);

    EXPECT_EQ(sndPlaySoundA((scratch.path / "other.wav").c_str(), SND_SYNC), 1);
    const Pcm played = playedSince(offset);
    EXPECT_NEAR(static_cast<double>(played.size()), 2.0 * frames, 0.02 * frames) << "not resampled";
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(played[played.size() / 2], 16384, 200) << "level not kept";
}

TEST_F(Sound, ABareNameIsPlayedFromTheFirstFolderThatHoldsIt)
{
    // The same name in the current folder, the program's folder and the data
    // folder beside it in the tree; each time the first one left is played.
    const std::string name = "quenby-lookup-" + processTag() + ".wav";
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path dataFolder = (program / QUENBY_DATA_DIR_FROM_PROGRAM).lexically_normal();
    // Only what this test makes is removed afterwards.
    fs::path firstMade = dataFolder;
    while (!fs::exists(firstMade.parent_path()))
        firstMade = firstMade.parent_path();
    const bool dataFolderMade = !fs::exists(dataFolder);
    fs::create_directories(dataFolder);
    struct Placed {
        const char *where;
        fs::path file;
        Pcm tone;
    };
    std::vector<Placed> placed{
        {"the current folder", scratch.path / name, pattern(kRate / 10, -1)},
        {"the program's folder", program / name, pattern(kRate / 10, +1)},
        {"the data folder", dataFolder / name, pattern(kRate / 8, -1)},
    };
    for (const Placed &p : placed)
        writeDeviceWav(p.file, p.tone);
    const fs::path before = fs::current_path();
    fs::current_path(scratch.path);
    for (const Placed &p : placed) {
        const std::uintmax_t offset = outputSize();
        EXPECT_EQ(sndPlaySoundA(name.c_str(), SND_SYNC), 1) << p.where;
        EXPECT_TRUE(samePcm(playedSince(offset), p.tone)) << "not the one in " << p.where;
        fs::remove(p.file);
    }
    fs::current_path(before);
    std::error_code ignored;
    if (dataFolderMade)
        fs::remove_all(firstMade, ignored);
    EXPECT_EQ(sndPlaySoundA(name.c_str(), SND_SYNC), 0) << "found nowhere";
}

TEST_F(Sound, NamesThatCannotBePlayedReturnZeroAndPlayNothing)
{
    std::ofstream(scratch.path / "text.wav") << "not a wave file\n";
    const fs::path notWave = scratch.path / "text.wav";
    const fs::path missing = scratch.path / "missing.wav";

    EXPECT_EQ(sndPlaySoundA("quenby-no-such-sound.wav", SND_SYNC), 0) << "unknown bare name";
    EXPECT_EQ(sndPlaySoundA(missing.c_str(), SND_SYNC), 0) << "missing file";
    EXPECT_EQ(sndPlaySoundA(notWave.c_str(), SND_SYNC), 0) << "not a wave file";
    EXPECT_EQ(sndPlaySoundA(scratch.path.c_str(), SND_ASYNC), 0) << "a folder";
    EXPECT_EQ(sndPlaySoundA(nullptr, SND_SYNC), 0) << "no name";
    EXPECT_TRUE(playedSince(start).empty());
}

TEST(SoundLookup, TakesTheFirstFolderThatHoldsTheName)
{
    const ScratchFolder scratch("lookup");
    const fs::path first = scratch.path / "first";
    const fs::path second = scratch.path / "second";
    fs::create_directories(first / "folder.wav");
    fs::create_directories(second);
    for (const fs::path &file :
         {first / "both.wav", second / "both.wav", second / "second.wav", second / "folder.wav"})
        std::ofstream(file) << "sound\n";

    struct Case {
        const char *name;
        fs::path sound;
        std::optional<fs::path> found;
    };
    const Case cases[] = {
        {"in both folders: the first wins", "both.wav", first / "both.wav"},
        {"only in the second folder", "second.wav", second / "second.wav"},
        {"a folder of that name is passed over", "folder.wav", second / "folder.wav"},
        {"in neither folder", "none.wav", std::nullopt},
        {"empty name", "", std::nullopt},
        {"absolute name stands as it is", second / "both.wav", second / "both.wav"},
        {"absolute name of no file is not searched for", first / "second.wav", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::sound::findSound(c.sound, {first, second}), c.found) << c.name;
}

TEST(NoAudioDevice, EveryCallReturnsAtOnceWithZero)
{
    if (!driverIs(kNoSuchDriver))
        GTEST_SKIP() << "needs SDL_AUDIODRIVER=" << kNoSuchDriver;
    const ScratchFolder scratch("no-device");
    // Longer than the wait below: a call that played it could not end in time.
    const fs::path file = writeDeviceWav(scratch.path / "long.wav", pattern(60 * kRate, +1));

    // The calls run on a thread of their own, so that one that played the
    // sound fails the wait rather than holding the test; the thread is left
    // to the process's end then.
    struct Results {
        std::atomic<bool> done{false};
        int sync = -1, async = -1, unknown = -1;
    };
    const auto results = std::make_shared<Results>();
    std::thread([results, file] {
        results->sync = sndPlaySoundA(file.c_str(), SND_SYNC);
        results->async = sndPlaySoundA(file.c_str(), SND_ASYNC);
        results->unknown = sndPlaySoundA("quenby-no-such-sound.wav", SND_SYNC);
        results->done = true;
    }).detach();
    ASSERT_TRUE(eventually([&] { return results->done.load(); })) << "a call waited for a sound";
    EXPECT_EQ(results->sync, 0);
    EXPECT_EQ(results->async, 0);
    EXPECT_EQ(results->unknown, 0);
}

} // namespace
