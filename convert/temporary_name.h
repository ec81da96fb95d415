// Names for a temporary file beside a target, and the search for a free one:
// the target's name and a suffix that no one else is likely to pick.
#pragma once

#include <functional>
#include <string>

namespace quenby {

class TemporaryNames {
  public:
    // `folder` is the target's folder with its last separator, or empty.
    TemporaryNames(const std::string &target, const std::string &folder);
    // The next name to try. A short one is a hidden name of the suffix alone
    // in the same folder, for a target whose name leaves no room for a suffix.
    std::string next(bool shortName);

  private:
    std::string target;
    std::string folder;
    unsigned long long state;
};

// What one try at making a file under a name gave; each system tells it from its own codes.
enum class NameTry { made, taken, tooLong, failed };

// Tries `make` on fresh names beside `target` until one is made, moving to
// short names once a name is too long: the name it made, or empty when none
// could be, with the system's code of the last try still set.
std::string onAFreeName(const std::string &target, const std::string &folder,
                        const std::function<NameTry(const std::string &)> &make);

} // namespace quenby
