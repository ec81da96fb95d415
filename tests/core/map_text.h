// Runs the read step on map-file text held in memory, as the program does on a file.
#pragma once

#include "convert/map_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>

// Gives the text in blocks as small as `block`, so that lines cross their borders.
class TextSource : public quenby::MapSource {
  public:
    explicit TextSource(const std::string &text, std::size_t block = 7, std::uint64_t hint = 0)
        : text(text), block(block), hint(hint)
    {}
    // What the source says of its size, as a file says it when it is opened.
    std::uint64_t sizeHint() const override { return hint; }
    std::size_t read(char *into, std::size_t size, int &) override
    {
        const std::size_t n = std::min({size, block, text.size() - at});
        text.copy(into, n, at);
        at += n;
        return n;
    }

  private:
    std::string text;
    std::size_t block;
    std::uint64_t hint;
    std::size_t at = 0;
};

inline void readMapText(const std::string &text, quenby::WorkingState &state,
                        const std::string &path = "t.map")
{
    TextSource source(text);
    quenby::readMapFrom(source, path, state);
}

// A map file of `lines`, each ended by LF.
inline std::string mapOf(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const auto &line : lines)
        text += line + "\n";
    return text;
}
