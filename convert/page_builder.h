// The write step's texts: the area lines, the header test and the whole page.
#pragma once

#include "convert/working_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace quenby {

inline constexpr const char *CRLF = "\r\n";

// "<AREA SHAPE=rect COORDS=x1,y1,x2,y2 href=link>" for area k, without a line end.
std::string areaLine(const WorkingState &state, int k);

// A map file's first line begins with "#".
bool hasMapHeader(const WorkingState &state);

// The page is written beside the map file, under the name the system opened
// it by (convert/opened_name.h) plus ".html".
std::string pagePathFor(const std::string &mapPath);

// The page as the pieces it is written in, in order, never joined: views into
// the working state and the page's fixed texts, good while the state stands.
struct Page {
    std::vector<std::string_view> pieces;
    // The pieces as one text, ending with CR LF.
    std::string text() const;
};

// The whole page. Throws Failure when line 1 of the map file holds no name
// between two apostrophes, when that name holds no ".", and when the memory
// does not hold the page's pieces.
Page buildPage(const WorkingState &state, const std::string &mapPath);

} // namespace quenby
