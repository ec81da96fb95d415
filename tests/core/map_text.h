// Runs the read step on map-file text held in memory, as the program does on a file.
#pragma once

#include "convert/map_reader.h"

#include <cstdio>
#include <stdexcept>
#include <string>

inline void readMapText(const std::string &text, quenby::WorkingState &state,
                        const std::string &path = "t.map")
{
    // A file without a name, which the system removes when it is closed.
    std::FILE *stream = std::tmpfile();
    if (!stream || std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        throw std::runtime_error("no temporary file for the map text");
    std::rewind(stream);
    struct Closer {
        std::FILE *f;
        ~Closer() { std::fclose(f); }
    } closer{stream};
    quenby::readMapStream(stream, path, state);
}

// A map file of `lines`, each ended by LF.
inline std::string mapOf(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const auto &line : lines)
        text += line + "\n";
    return text;
}
