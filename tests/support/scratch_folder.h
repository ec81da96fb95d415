// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends, and small helpers on its files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Removes a folder and everything in it, giving its owner back the rights a
// test may have taken from it or from any folder inside.
inline void removeWhatever(const std::filesystem::path &folder)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto entry = fs::recursive_directory_iterator(folder, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored))
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
}

class ScratchFolder : public testing::Test {
  protected:
    void SetUp() override
    {
        std::random_device seed;
        for (int attempt = 0; attempt < 100 && dir.empty(); ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() / ("quenby-scratch-" + std::to_string(seed()));
            if (std::filesystem::create_directory(candidate))
                dir = candidate;
        }
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(dir, ignored);
    }
    static std::string read(const std::filesystem::path &p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::filesystem::path &p, const std::string &bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // The names in the folder itself, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const auto &e : std::filesystem::directory_iterator(dir))
            all.push_back(e.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }
    std::string at(const std::string &name) const { return (dir / name).string(); }
    // Writes a file of `bytes` in the folder and gives its path.
    std::string makeFile(const std::string &name, const std::string &bytes) const
    {
        write(dir / name, bytes);
        return at(name);
    }
    // A path as the core takes it: UTF-8, whatever the system's own encoding.
    static std::string utf8(const std::filesystem::path &path)
    {
        const auto text = path.u8string();
        return std::string(text.begin(), text.end());
    }
    // A folder inside this one whose path runs `beyond` characters past `limit`
    // (a path length the system treats specially), made of Japanese names.
    std::filesystem::path deepFolder(std::size_t limit, std::size_t beyond) const
    {
        std::filesystem::path deep = dir;
        while (deep.native().size() < limit + beyond)
            deep /= u8"フォルダー";
        return deep;
    }

    std::filesystem::path dir;
};
