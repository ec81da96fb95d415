// Names for a temporary file beside a target: the target's name and a suffix
// that no one else is likely to pick.
#pragma once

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

} // namespace quenby
