#include "intake/out_drop_file.h"

#include "convert/failure.h"
#include "convert/messages.h"

#include <array>

namespace intake {
namespace {

std::string nameAt(platform::HDROP drop, platform::UINT index)
{
    // A query that fails leaves the buffer all zero bytes, which reads as an empty name.
    std::string buffer(NAME_BUFFER_SIZE, '\0');
    platform::DragQueryFileA(drop, index, buffer.data(), NAME_BUFFER_SIZE);
    return buffer.substr(0, buffer.find('\0'));
}

} // namespace

void outDropFile(IntakeHost &host)
{
    const platform::HDROP drop = host.dropHandle();
    const platform::UINT count = platform::DragQueryFileA(drop, platform::DRAG_QUERY_COUNT, nullptr, 0);
    std::array<std::string, DROP_NAME_COUNT> dropNames;
    for (platform::UINT i = 0; i < count; ++i) {
        std::string name = nameAt(drop, i);
        if (i >= dropNames.size())
            throw quenby::Failure(quenby::msg::tooManyDroppedFiles(static_cast<int>(count), DROP_NAME_COUNT));
        dropNames[i] = std::move(name);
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
