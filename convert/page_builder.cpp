#include "convert/page_builder.h"

#include "convert/failure.h"
#include "convert/opened_name.h"
#include "convert/text_ops.h"

#include <new>

namespace quenby {

std::string areaLine(const WorkingState &state, int k)
{
    return "<AREA SHAPE=rect COORDS=" + state.areaFrom.at(k) + "," + state.areaTo.at(k) +
           " href=" + state.areaHref.at(k) + ">";
}

bool hasMapHeader(const WorkingState &state)
{
    return !state.mapLines[0].empty() && state.mapLines[0].front() == '#';
}

std::string pagePathFor(const std::string &mapPath)
{
    return openedPath(mapPath) + ".html";
}

namespace {

std::string pageOf(const WorkingState &state, const std::string &mapPath)
{
    std::string areaText;
    for (int k = 0; k <= state.ALL; ++k)
        areaText += areaLine(state, k) + CRLF;

    const std::string &pictureLine = state.mapLines[1];
    const Pos p1 = findFrom(pictureLine, 1, '\'');
    const Pos p2 = findFrom(pictureLine, p1 + 1, '\'');
    if (p1 == 0 || p2 == 0)
        throw Failure(FailureKind::noPictureName, {.path = mapPath});
    const std::string picName = substring(pictureLine, p1 + 1, p2 - p1 - 1);
    const Pos p3 = findFrom(picName, 1, '.');
    if (p3 == 0)
        throw Failure(FailureKind::noPictureExtension, {.path = mapPath, .text = picName});
    const std::string picBase = picName.substr(0, static_cast<std::size_t>(p3 - 1));

    std::string page;
    page += "<html>";
    page += CRLF;
    page += "<img src=" + picName + " usemap=#" + picBase + " border=0 alt=" + picBase + ">";
    page += CRLF;
    page += CRLF;
    page += "<MAP NAME=" + picBase + ">";
    page += CRLF;
    page += areaText;
    page += "</map>";
    page += CRLF;
    return page;
}

} // namespace

std::string buildPage(const WorkingState &state, const std::string &mapPath)
{
    try {
        return pageOf(state, mapPath);
    } catch (const std::bad_alloc &) {
        throw Failure(FailureKind::outOfMemory, {.path = mapPath});
    }
}

} // namespace quenby
