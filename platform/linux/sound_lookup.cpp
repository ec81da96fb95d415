#include "platform/linux/sound_lookup.h"

#include <system_error>

namespace platform::sound {

namespace fs = std::filesystem;

std::vector<fs::path> soundFolders()
{
    std::vector<fs::path> folders;
    std::error_code error;
    fs::path current = fs::current_path(error);
    if (!error)
        folders.push_back(std::move(current));
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(program.parent_path());
    // An installed tree may have been moved as a whole (or installed under
    // another prefix than the one built for): its data folder then still lies
    // where it lies from the program.
    if (!error)
        folders.push_back((program.parent_path() / QUENBY_DATA_DIR_FROM_PROGRAM).lexically_normal());
    folders.emplace_back(QUENBY_DATA_DIR);
    return folders;
}

std::optional<fs::path> findSound(const fs::path &name, const std::vector<fs::path> &folders)
{
    if (name.empty())
        return std::nullopt;
    std::error_code error;
    if (name.is_absolute())
        return fs::is_regular_file(name, error) ? std::optional(name) : std::nullopt;
    for (const fs::path &folder : folders) {
        fs::path candidate = folder / name;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

} // namespace platform::sound
