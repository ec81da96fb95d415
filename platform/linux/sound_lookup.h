// Where sndPlaySoundA finds a sound that is named without a folder. Kept apart
// from the playing so that the search order can be checked without a device.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace platform::sound {

// The folders a relative sound name is looked for in, first to last: the
// current folder, the program's own folder, the installed data folder.
std::vector<std::filesystem::path> soundFolders();

// The first regular file called `name` in `folders`; an absolute name is taken
// as it stands. Nothing when the name is empty or found nowhere.
std::optional<std::filesystem::path> findSound(const std::filesystem::path &name,
                                               const std::vector<std::filesystem::path> &folders);

} // namespace platform::sound
