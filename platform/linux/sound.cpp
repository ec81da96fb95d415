// Sounds on SDL's audio queue. One output device is opened on first use and
// kept for the life of the process; every sound is converted to the device's
// format before it is queued, so SDL's audio thread only copies samples out.
// Without a device the calls do nothing, and the program goes on silently.
//
// The device is opened on a thread of its own: loading SDL, its drivers and
// the device takes a while, and a conversion that starts its sound must not
// wait for it before it writes its page. A sound asked for while the device is
// opening plays as soon as it is open; a later one takes its place, as it
// would cut it on an open device. Only a call that waits for its sound to end
// waits for the device too.
#include "platform/linux/desktop_services.h"
#include "platform/linux/sdl_audio.h"
#include "platform/linux/sound_lookup.h"
#include "platform/platform.h"

#include <QApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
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
// How long a sound the caller waits for waits for the device to open: far
// longer than loading SDL and opening a device take on a slow machine.
constexpr std::chrono::seconds kLongestOpen{3};
// SDL's name for the stream's role, which SDL headers before 2.0.22 do not define.
constexpr const char *kStreamRoleHint = "SDL_AUDIO_DEVICE_STREAM_ROLE";

struct Output {
    const sdl::Audio *sdl = nullptr;
    SDL_AudioDeviceID device = 0;
    Uint32 bufferMs = 0;
};

void ignoreAlsaReport(const char *, int, const char *, int, const char *, ...) {}

// ALSA, which SDL probes, reports every missing card on standard error, and on
// a machine without sound that would bury the program's own messages. Its
// reports are turned off at their source: standard error itself stays as it
// is, since the window may be writing a message there at this very moment.
void silenceAlsa()
{
    void *alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr)
        return;
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr)
        setHandler(ignoreAlsaReport);
}

Output openOutput()
{
    const sdl::Audio *sdl = sdl::audio();
    if (sdl == nullptr)
        return {};
    silenceAlsa();
    // Left to itself SDL turns SIGINT and SIGTERM into quit events that nobody
    // here reads, and the program could no longer be stopped from outside.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The sound server then treats the sounds as the desktop's event sounds:
    // their volume and their switch govern them.
    sdl->SetHint(kStreamRoleHint, kSoundRole);
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {};
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = kBufferSamples;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    const Uint32 bufferMs = (obtained.samples * 1000u + obtained.freq - 1) / obtained.freq;
    return {sdl, device, bufferMs};
}

// Queues the sound in `file` in place of whatever is still queued; false when
// SDL cannot read or convert it.
bool queueSound(const Output &out, const fs::path &file)
{
    const sdl::Audio &sdl = *out.sdl;
    SDL_AudioSpec wavFormat{};
    Uint8 *raw = nullptr;
    Uint32 length = 0;
    if (sdl.LoadWAV_RW(sdl.RWFromFile(file.c_str(), "rb"), 1, &wavFormat, &raw, &length) == nullptr)
        return false;
    const auto freeWav = [&sdl](Uint8 *buffer) { sdl.FreeWAV(buffer); };
    const std::unique_ptr<Uint8, decltype(freeWav)> wav(raw, freeWav);

    SDL_AudioCVT cvt{};
    const int needed = sdl.BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, kFormat,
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
        if (sdl.ConvertAudio(&cvt) != 0)
            return false;
        samples = converted.data();
        size = static_cast<Uint32>(cvt.len_cvt);
    }

    // Under the device's lock the audio thread cannot take a buffer between
    // the cut and the new sound, so the new one follows with no silence.
    sdl.LockAudioDevice(out.device);
    sdl.ClearQueuedAudio(out.device);
    const bool queued = sdl.QueueAudio(out.device, samples, size) == 0;
    sdl.UnlockAudioDevice(out.device);
    sdl.PauseAudioDevice(out.device, 0);
    return queued;
}

void waitUntilPlayed(const Output &out)
{
    const sdl::Audio &sdl = *out.sdl;
    // A device that stops taking samples must not hold the window for ever:
    // give up a while after the sound should have ended.
    const Uint64 queuedMs = sdl.GetQueuedAudioSize(out.device) * 1000ull / kBytesPerSecond;
    const Uint64 deadline = sdl.GetTicks64() + queuedMs + 2000;
    while (const Uint32 left = sdl.GetQueuedAudioSize(out.device)) {
        if (sdl.GetTicks64() >= deadline)
            return;
        const Uint64 leftMs = left * 1000ull / kBytesPerSecond;
        sdl.Delay(static_cast<Uint32>(std::clamp<Uint64>(leftMs, 1, 50)));
    }
    // An empty queue means the device has taken the last samples, not played
    // them: its buffer is still sounding, and the backend may hold one more.
    sdl.Delay(2 * out.bufferMs + 20);
}

// The user still hears that something happened: the desktop's alert sound
// stands in for one that cannot be played. Asked for from any thread, it rings
// on the window's.
void ringAlert()
{
    QCoreApplication *app = QCoreApplication::instance();
    // beep() needs a GUI application; without one there is no desktop to ask.
    if (qobject_cast<QApplication *>(app) == nullptr)
        return;
    if (QThread::currentThread() == app->thread())
        QApplication::beep();
    else
        QMetaObject::invokeMethod(
            app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

// The device and the sound asked for while it was opening. Never destroyed:
// the opening thread may outlive everything else.
struct Device {
    std::mutex lock;
    std::condition_variable opened;
    bool open = false; // the attempt is over, whether or not a device opened
    Output out;
    std::optional<fs::path> waiting;
};

void openDevice(Device &device)
{
    const Output out = openOutput();
    const std::lock_guard hold(device.lock);
    // Queued under the lock, so that no sound asked for after it can go first.
    if (device.waiting && out.device != 0 && !queueSound(out, *device.waiting))
        ringAlert();
    device.waiting.reset();
    device.out = out;
    device.open = true;
    device.opened.notify_all();
}

// SDL keeps state for each thread that calls it and frees none of it when a
// thread it did not start ends; so the thread that opened the device does not
// end: it sleeps for the rest of the process.
void openDeviceAndStay(Device &device)
{
    openDevice(device);
    std::mutex never;
    std::condition_variable unsignalled;
    std::unique_lock asleep(never);
    unsignalled.wait(asleep, [] { return false; });
}

// One attempt per process: a machine without sound does not pay for a failed
// open on every call.
Device &device()
{
    static Device *const started = [] {
        auto *device = new Device;
        std::thread(openDeviceAndStay, std::ref(*device)).detach();
        return device;
    }();
    return *started;
}

BOOL play(const Output &out, const char *name, UINT flags)
{
    if (out.device == 0)
        return 0;
    if (name == nullptr) {
        // No name stops the sound that is playing.
        out.sdl->ClearQueuedAudio(out.device);
        return 0;
    }
    const std::optional<fs::path> file = sound::findSound(name, sound::soundFolders());
    if (!file || !queueSound(out, *file)) {
        ringAlert();
        return 0;
    }
    if ((flags & SND_ASYNC) == 0)
        waitUntilPlayed(out);
    return 1;
}

} // namespace

BOOL sndPlaySoundA(const char *name, UINT flags)
{
    Device &dev = device();
    std::unique_lock hold(dev.lock);
    if ((flags & SND_ASYNC) == 0 && !dev.opened.wait_for(hold, kLongestOpen, [&dev] { return dev.open; })) {
        // A sound server that took the connection and never answers keeps
        // the device opening for ever: the program goes on without it.
        dev.waiting.reset();
        hold.unlock();
        ringAlert();
        return 0;
    }
    if (dev.open) {
        const Output out = dev.out;
        hold.unlock();
        return play(out, name, flags);
    }
    // Still opening: the sound waits for the device in place of any other.
    if (name == nullptr) {
        dev.waiting.reset();
        return 0;
    }
    std::optional<fs::path> file = sound::findSound(name, sound::soundFolders());
    if (!file) {
        hold.unlock();
        ringAlert();
        return 0;
    }
    dev.waiting = std::move(file);
    return 1;
}

} // namespace platform
