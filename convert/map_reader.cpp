#include "convert/map_reader.h"

#include "convert/failure.h"
#include "convert/system.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace quenby {
namespace {

// Reads stay small enough that a file ending in a line too many is refused
// without reading far into that line.
constexpr std::size_t READ_SIZE = std::size_t{1} << 20;

// The map file's bytes, held once for every line that views them: a big file
// viewed where the system keeps it (a copy of a big file costs more than
// reading it), a small one read into memory of its own.
class FileBytes {
  public:
    explicit FileBytes(MapSource &source)
    {
        if (source.sizeHint() >= READ_SIZE)
            viewed = source.view();
        if (!viewed)
            makeRoom(source.sizeHint());
    }

    const char *data() const { return viewed ? viewed->data() : bytes.get(); }
    std::size_t size() const { return used; }
    // 0, or the system's error code for bytes the file lost while they were viewed.
    int loss() const { return viewed ? viewed->loss() : lossBeforeCopy; }

    // Reads the next bytes from `source` onto the end, making room where there
    // is none; false at the end of the source.
    bool readMore(MapSource &source, int &error)
    {
        if (viewed)
            return viewMore(source, error);
        if (used == capacity)
            grow(capacity * 2);
        const std::size_t got = source.read(bytes.get() + used, std::min(capacity - used, READ_SIZE), error);
        used += got;
        return got > 0;
    }

    // The bytes, for the views to keep alive.
    std::shared_ptr<const void> share()
    {
        if (viewed)
            return std::shared_ptr<const sys::MappedBytes>(std::move(viewed));
        return std::shared_ptr<char[]>(std::move(bytes));
    }

  private:
    void makeRoom(std::uint64_t expected)
    {
        // One byte beyond the expected size lets the read that finds the end
        // come without a move. A size the memory does not hold (a sparse file)
        // is no failure yet: a file may fail on its lines long before its end.
        // Beyond a terabyte no memory is even asked for at once.
        constexpr std::uint64_t roomAtOnce = std::uint64_t{1} << 40;
        if (expected > 0 && expected < roomAtOnce)
            bytes.reset(new (std::nothrow) char[static_cast<std::size_t>(expected) + 1]);
        if (bytes)
            capacity = static_cast<std::size_t>(expected) + 1;
        else
            bytes.reset(new char[capacity]);
        sys::preferLargePages(bytes.get(), capacity);
    }

    bool viewMore(MapSource &source, int &error)
    {
        if (used < viewed->size()) {
            const std::size_t length = std::min(viewed->size() - used, READ_SIZE);
            if ((error = viewed->bring(used, length)) != 0)
                return false;
            used += length;
            return true;
        }
        // The file grew since it was opened: what came on is read as any file
        // is, after the viewed bytes, which are copied only then.
        char more[4096];
        const std::size_t got = source.read(more, sizeof more, error);
        if (got == 0)
            return false;
        grow((used + got) * 2);
        std::memcpy(bytes.get() + used, more, got);
        used += got;
        return true;
    }

    // Room for `room` bytes, with the bytes so far moved in.
    void grow(std::size_t room)
    {
        std::unique_ptr<char[]> larger(new char[room]);
        sys::preferLargePages(larger.get(), room);
        std::memcpy(larger.get(), data(), used);
        bytes = std::move(larger);
        if (viewed)
            lossBeforeCopy = viewed->loss();
        viewed.reset();
        capacity = room;
    }

    std::unique_ptr<sys::MappedBytes> viewed;
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = std::size_t{64} << 10;
    std::size_t used = 0;
    int lossBeforeCopy = 0;
};

// A UTF-16 file reads as bytes with NULs between its characters: a mark at
// the start, or the NUL pattern of two ASCII characters where the mark was left out.
bool looksLikeUtf16(std::string_view start)
{
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF"))
        return true;
    if (start.size() < 4)
        return false;
    const auto asciiUnit = [&](std::size_t at, std::size_t nul) {
        const auto byte = static_cast<unsigned char>(start[at]);
        return start[nul] == '\0' && byte != 0 && byte < 0x80;
    };
    return (asciiUnit(0, 1) && asciiUnit(2, 3)) || (asciiUnit(1, 0) && asciiUnit(3, 2));
}

// Editors that save UTF-8 with a byte-order mark put it before line 1; it is
// no part of the line, so a header behind it still begins the line.
constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";

// Where a line lies in the file's bytes, without its line end.
struct LineSpan {
    std::size_t from = 0;
    std::size_t length = 0;
};

void readLines(MapSource &source, const std::string &path, WorkingState &state)
{
    FileBytes file(source);
    int error = 0;
    bool ended = false;
    const auto readMore = [&] { return !ended && !(ended = !file.readMore(source, error)); };
    // The file's first bytes, however the source splits its reads.
    while (file.size() < 4 && readMore()) {
    }
    const std::string_view start(file.data(), std::min<std::size_t>(file.size(), 4));
    if (looksLikeUtf16(start))
        throw Failure(FailureKind::mapIsUtf16, {.path = path});
    std::size_t at = start.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0;

    std::vector<LineSpan> lines;
    std::array<int, STAGING_SLOT_COUNT> staged{};
    int stagedCount = 0;
    while (at < file.size() || readMore()) {
        // Named as soon as the 102nd line begins: its bytes need not be read.
        if (lines.size() >= MAP_LINE_COUNT)
            throw Failure(FailureKind::tooManyLines, {.path = path, .limit = MAP_LINE_COUNT});
        // LF ends a line, and so does the end of the file.
        std::size_t scanned = at;
        const char *lf = nullptr;
        while (!(lf = static_cast<const char *>(
                     std::memchr(file.data() + scanned, '\n', file.size() - scanned)))) {
            scanned = file.size();
            if (!readMore())
                break;
        }
        const std::size_t end = lf ? static_cast<std::size_t>(lf - file.data()) : file.size();
        LineSpan line{at, end - at};
        if (line.length > 0 && file.data()[end - 1] == '\r')
            --line.length;
        const int lineIndex = static_cast<int>(lines.size());
        if (line.length > 0 && file.data()[at] == 'r') {
            if (stagedCount >= STAGING_SLOT_COUNT)
                throw Failure(FailureKind::tooManyRectangles,
                              {.path = path, .line = lineIndex + 1, .limit = STAGING_SLOT_COUNT});
            staged[static_cast<std::size_t>(stagedCount++)] = lineIndex;
        }
        lines.push_back(line);
        at = lf ? end + 1 : end;
    }

    // Bytes the file lost while it was read read as zeros: no line is made of them.
    if (error == 0)
        error = file.loss();
    const char *bytes = file.data();
    const auto holder = file.share();
    for (std::size_t i = 0; i < lines.size(); ++i)
        state.mapLines[i] = SharedBytes(holder, {bytes + lines[i].from, lines[i].length});
    for (int k = 0; k < stagedCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        state.stagingSlots[slot] = state.mapLines[static_cast<std::size_t>(staged[slot])];
        state.slotLineNumbers[slot] = static_cast<std::int16_t>(staged[slot]);
        state.ALL = static_cast<std::int16_t>(k);
    }
    // Only the end of the file ends the map, so a page never lacks its last lines.
    if (error != 0)
        throw Failure(FailureKind::cannotReadMap, {.path = path, .error = error});
}

class FileSource : public MapSource {
  public:
    explicit FileSource(std::unique_ptr<sys::InputFile> file) : file(std::move(file)) {}
    std::uint64_t sizeHint() const override { return file->size(); }
    std::unique_ptr<sys::MappedBytes> view() override { return file->view(); }
    std::size_t read(char *into, std::size_t size, int &error) override
    {
        const auto got = file->read(into, size);
        error = got.error;
        return got.value;
    }

  private:
    std::unique_ptr<sys::InputFile> file;
};

} // namespace

void readMapFrom(MapSource &source, const std::string &path, WorkingState &state)
{
    state.reset();
    try {
        readLines(source, path, state);
    } catch (const std::bad_alloc &) {
        throw Failure(FailureKind::outOfMemory, {.path = path});
    }
}

void readMapFile(const std::string &path, WorkingState &state)
{
    using Opened = sys::InputFile::Opened;
    auto opened = sys::InputFile::open(path);
    switch (opened.value.how) {
    case Opened::ok:
        break;
    case Opened::folder:
        throw Failure(FailureKind::mapIsAFolder, {.path = path});
    case Opened::notRegular:
        throw Failure(FailureKind::mapNotARegularFile, {.path = path});
    case Opened::failed:
        throw Failure(FailureKind::cannotOpenMap, {.path = path, .error = opened.error});
    }
    FileSource source(std::move(opened.value.file));
    readMapFrom(source, path, state);
}

} // namespace quenby
