// A failure that ends the program: raised where it happens, shown in one place.
#pragma once

#include <stdexcept>
#include <string>

namespace quenby {

// The message is UTF-8 text for the user; it names what failed.
class Failure : public std::runtime_error {
  public:
    explicit Failure(const std::string &message) : std::runtime_error(message) {}
};

} // namespace quenby
