// Other programs' .map files keep their own types beside the file types the
// package ships: the system's type data and the package's are put together
// in a scratch data folder, as a desktop puts them together, and GIO is asked
// for each file's type with and without the package's. Skipped where GIO's
// tool or the type database's updater is not installed.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/processes.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct DotMapFile {
    const char *name;
    const char *bytes;
};

const DotMapFile kDotMapFiles[] = {
    {"app.js.map", R"({"version":3,"file":"app.js","sources":["app.ts"],"names":[],"mappings":"AAAA;AACA"})"
                   "\n"},
    {"program.map",
     "\nMemory Configuration\n\nName             Origin             Length             Attributes\n"
     "*default*        0x0000000000000000 0xffffffffffffffff\n\nLinker script and memory map\n"},
    {"world.map",
     "# Map server: the world's countries\nMAP\n  NAME 'world'\n  EXTENT -180 -90 180 90\nEND\n"},
    {"photo.map", goodMap},
};

// Every file type the package ships, whatever its file is called.
std::vector<fs::path> shippedFileTypes()
{
    std::vector<fs::path> types;
    for (const auto &entry : fs::directory_iterator(QUENBY_SHARE_DIR))
        if (entry.is_regular_file() && readBytes(entry.path()).find("<mime-info") != std::string::npos)
            types.push_back(entry.path());
    return types;
}

// The type GIO gives `file` with the user's type data in `dataHome`.
std::string typeOf(const fs::path &file, const fs::path &dataHome)
{
    const auto info = runTool({"gio", "info", "--attributes=standard::content-type", file.string()},
                              environmentWith({{"XDG_DATA_HOME", dataHome.string()}}));
    if (!info)
        return "(gio failed)";
    const std::string label = "standard::content-type: ";
    const std::size_t at = info->find(label);
    return at == std::string::npos
               ? "(none)"
               : info->substr(at + label.size(), info->find('\n', at) - at - label.size());
}

} // namespace

TEST(FileTypes, OtherProgramsDotMapFilesKeepTheirOwnTypes)
{
    QUENBY_NEED_TOOLS({"gio", "libglib2.0-bin"}, {"update-mime-database", "shared-mime-info"});
    const TempFolder files, systemOnly, withPackage;
    fs::create_directories(withPackage.path() / "mime/packages");
    for (const fs::path &type : shippedFileTypes())
        fs::copy_file(type, withPackage.path() / "mime/packages" / type.filename());
    ASSERT_TRUE(
        runTool({"update-mime-database", (withPackage.path() / "mime").string()}, environmentWith({})));

    for (const auto &[name, bytes] : kDotMapFiles) {
        SCOPED_TRACE(name);
        const fs::path file = files.write(name, bytes);
        // No rule can tell an image map from the rest, so it keeps the
        // system's type too.
        EXPECT_EQ(typeOf(file, withPackage.path()), typeOf(file, systemOnly.path()));
    }
}
