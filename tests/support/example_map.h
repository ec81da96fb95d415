// The map file with two areas that the tests convert on either system, the
// page it gives, byte for byte, and map text of many like lines.
#pragma once

#include <string>

inline constexpr const char *goodMap = "#\n#$ 'photo.gif'\nrect a.html 0,0 80,40\nrect b.html 81,0 161,40\n";
inline constexpr const char *goodPage =
    "<html>\r\n<img src=photo.gif usemap=#photo border=0 alt=photo>\r\n\r\n"
    "<MAP NAME=photo>\r\n<AREA SHAPE=rect COORDS=0,0,80,40 href=a.html>\r\n"
    "<AREA SHAPE=rect COORDS=81,0,161,40 href=b.html>\r\n</map>\r\n";

// `count` copies of `line`, each ended by LF.
inline std::string lines(int count, const std::string &line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}
