// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends, and the few file operations the
// tests on it use.
#pragma once

#include "support/program_run.h"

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
    // The names in the folder itself, in UTF-8, sorted.
    std::vector<std::string> names() const { return namesIn(dir); }
    std::string at(const std::string &name) const { return (dir / name).string(); }
    // Writes a file of `bytes` in the folder and gives its path.
    std::string makeFile(const std::string &name, const std::string &bytes) const
    {
        write(dir / name, bytes);
        return at(name);
    }
    // A path as the core takes it: UTF-8, whatever the system's own encoding.
    static std::string utf8(const std::filesystem::path &path) { return utf8Of(path); }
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
