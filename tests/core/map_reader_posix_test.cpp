// The read step on what only a POSIX system puts under a name: devices and FIFOs.
#include "convert/map_reader.h"
#include "support/expect_text.h"
#include "support/scratch_folder.h"

#include <sys/stat.h>

using MapReaderPosix = ScratchFolder;

TEST_F(MapReaderPosix, DevicesAndFifosAreNotRead)
{
    // A device or a FIFO must not feed or block the reader: only regular files are read.
    ASSERT_EQ(::mkfifo(at("pipe.map").c_str(), 0644), 0);
    struct Case {
        std::string path, after;
    };
    const Case cases[] = {
        {"/dev/zero", "は普通のファイルではないので読み込めません"},
        {at("pipe.map"), "は普通のファイルではないので読み込めません"},
        {"/dev/null/x", "を開けません（途中にフォルダーでないものがあります）"},
    };
    quenby::WorkingState state;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(failsWith([&] { quenby::readMapFile(c.path, state); }, {"「" + c.path + "」" + c.after}));
    }
}
