// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends, and the few file operations the
// tests on it use.
#pragma once

#include "support/program_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class ScratchFolder : public testing::Test {
  protected:
    void SetUp() override
    {
        folder = std::make_unique<TempFolder>();
        dir = folder->path();
    }
    void TearDown() override { folder.reset(); }
    static std::string read(const std::filesystem::path &p) { return readBytes(p); }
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

    std::unique_ptr<TempFolder> folder;
    std::filesystem::path dir;
};
