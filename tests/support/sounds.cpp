#include "support/sounds.h"

#include "support/x_server.h"

#include <cstdint>
#include <cstring>

std::string samplesOf(const std::filesystem::path &wav)
{
    const std::string bytes = readBytes(wav);
    // Chunks follow the 12-byte RIFF header, each an id, a size and the bytes padded to even.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0)
            return bytes.substr(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return {};
}

PlayedRun convertPlayingToFile(const std::filesystem::path &program, const std::filesystem::path &folder,
                               const std::string &map)
{
    const std::filesystem::path played = folder / "device.raw";
    // Only a run with a window plays its sounds: nobody hears a run without a person.
    const XServer x;
    if (!x.started())
        return {};
    ProgramOptions options;
    options.program = program;
    options.args = {map};
    options.workingDirectory = folder;
    options.extraEnv = x.environment();
    options.extraEnv["SDL_AUDIODRIVER"] = "disk";
    options.extraEnv["SDL_DISKAUDIOFILE"] = played.string();
    PlayedRun result{runProgram(options), {}};
    result.device = readBytes(played);
    return result;
}
