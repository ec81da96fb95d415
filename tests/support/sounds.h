// The program's sounds as the tests see them: the samples of a wave file, and
// what the audio device played while the program converted a map.
#pragma once

#include "support/processes.h"

#include <filesystem>
#include <string>

// The bytes of a PCM wave file's "data" chunk; empty when it has none.
std::string samplesOf(const std::filesystem::path &wav);

struct PlayedRun {
    ProgramRun run;
    std::string device; // what the audio device played, from its start to the program's end
};

// Runs `program` with its window, on a private X server, on the map file `map`
// in `folder`, where SDL's disk driver writes what the device plays, in real
// time: a timeline of silence and sounds. A run that could not start says so
// by a status of -1.
PlayedRun convertPlayingToFile(const std::filesystem::path &program, const std::filesystem::path &folder,
                               const std::string &map);
