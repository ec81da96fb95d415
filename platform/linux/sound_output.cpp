#include "platform/linux/sound_output.h"

#include "platform/linux/desktop_services.h"

#include <algorithm>
#include <climits>
#include <dlfcn.h>
#include <vector>

namespace platform::sound {
namespace {

// About 46 ms at the sounds' rate: short enough for a new sound to cut in at
// once, long enough for the audio thread to wake seldom.
constexpr Uint16 kBufferSamples = 2048;
// SDL's name for the stream's role, which SDL headers before 2.0.22 do not define.
constexpr const char *kStreamRoleHint = "SDL_AUDIO_DEVICE_STREAM_ROLE";

bool sameFormat(const SDL_AudioSpec &a, const SDL_AudioSpec &b)
{
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

Uint32 bytesPerSecond(const SDL_AudioSpec &format)
{
    return static_cast<Uint32>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
}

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

// A sound in another format than the device's, which none of the program's
// own is, in the device's format through SDL's one-pass converter (its audio
// stream, in SDL 2.26, keeps back the last 1,024 frames of a resampled sound
// even when flushed); empty where it cannot be converted.
std::vector<Uint8> inFormat(const sdl::Audio &sdl, const Wave &wave, const SDL_AudioSpec &format)
{
    SDL_AudioCVT cvt{};
    if (sdl.BuildAudioCVT(&cvt, wave.format.format, wave.format.channels, wave.format.freq, format.format,
                          format.channels, format.freq) < 0 ||
        wave.length > static_cast<Uint32>(INT_MAX / cvt.len_mult))
        return {};
    // SDL converts in place, in a buffer len_mult times the input's size.
    std::vector<Uint8> converted(static_cast<std::size_t>(wave.length) * cvt.len_mult);
    std::copy(wave.samples, wave.samples + wave.length, converted.begin());
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(wave.length);
    if (sdl.ConvertAudio(&cvt) != 0)
        return {};
    converted.resize(static_cast<std::size_t>(cvt.len_cvt));
    return converted;
}

} // namespace

Wave::Wave(const sdl::Audio &sdl, const std::filesystem::path &file) : sdl(sdl)
{
    if (sdl.LoadWAV_RW(sdl.RWFromFile(file.c_str(), "rb"), 1, &format, &samples, &length) == nullptr)
        samples = nullptr;
}

Wave::~Wave()
{
    if (samples != nullptr)
        sdl.FreeWAV(samples);
}

// SDL with its audio drivers, or null where it cannot play at all.
const sdl::Audio *startAudio()
{
    const sdl::Audio *sdl = sdl::audio();
    if (sdl == nullptr)
        return nullptr;
    silenceAlsa();
    // Left to itself SDL turns SIGINT and SIGTERM into quit events that nobody
    // here reads, and the program could no longer be stopped from outside.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The sound server then treats the sounds as the desktop's event sounds:
    // their volume and their switch govern them.
    sdl->SetHint(kStreamRoleHint, kSoundRole);
    return sdl->InitSubSystem(SDL_INIT_AUDIO) == 0 ? sdl : nullptr;
}

// The device, opened in the format of `wave` with no change allowed: the
// program's sounds share one format, so they are queued as they are loaded,
// and whatever the hardware differs in is SDL's to convert.
Output openOutput(const sdl::Audio &sdl, const Wave &wave)
{
    SDL_AudioSpec wanted = wave.format;
    wanted.samples = kBufferSamples;
    wanted.callback = nullptr;
    wanted.userdata = nullptr;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = sdl.OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    const Uint32 bufferMs = (obtained.samples * 1000u + obtained.freq - 1) / obtained.freq;
    return {&sdl, device, obtained, bufferMs};
}

// Queues the sound in place of whatever is still queued; false when SDL
// cannot read or convert it.
bool queueSound(const Output &out, const Wave &wave)
{
    const sdl::Audio &sdl = *out.sdl;
    if (!wave.loaded() || wave.length > static_cast<Uint32>(INT_MAX))
        return false;
    std::vector<Uint8> converted;
    const Uint8 *samples = wave.samples;
    Uint32 size = wave.length;
    if (!sameFormat(wave.format, out.format)) {
        converted = inFormat(sdl, wave, out.format);
        if (converted.empty())
            return false;
        samples = converted.data();
        size = static_cast<Uint32>(converted.size());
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
    const Uint64 rate = bytesPerSecond(out.format);
    // A device that stops taking samples must not hold the window for ever:
    // give up a while after the sound should have ended.
    const Uint64 queuedMs = sdl.GetQueuedAudioSize(out.device) * 1000ull / rate;
    const Uint64 deadline = sdl.GetTicks64() + queuedMs + 2000;
    while (const Uint32 left = sdl.GetQueuedAudioSize(out.device)) {
        if (sdl.GetTicks64() >= deadline)
            return;
        const Uint64 leftMs = left * 1000ull / rate;
        sdl.Delay(static_cast<Uint32>(std::clamp<Uint64>(leftMs, 1, 50)));
    }
    // An empty queue means the device has taken the last samples, not played
    // them: its buffer is still sounding, and the backend may hold one more.
    sdl.Delay(2 * out.bufferMs + 20);
}

} // namespace platform::sound
