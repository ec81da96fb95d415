// SDL's audio calls, found in the SDL library when the sound device is first
// opened instead of linked at the program's start: the library and the thirty
// or so libraries it loads in turn then cost the start nothing.
#pragma once

#include <SDL.h>

namespace platform::sdl {

struct Audio {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_GetTicks64) GetTicks64;
    decltype(&SDL_Delay) Delay;
};

// Loads the library once, from whichever thread asks first; null when the
// library or any of the calls is missing (an SDL older than 2.0.18 lacks
// SDL_GetTicks64), and the program then plays no sound.
const Audio *audio();

} // namespace platform::sdl
