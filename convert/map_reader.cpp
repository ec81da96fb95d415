#include "convert/map_reader.h"

#include "convert/failure.h"
#include "convert/messages.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quenby {
namespace {

struct FileCloser {
    void operator()(std::FILE *f) const { std::fclose(f); }
};

// Opening without blocking keeps a FIFO from hanging the program; only
// regular files are read, so a device cannot feed it forever either.
std::unique_ptr<std::FILE, FileCloser> openRegularFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A socket cannot be opened at all; it is no more a map file than a FIFO.
    if (fd < 0)
        throw Failure(errno == ENXIO ? msg::notARegularFile(path) : msg::cannotOpenMap(path, errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        throw Failure(folder ? msg::mapIsAFolder(path) : msg::notARegularFile(path));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE *stream = ::fdopen(fd, "rb");
    if (!stream) {
        const int error = errno;
        ::close(fd);
        throw Failure(msg::cannotOpenMap(path, error));
    }
    return std::unique_ptr<std::FILE, FileCloser>(stream);
}

// Lines out of a stream read in blocks, so that whether more follows is known
// without reading on, however long the next line is.
class LineReader {
  public:
    explicit LineReader(std::FILE *stream) : stream(stream), block(std::size_t{64} << 10) {}

    // False at the end of the stream; then `error` holds what stopped it early, or 0.
    bool hasMore()
    {
        if (at == end && !std::feof(stream) && !std::ferror(stream)) {
            errno = 0;
            end = std::fread(block.data(), 1, block.size(), stream);
            at = 0;
            if (std::ferror(stream))
                error = errno != 0 ? errno : EIO;
        }
        return at < end;
    }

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
    std::FILE *stream;
    std::vector<char> block;
    std::size_t at = 0;
    std::size_t end = 0;
};

void readLines(std::FILE *stream, const std::string &path, WorkingState &state)
{
    LineReader reader(stream);
    int lineIndex = 0;
    int stagingIndex = 0;
    while (reader.hasMore()) {
        // Named as soon as the 102nd line begins: its bytes need not be read.
        if (lineIndex >= MAP_LINE_COUNT)
            throw Failure(msg::tooManyLines(path, MAP_LINE_COUNT));
        std::string line = reader.next();
        if (!line.empty() && line.front() == 'r') {
            if (stagingIndex >= STAGING_SLOT_COUNT)
                throw Failure(msg::tooManyRectangles(path, lineIndex + 1, STAGING_SLOT_COUNT));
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
        throw Failure(msg::cannotReadMap(path, reader.error));
}

} // namespace

void readMapStream(std::FILE *stream, const std::string &path, WorkingState &state)
{
    state.reset();
    try {
        readLines(stream, path, state);
    } catch (const std::bad_alloc &) {
        throw Failure(msg::outOfMemory(path));
    }
}

void readMapFile(const std::string &path, WorkingState &state)
{
    auto stream = openRegularFile(path);
    readMapStream(stream.get(), path, state);
}

} // namespace quenby
