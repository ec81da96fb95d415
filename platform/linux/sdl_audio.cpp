#include "platform/linux/sdl_audio.h"

#include <dlfcn.h>

namespace platform::sdl {
namespace {

// The library's run-time name, the one its development files link against.
constexpr const char *kLibrary = "libSDL2-2.0.so.0";

template <typename Call> bool find(void *library, const char *name, Call &call)
{
    call = reinterpret_cast<Call>(::dlsym(library, name));
    return call != nullptr;
}

const Audio *load()
{
    void *library = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static Audio calls;
    const bool all =
        find(library, "SDL_SetHint", calls.SetHint) &&
        find(library, "SDL_InitSubSystem", calls.InitSubSystem) &&
        find(library, "SDL_QuitSubSystem", calls.QuitSubSystem) &&
        find(library, "SDL_OpenAudioDevice", calls.OpenAudioDevice) &&
        find(library, "SDL_RWFromFile", calls.RWFromFile) &&
        find(library, "SDL_LoadWAV_RW", calls.LoadWAV_RW) && find(library, "SDL_FreeWAV", calls.FreeWAV) &&
        find(library, "SDL_BuildAudioCVT", calls.BuildAudioCVT) &&
        find(library, "SDL_ConvertAudio", calls.ConvertAudio) &&
        find(library, "SDL_LockAudioDevice", calls.LockAudioDevice) &&
        find(library, "SDL_UnlockAudioDevice", calls.UnlockAudioDevice) &&
        find(library, "SDL_ClearQueuedAudio", calls.ClearQueuedAudio) &&
        find(library, "SDL_QueueAudio", calls.QueueAudio) &&
        find(library, "SDL_PauseAudioDevice", calls.PauseAudioDevice) &&
        find(library, "SDL_GetQueuedAudioSize", calls.GetQueuedAudioSize) &&
        find(library, "SDL_GetTicks64", calls.GetTicks64) && find(library, "SDL_Delay", calls.Delay);
    // The library stays loaded for the life of the process either way: SDL's
    // audio thread may still be running in it when the program ends.
    return all ? &calls : nullptr;
}

} // namespace

const Audio *audio()
{
    static const Audio *const loaded = load();
    return loaded;
}

} // namespace platform::sdl
