// The read step on what only a POSIX system puts under a name: devices and FIFOs.
#include "convert/map_reader.h"
#include "support/expect_failure.h"
#include "support/scratch_folder.h"

#include <sys/stat.h>

using MapReaderPosix = ScratchFolder;

TEST_F(MapReaderPosix, DevicesAndFifosAreNotRead)
{
    // A device or a FIFO must not feed or block the reader: only regular files are read.
    ASSERT_EQ(::mkfifo(at("pipe.map").c_str(), 0644), 0);
    using quenby::FailureKind;
    using Reason = quenby::msg::Reason;
    struct Case {
        std::string path;
        FailureKind kind;
        std::optional<Reason> reason;
    };
    const Case cases[] = {
        {"/dev/zero", FailureKind::mapNotARegularFile, std::nullopt},
        {at("pipe.map"), FailureKind::mapNotARegularFile, std::nullopt},
        {"/dev/null/x", FailureKind::cannotOpenMap, Reason::notAFolderOnTheWay},
    };
    quenby::WorkingState state;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(failsAs([&] { quenby::readMapFile(c.path, state); }, c.kind, {.path = c.path}, c.reason));
    }
}
