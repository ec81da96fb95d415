/*
 * Checks the page made from a map, from the map's text to the finished HTML. Most tests run the
 * same chain as a conversion: the read step fills the lines and slots of a WorkingState,
 * splitAreas turns the staged rectangles into area fields, and buildPage writes the page from that
 * state. The order matters, because each step works on what the one before it left. The picture
 * name and the header test need the read lines alone, so their tests leave the split out.
 */
#include "convert/area_splitter.h"
#include "convert/page_builder.h"
#include "map_text.h"
#include "support/example_map.h"
#include "support/expect_failure.h"

#include <gtest/gtest.h>

using quenby::WorkingState;

namespace {

// Read, split and build, as one conversion does.
std::string pageFor(const std::string &mapText, WorkingState &state)
{
    // The caller keeps the state, and the read clears what an earlier conversion left in it.
    readMapText(mapText, state);
    quenby::splitAreas(state, "t.map");
    return quenby::buildPage(state, "t.map").text();
}

std::string pageFor(const std::string &mapText)
{
    WorkingState state;
    return pageFor(mapText, state);
}

} // namespace

TEST(PageBuilder, TheTwoAreaExampleByteForByte)
{
    const std::string page = pageFor(mapOf(
        {"#$ made by hand", "#$ picture 'photo.gif'", "rect a.html 0,0 80,40", "rect b.html 81,0 161,40"}));
    EXPECT_EQ(page, goodPage);
}

// Every page line ends in CR LF although these maps end theirs in LF. Links and names go in
// without escaping or re-encoding, so the expected bytes are those of the map.
TEST(PageBuilder, PageShapes)
{
    struct Case {
        const char *name;
        std::string map;
        std::string expected;
    };
    const std::string head = "<html>\r\n<img src=p.gif usemap=#p border=0 alt=p>\r\n\r\n<MAP NAME=p>\r\n";
    // ALL is 0 both for no rectangle and for one, and the page gets one area either way. Without a
    // rectangle the corners and the link are empty, which leaves the comma between the corners.
    const Case cases[] = {
        {"no rectangle line: one area of the fixed pieces alone", mapOf({"#", "'p.gif'"}),
         head + "<AREA SHAPE=rect COORDS=, href=>\r\n</map>\r\n"},
        {"three areas in file order", mapOf({"#", "'p.gif'", "r a 1,1 2,2", "r b 3,3 4,4", "r c 5,5 6,6"}),
         head + "<AREA SHAPE=rect COORDS=1,1,2,2 href=a>\r\n<AREA SHAPE=rect COORDS=3,3,4,4 href=b>\r\n"
                "<AREA SHAPE=rect COORDS=5,5,6,6 href=c>\r\n</map>\r\n"},
        {"text after the corner goes into COORDS", mapOf({"#", "'p.gif'", "r a 1,1 2,2 title=x"}),
         head + "<AREA SHAPE=rect COORDS=1,1,2,2 title=x href=a>\r\n</map>\r\n"},
        {"quotes and markup are written as they stand", mapOf({"#", "'p.gif'", "r \"a&b<>.html\" 1,1 2,2"}),
         head + "<AREA SHAPE=rect COORDS=1,1,2,2 href=\"a&b<>.html\">\r\n</map>\r\n"},
        {"8-bit bytes come out unchanged", mapOf({"#", "'\x83\x7c.gif'", "r \x82\xa0\xff.html 1,1 2,2"}),
         "<html>\r\n<img src=\x83\x7c.gif usemap=#\x83\x7c border=0 alt=\x83\x7c>\r\n\r\n<MAP "
         "NAME=\x83\x7c>\r\n"
         "<AREA SHAPE=rect COORDS=1,1,2,2 href=\x82\xa0\xff.html>\r\n</map>\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageFor(c.map), c.expected);
    }
}

TEST(PageBuilder, PictureNameFromLineOne)
{
    struct Case {
        const char *line1;
        const char *picName; // nullptr: the conversion fails as `failure`
        const char *picBase;
        quenby::FailureKind failure = {};
        const char *named = ""; // the picture's name the failure names
    };
    using quenby::FailureKind;
    const Case cases[] = {
        {"#$ picture 'photo.gif'", "photo.gif", "photo"},
        {"x 'a.b.gif' y 'c.gif'", "a.b.gif", "a"},
        {"x '.gif'", ".gif", ""},
        {"x 'photo'", nullptr, nullptr, FailureKind::noPictureExtension, "photo"},
        {"x ''", nullptr, nullptr, FailureKind::noPictureExtension, ""},
        {"x 'photo.gif", nullptr, nullptr, FailureKind::noPictureName},
        {"x photo.gif", nullptr, nullptr, FailureKind::noPictureName},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line1);
        WorkingState state;
        readMapText(mapOf({"#", c.line1}), state, "pics/a.map");
        if (!c.picName) {
            // The path given to buildPage serves the failure, which must repeat it along with the
            // name found, if there was one.
            EXPECT_TRUE(failsAs([&] { quenby::buildPage(state, "pics/a.map"); }, c.failure,
                                {.path = "pics/a.map", .text = c.named}));
            continue;
        }
        const std::string page = quenby::buildPage(state, "pics/a.map").text();
        const std::string img = std::string("<img src=") + c.picName + " usemap=#" + c.picBase +
                                " border=0 alt=" + c.picBase + ">\r\n";
        // Only the two places that use the name are looked up, as no split has filled the area
        // here.
        EXPECT_NE(page.find(img), std::string::npos) << page;
        EXPECT_NE(page.find(std::string("<MAP NAME=") + c.picBase + ">\r\n"), std::string::npos) << page;
    }
}

TEST(PageBuilder, HeaderTestLooksAtTheFirstByteOfLineZero)
{
    struct Case {
        const char *map;
        bool isMap;
    };
    const Case cases[] = {{"#\n", true},   {"#$ x\n", true}, {"\n#\n", false},
                          {" #\n", false}, {"", false},      {"x#\n", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.map);
        WorkingState state;
        readMapText(c.map, state);
        EXPECT_EQ(quenby::hasMapHeader(state), c.isMap);
    }
}

TEST(PageBuilder, PathAndPreviewLines)
{
    // The ending is added to the whole name and does not replace ".map".
    EXPECT_EQ(quenby::pagePathFor("dir/a.map"), "dir/a.map.html");
    WorkingState state;
    readMapText(mapOf({"#", "'p.gif'", "r a 1,1 2,2"}), state);
    quenby::splitAreas(state, "t.map");
    // The same text as in the page, but without the CR LF.
    EXPECT_EQ(quenby::areaLine(state, 0), "<AREA SHAPE=rect COORDS=1,1,2,2 href=a>");
}
