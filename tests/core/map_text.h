// Runs the read step on map-file text held in memory, as the program does on a file.
#pragma once

#include "convert/map_reader.h"

#include <cstdio>
#include <string>

inline void readMapText(const std::string &text, quenby::WorkingState &state,
                        const std::string &path = "t.map")
{
    // fmemopen refuses a zero-length buffer; an empty file is an empty stream all the same.
    std::string buffer = text.empty() ? std::string(1, '\0') : text;
    std::FILE *stream = ::fmemopen(buffer.data(), text.empty() ? 1 : text.size(), "rb");
    if (text.empty())
        std::fgetc(stream);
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
