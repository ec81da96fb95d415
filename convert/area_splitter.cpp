#include "convert/area_splitter.h"

#include "convert/failure.h"
#include "convert/text_ops.h"

#include <new>

namespace quenby {

namespace {

// A field as a view into the line it was cut from.
SharedBytes cutFrom(const SharedBytes &line, std::string_view field)
{
    if (field.empty())
        return {};
    return line.part(static_cast<std::size_t>(field.data() - line.view().data()), field.size());
}

void splitSlots(WorkingState &state, const std::string &path)
{
    constexpr char separator = ' ';
    const int last = state.ALL;
    for (int k = 0; k <= last; ++k) {
        // A copy of the slot's handle, not of its bytes: the fields keep the
        // line alive whatever is typed into the slot later.
        const SharedBytes line = state.stagingSlots.at(k);
        if (line.empty() || line.front() != 'r')
            continue;
        const Pos first = findFrom(line, 1, separator);
        const Pos second = findFrom(line, first + 1, separator);
        const Pos third = findFrom(line, second + 1, separator);
        // A missing separator would make a field's length negative.
        if (first == 0 || second == 0 || third == 0)
            throw Failure(
                FailureKind::tooFewSpaces,
                {.path = path, .text = std::string(line.view()), .line = state.slotLineNumbers[k] + 1});
        state.areaHref[k] = cutFrom(line, substring(line, first + 1, second - first - 1));
        state.areaFrom[k] = cutFrom(line, substring(line, second + 1, third - second - 1));
        state.areaTo[k] = cutFrom(line, substringToEnd(line, third + 1));
    }
}

} // namespace

void splitAreas(WorkingState &state, const std::string &path)
{
    try {
        splitSlots(state, path);
    } catch (const std::bad_alloc &) {
        throw Failure(FailureKind::outOfMemory, {.path = path});
    }
}

} // namespace quenby
