/*
 * Builds the HTML page from the map lines and area fields of the working state. buildPage gathers
 * string views in writing order and copies no text, so the state must outlive the Page and stay
 * unchanged; text and areaLine join such pieces into a string of their own.
 */
#include "convert/page_builder.h"

#include "convert/failure.h"
#include "convert/opened_name.h"
#include "convert/text_ops.h"

#include <new>

namespace quenby {
namespace {

// An area line's pieces, without its line end: the one order of its fields
// for the page and for the preview.
void addArea(std::vector<std::string_view> &pieces, const WorkingState &state, int k)
{
    pieces.insert(pieces.end(), {"<AREA SHAPE=rect COORDS=", state.areaFrom.at(k), ",", state.areaTo.at(k),
                                 " href=", state.areaHref.at(k), ">"});
}

std::string joined(const std::vector<std::string_view> &pieces)
{
    // Summing the sizes first lets the text be allocated once instead of growing.
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

Page pageOf(const WorkingState &state, const std::string &mapPath)
{
    const std::string_view pictureLine = state.mapLines[1];
    // Positions count from 1, and 0 means not found. For 'photo.gif' at the line's start p1 is 1
    // and p2 is 11, so the name is the 9 characters from position 2; p3 is then 6 and the base is
    // "photo".
    const Pos p1 = findFrom(pictureLine, 1, '\'');
    const Pos p2 = findFrom(pictureLine, p1 + 1, '\'');
    if (p1 == 0 || p2 == 0)
        throw Failure(FailureKind::noPictureName, {.path = mapPath});
    const std::string_view picName = substring(pictureLine, p1 + 1, p2 - p1 - 1);
    // The first dot counts: "a.b.gif" gives the base "a".
    const Pos p3 = findFrom(picName, 1, '.');
    if (p3 == 0)
        throw Failure(FailureKind::noPictureExtension, {.path = mapPath, .text = std::string(picName)});
    const std::string_view picBase = picName.substr(0, static_cast<std::size_t>(p3 - 1));

    Page page;
    page.pieces = {
        "<html>", CRLF, "<img src=",  picName, " usemap=#", picBase, " border=0 alt=", picBase, ">",
        CRLF,     CRLF, "<MAP NAME=", picBase, ">",         CRLF};
    // ALL is the last area's index, not a count: at 2, three areas are written.
    for (int k = 0; k <= state.ALL; ++k) {
        addArea(page.pieces, state, k);
        page.pieces.emplace_back(CRLF);
    }
    page.pieces.insert(page.pieces.end(), {"</map>", CRLF});
    return page;
}

} // namespace

std::string areaLine(const WorkingState &state, int k)
{
    std::vector<std::string_view> pieces;
    addArea(pieces, state, k);
    return joined(pieces);
}

bool hasMapHeader(const WorkingState &state)
{
    // The empty test must come first, as front() on an empty line is undefined.
    return !state.mapLines[0].empty() && state.mapLines[0].front() == '#';
}

std::string pagePathFor(const std::string &mapPath)
{
    return openedPath(mapPath) + ".html";
}

std::string Page::text() const
{
    return joined(pieces);
}

Page buildPage(const WorkingState &state, const std::string &mapPath)
{
    // Growing the list of pieces can run out of memory; the Failure names the map file, which
    // bad_alloc cannot.
    try {
        return pageOf(state, mapPath);
    } catch (const std::bad_alloc &) {
        throw Failure(FailureKind::outOfMemory, {.path = mapPath});
    }
}

} // namespace quenby
