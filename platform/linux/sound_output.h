// The sound device on SDL's calls: SDL and its drivers started, the device
// opened in a wave's own format, a wave queued on it in place of what was
// queued, and the wait for it to be played. Which thread calls them, and
// when, is for sndPlaySoundA to say.
#pragma once

#include "platform/linux/sdl_audio.h"

#include <filesystem>

namespace platform::sound {

struct Output {
    const sdl::Audio *sdl = nullptr;
    SDL_AudioDeviceID device = 0; // 0 where none could be opened
    SDL_AudioSpec format{};       // what the device was opened with and takes
    Uint32 bufferMs = 0;
};

// The samples of a wave file in the file's own format, as SDL loads them.
class Wave {
  public:
    Wave(const sdl::Audio &sdl, const std::filesystem::path &file);
    ~Wave();
    Wave(const Wave &) = delete;
    Wave &operator=(const Wave &) = delete;

    bool loaded() const { return samples != nullptr; }

    SDL_AudioSpec format{};
    Uint8 *samples = nullptr;
    Uint32 length = 0;

  private:
    const sdl::Audio &sdl;
};

// SDL with its audio drivers, or null where it cannot play at all.
const sdl::Audio *startAudio();

// The device, opened in the format of `wave` with no change allowed.
Output openOutput(const sdl::Audio &sdl, const Wave &wave);

// Queues the sound in place of whatever is still queued; false when SDL
// cannot read or convert it.
bool queueSound(const Output &out, const Wave &wave);

// Returns once the queued sound has been played, or a while after it should have.
void waitUntilPlayed(const Output &out);

} // namespace platform::sound
