/*
 * Builds candidate names from a target and six random characters, and offers them one by one to a
 * callback that makes the file, so that the making itself decides whether a name is free.
 */
#include "convert/temporary_name.h"

#include <chrono>
#include <random>

namespace quenby {

TemporaryNames::TemporaryNames(const std::string &target, const std::string &folder)
    : target(target), folder(folder)
{
    std::random_device seed;
    state = (static_cast<unsigned long long>(seed()) << 32) ^ seed() ^
            static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The xorshift steps in next() turn zero into zero, so a zero state would give ".aaaaaa" every
    // time.
    if (state == 0)
        state = 0x9E3779B97F4A7C15ull;
}

std::string TemporaryNames::next(bool shortName)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix = ".";
    for (int i = 0; i < 6; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        suffix += letters[state % (sizeof letters - 1)];
    }
    return shortName ? folder + suffix : target + suffix;
}

} // namespace quenby

namespace quenby {

std::string onAFreeName(const std::string &target, const std::string &folder,
                        const std::function<NameTry(const std::string &)> &make)
{
    constexpr int attempts = 100;
    TemporaryNames names(target, folder);
    bool shortName = false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string name = names.next(shortName);
        switch (make(name)) {
        case NameTry::made:
            return name;
        case NameTry::taken:
            continue;
        case NameTry::tooLong:
            // A short name that is still too long ends the search, since later ones have the same
            // length. The first switch to short names uses up one of the 100 attempts.
            if (shortName)
                return {};
            shortName = true;
            continue;
        case NameTry::failed:
            return {};
        }
    }
    return {};
}

} // namespace quenby
