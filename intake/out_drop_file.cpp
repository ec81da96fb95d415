#include "intake/out_drop_file.h"

#include "convert/failure.h"

#include <algorithm>
#include <array>

namespace intake {
namespace {

// The name whole, or a failure: a name cut to the buffer, or cut at a NUL it
// holds, may be the name of another file, which would then be converted.
std::string nameAt(platform::HDROP drop, platform::UINT index)
{
    const platform::UINT length = platform::DragQueryFileA(drop, index, nullptr, 0);
    if (length >= NAME_BUFFER_SIZE) {
        // Asked whole only for the message, which names the file.
        std::string whole(std::size_t{length} + 1, '\0');
        whole.resize(platform::DragQueryFileA(drop, index, whole.data(), length + 1));
        throw quenby::Failure(quenby::FailureKind::droppedNameTooLong,
                              {.path = whole, .count = length, .limit = NAME_BUFFER_SIZE - 1});
    }
    // A query that fails leaves the buffer all zero bytes, which reads as an empty name.
    std::string buffer(NAME_BUFFER_SIZE, '\0');
    const platform::UINT copied = platform::DragQueryFileA(drop, index, buffer.data(), NAME_BUFFER_SIZE);
    const std::string name = buffer.substr(0, std::min<std::size_t>(copied, NAME_BUFFER_SIZE - 1));
    if (name.find('\0') != std::string::npos)
        throw quenby::Failure(quenby::FailureKind::droppedNameHoldsNul, {.path = name});
    return name;
}

} // namespace

void outDropFile(IntakeHost &host)
{
    const platform::HDROP drop = host.dropHandle();
    const platform::UINT count = platform::DragQueryFileA(drop, platform::DRAG_QUERY_COUNT, nullptr, 0);
    std::array<std::string, DROP_NAME_COUNT> dropNames;
    for (platform::UINT i = 0; i < count; ++i) {
        if (i >= dropNames.size())
            throw quenby::Failure(quenby::FailureKind::tooManyDroppedFiles,
                                  {.count = count, .limit = DROP_NAME_COUNT});
        dropNames[i] = nameAt(drop, i);
    }
    platform::DragFinish(drop);
    for (const std::string &name : dropNames) {
        if (name.empty())
            break;
        host.appendDroppedName(name);
        host.setInputPath(name);
    }
}

} // namespace intake
