/*
 * Pins how splitAreas cuts a staged line at its first three spaces into link, first corner and the
 * rest. Each test fills stagingSlots of a fresh WorkingState by hand instead of reading a map,
 * then looks under the slot's index in areaHref, areaFrom and areaTo. The map name passed along is
 * checked only as the path of a failure.
 */
#include "convert/area_splitter.h"
#include "support/expect_failure.h"

#include <gtest/gtest.h>

using quenby::WorkingState;

TEST(AreaSplitter, FieldsByTheSpacesInTheLine)
{
    struct Case {
        const char *line;
        const char *href, *from, *to;
    };
    // Nothing is cut after the third space. In the row with two spaces, the first ends "rect", the
    // second ends an empty link and the third ends "a.html", so both corners land in the last
    // field.
    const Case cases[] = {
        {"rect a.html 0,0 80,40", "a.html", "0,0", "80,40"},
        {"rect b.html 81,0 161,40 extra", "b.html", "81,0", "161,40 extra"},
        {"r x.html 1,2 3,4", "x.html", "1,2", "3,4"},
        {"rect  a.html 0,0 80,40", "", "a.html", "0,0 80,40"},       // two spaces make an empty link
        {"rect a.html 0,0 ", "a.html", "0,0", ""},                   // a last space leaves the corner empty
        {"rect a.html 0,0 80,40  ", "a.html", "0,0", "80,40  "},     // later spaces stay in the corner
        {"rect\ta.html 0,0 80,40 x", "0,0", "80,40", "x"},           // a tab is no separator
        {"rect \xe3\x80\x80 1,2 3,4", "\xe3\x80\x80", "1,2", "3,4"}, // nor is a full-width space
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        WorkingState state;
        state.stagingSlots[0] = c.line;
        quenby::splitAreas(state, "t.map");
        EXPECT_EQ(state.areaHref[0], c.href);
        EXPECT_EQ(state.areaFrom[0], c.from);
        EXPECT_EQ(state.areaTo[0], c.to);
    }
}

TEST(AreaSplitter, FewerThanThreeSpacesFail)
{
    for (const char *line : {"rect", "rect a.html", "rect a.html 0,0", "r\ta.html\t0,0\t80,40"}) {
        SCOPED_TRACE(line);
        WorkingState state;
        state.stagingSlots[0] = line;
        state.slotLineNumbers[0] = 4;
        EXPECT_TRUE(failsAs([&] { quenby::splitAreas(state, "short.map"); },
                            quenby::FailureKind::tooFewSpaces,
                            {.path = "short.map", .text = line, .line = 5}));
    }
}

TEST(AreaSplitter, VisitsSlotsUpToAllAndSkipsOthers)
{
    WorkingState state;
    // ALL is the index of the last slot, not a count, so slot 2 is still split. Slot 3 holds a
    // well-formed line, so only this limit leaves its entries empty.
    state.ALL = 2;
    state.stagingSlots[0] = "r a 1,1 2,2";
    state.stagingSlots[1] = "Text2"; // not a rectangle line: skipped, its entries stay
    state.stagingSlots[2] = "r c 5,5 6,6";
    state.stagingSlots[3] = "r d 7,7 8,8"; // above ALL: not split
    state.areaHref[1] = "kept";
    quenby::splitAreas(state, "t.map");
    EXPECT_EQ(state.areaHref[0], "a");
    EXPECT_EQ(state.areaHref[1], "kept");
    EXPECT_EQ(state.areaHref[2], "c");
    EXPECT_EQ(state.areaHref[3], "");
}

TEST(AreaSplitter, TheFieldsKeepTheLineTheyWereCutFromWhenTheSlotIsRetyped)
{
    WorkingState state;
    state.stagingSlots[0] = "r a.html 1,1 2,2";
    quenby::splitAreas(state, "t.map");
    // As long as the first line, so fields that merely pointed into the slot's text could now show
    // the new bytes.
    state.stagingSlots[0] = "r z.html 9,9 8,8";
    EXPECT_EQ(state.areaHref[0], "a.html");
    EXPECT_EQ(state.areaFrom[0], "1,1");
    EXPECT_EQ(state.areaTo[0], "2,2");
}
