// Sounds on SDL's audio queue. One output device is opened on first use and
// kept for the life of the process; every sound is converted to the device's
// format before it is queued, so SDL's audio thread only copies samples out.
// Without a device the calls do nothing, and the program goes on silently.
#include "platform/linux/sound_lookup.h"
#include "platform/platform.h"

#include <QApplication>
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace sound {

std::vector<fs::path> soundFolders()
{
    std::vector<fs::path> folders;
    std::error_code error;
    fs::path current = fs::current_path(error);
    if (!error)
        folders.push_back(std::move(current));
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(program.parent_path());
    // An installed tree may have been moved as a whole (or installed under
    // another prefix than the one built for): its data folder then still lies
    // where it lies from the program.
    if (!error)
        folders.push_back((program.parent_path() / QUENBY_DATA_DIR_FROM_PROGRAM).lexically_normal());
    folders.emplace_back(QUENBY_DATA_DIR);
    return folders;
}

std::optional<fs::path> findSound(const fs::path &name, const std::vector<fs::path> &folders)
{
    if (name.empty())
        return std::nullopt;
    std::error_code error;
    if (name.is_absolute())
        return fs::is_regular_file(name, error) ? std::optional(name) : std::nullopt;
    for (const fs::path &folder : folders) {
        fs::path candidate = folder / name;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

} // namespace sound

namespace {

// The one format every sound is queued in. The device is opened with no
// changes allowed, so any difference from the hardware is SDL's to convert.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16LSB;
constexpr Uint8 kChannels = 1;
constexpr Uint32 kBytesPerSecond = kRate * kChannels * 2;
// About 46 ms: short enough for a new sound to cut in at once, long enough
// for the audio thread to wake seldom.
constexpr Uint16 kBufferSamples = 2048;

struct Output {
    SDL_AudioDeviceID device = 0;
    Uint32 bufferMs = 0;
};

// The sound libraries SDL probes report every missing card on standard error,
// which on a machine without sound would bury the program's own messages.
class QuietStandardError {
  public:
    QuietStandardError() : saved(::dup(STDERR_FILENO))
    {
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && devNull >= 0)
            ::dup2(devNull, STDERR_FILENO);
        if (devNull >= 0)
            ::close(devNull);
    }
    ~QuietStandardError()
    {
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

  private:
    int saved;
};

Output openOutput()
{
    const QuietStandardError quiet;
    // Left to itself SDL turns SIGINT and SIGTERM into quit events that nobody
    // here reads, and the program could no longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {};
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = kBufferSamples;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    const Uint32 bufferMs = (obtained.samples * 1000u + obtained.freq - 1) / obtained.freq;
    return {device, bufferMs};
}

// One attempt per process: a machine without sound does not pay for a failed
// open on every call.
const Output &output()
{
    static const Output opened = openOutput();
    return opened;
}

struct WavDeleter {
    void operator()(Uint8 *buffer) const { SDL_FreeWAV(buffer); }
};

// Queues the sound in `file` in place of whatever is still queued; false when
// SDL cannot read or convert it.
bool queueSound(SDL_AudioDeviceID device, const fs::path &file)
{
    SDL_AudioSpec wavFormat{};
    Uint8 *raw = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &wavFormat, &raw, &length) == nullptr)
        return false;
    const std::unique_ptr<Uint8, WavDeleter> wav(raw);

    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, kFormat,
                                         kChannels, kRate);
    if (needed < 0)
        return false;
    const Uint8 *samples = raw;
    Uint32 size = length;
    std::vector<Uint8> converted;
    if (needed > 0) {
        // SDL converts in place, in a buffer len_mult times the input's size.
        if (length > static_cast<Uint32>(INT_MAX / cvt.len_mult))
            return false;
        converted.resize(static_cast<std::size_t>(length) * cvt.len_mult);
        std::memcpy(converted.data(), raw, length);
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0)
            return false;
        samples = converted.data();
        size = static_cast<Uint32>(cvt.len_cvt);
    }

    // Under the device's lock the audio thread cannot take a buffer between
    // the cut and the new sound, so the new one follows with no silence.
    SDL_LockAudioDevice(device);
    SDL_ClearQueuedAudio(device);
    const bool queued = SDL_QueueAudio(device, samples, size) == 0;
    SDL_UnlockAudioDevice(device);
    SDL_PauseAudioDevice(device, 0);
    return queued;
}

void waitUntilPlayed(const Output &out)
{
    // A device that stops taking samples must not hold the window for ever:
    // give up a while after the sound should have ended.
    const Uint64 queuedMs = SDL_GetQueuedAudioSize(out.device) * 1000ull / kBytesPerSecond;
    const Uint64 deadline = SDL_GetTicks64() + queuedMs + 2000;
    while (const Uint32 left = SDL_GetQueuedAudioSize(out.device)) {
        if (SDL_GetTicks64() >= deadline)
            return;
        const Uint64 leftMs = left * 1000ull / kBytesPerSecond;
        SDL_Delay(static_cast<Uint32>(std::clamp<Uint64>(leftMs, 1, 50)));
    }
    // An empty queue means the device has taken the last samples, not played
    // them: its buffer is still sounding, and the backend may hold one more.
    SDL_Delay(2 * out.bufferMs + 20);
}

void ringAlert()
{
    // beep() needs a GUI application; without one there is no desktop to ask.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
        QApplication::beep();
}

} // namespace

BOOL sndPlaySoundA(const char *name, UINT flags)
{
    const Output &out = output();
    if (out.device == 0)
        return 0;
    if (name == nullptr) {
        // No name stops the sound that is playing.
        SDL_ClearQueuedAudio(out.device);
        return 0;
    }
    const std::optional<fs::path> file = sound::findSound(name, sound::soundFolders());
    if (!file || !queueSound(out.device, *file)) {
        // The user still hears that something happened: the desktop's alert
        // sound stands in for one that cannot be played.
        ringAlert();
        return 0;
    }
    if ((flags & SND_ASYNC) == 0)
        waitUntilPlayed(out);
    return 1;
}

} // namespace platform
