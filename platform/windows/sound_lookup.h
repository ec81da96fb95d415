// Where sndPlaySoundA finds a sound named without a folder. The system's own
// search looks in the working folder, the Windows folders and PATH, but not
// beside the program, where the program's sounds are delivered; so the
// program finds them itself and hands the system a full path.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::sound {

// The folders a relative sound name is looked for in, first to last: the
// working folder, then the program's own folder.
std::vector<std::wstring> soundFolders();

// The first regular file called `name` in `folders`, as a full path; a name
// with a folder of its own is taken as it stands. Nothing when the name is
// empty or found nowhere.
std::optional<std::wstring> findSound(const std::wstring &name, const std::vector<std::wstring> &folders);

} // namespace platform::sound
