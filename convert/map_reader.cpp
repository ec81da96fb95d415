#include "convert/map_reader.h"

#include "convert/failure.h"
#include "convert/system.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace quenby {
namespace {

// Lines out of a source read in blocks, so that whether more follows is known
// without reading on, however long the next line is.
class LineReader {
  public:
    explicit LineReader(MapSource &source) : source(source), block(std::size_t{64} << 10) {}

    // False at the end of the source; then `error` holds what stopped it early, or 0.
    bool hasMore()
    {
        if (at == end && !ended) {
            end = source.read(block.data(), block.size(), error);
            at = 0;
            ended = end == 0;
        }
        return at < end;
    }

    // The file's first bytes, up to `count` of them, however the source splits
    // its reads; asked before any line is taken.
    std::string_view beginning(std::size_t count)
    {
        while (end < count && !ended) {
            const std::size_t got = source.read(block.data() + end, block.size() - end, error);
            end += got;
            ended = got == 0;
        }
        return {block.data(), std::min(end, count)};
    }

    // Leaves out `count` bytes of the beginning.
    void skip(std::size_t count) { at += count; }

    // The next line without its line end: LF, CR LF, or a CR that ends the file.
    std::string next()
    {
        std::string line;
        while (hasMore()) {
            const char *from = block.data() + at;
            const auto *lf = static_cast<const char *>(std::memchr(from, '\n', end - at));
            const std::size_t length = lf ? static_cast<std::size_t>(lf - from) : end - at;
            line.append(from, length);
            at += length;
            if (lf) {
                ++at;
                break;
            }
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

    int error = 0;

  private:
    MapSource &source;
    std::vector<char> block;
    bool ended = false;
    std::size_t at = 0;
    std::size_t end = 0;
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

void readLines(MapSource &source, const std::string &path, WorkingState &state)
{
    LineReader reader(source);
    const std::string_view start = reader.beginning(4);
    if (looksLikeUtf16(start))
        throw Failure(FailureKind::mapIsUtf16, {.path = path});
    if (start.starts_with(UTF8_MARK))
        reader.skip(UTF8_MARK.size());
    int lineIndex = 0;
    int stagingIndex = 0;
    while (reader.hasMore()) {
        // Named as soon as the 102nd line begins: its bytes need not be read.
        if (lineIndex >= MAP_LINE_COUNT)
            throw Failure(FailureKind::tooManyLines, {.path = path, .limit = MAP_LINE_COUNT});
        std::string line = reader.next();
        if (!line.empty() && line.front() == 'r') {
            if (stagingIndex >= STAGING_SLOT_COUNT)
                throw Failure(FailureKind::tooManyRectangles,
                              {.path = path, .line = lineIndex + 1, .limit = STAGING_SLOT_COUNT});
            state.stagingSlots[stagingIndex] = line;
            state.slotLineNumbers[stagingIndex] = static_cast<std::int16_t>(lineIndex);
            state.ALL = static_cast<std::int16_t>(stagingIndex);
            ++stagingIndex;
        }
        state.mapLines[lineIndex] = std::move(line);
        ++lineIndex;
    }
    // Only the end of the file ends the map, so a page never lacks its last lines.
    if (reader.error != 0)
        throw Failure(FailureKind::cannotReadMap, {.path = path, .error = reader.error});
}

class FileSource : public MapSource {
  public:
    explicit FileSource(std::unique_ptr<sys::InputFile> file) : file(std::move(file)) {}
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
