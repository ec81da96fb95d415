// The conversion's working state: the map file's lines, the staged rectangle
// lines and the three area tables, all as the file's own bytes. The file is
// held once: its lines, the slots that stage them and the fields cut from
// them are views into it.
#pragma once

#include "convert/shared_bytes.h"

#include <array>
#include <cstdint>

namespace quenby {

inline constexpr int MAP_LINE_COUNT = 101;
inline constexpr int STAGING_SLOT_COUNT = 13;
inline constexpr int AREA_ENTRY_COUNT = 41;
inline constexpr const char *STAGING_SLOT_INITIAL = "Text2";

struct WorkingState {
    // Index of the last staging slot filled by the most recent read that found a rectangle line.
    std::int16_t ALL = 0;
    std::array<SharedBytes, MAP_LINE_COUNT> mapLines;
    // A slot names its file line until a text typed into it takes its place.
    std::array<SharedBytes, STAGING_SLOT_COUNT> stagingSlots;
    // The file line (from 0) each slot was staged from, or -1 when it holds no line of the file.
    std::array<std::int16_t, STAGING_SLOT_COUNT> slotLineNumbers;
    std::array<SharedBytes, AREA_ENTRY_COUNT> areaHref;
    std::array<SharedBytes, AREA_ENTRY_COUNT> areaFrom;
    std::array<SharedBytes, AREA_ENTRY_COUNT> areaTo;

    WorkingState() { reset(); }

    // Back to what a fresh start of the program holds, so that a page never
    // carries lines or areas of an earlier map file.
    void reset()
    {
        ALL = 0;
        mapLines.fill({});
        stagingSlots.fill(STAGING_SLOT_INITIAL);
        slotLineNumbers.fill(-1);
        areaHref.fill({});
        areaFrom.fill({});
        areaTo.fill({});
    }
};

} // namespace quenby
