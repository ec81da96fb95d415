#include "convert/map_reader.h"

#include "convert/failure.h"
#include "convert/messages.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace quenby {
namespace {

struct FileCloser {
    void operator()(std::FILE *f) const { std::fclose(f); }
};
// getline's growing buffer, freed however the read ends.
struct LineBuffer {
    char *data = nullptr;
    std::size_t capacity = 0;
    ~LineBuffer() { std::free(data); }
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
        throw Failure(folder ? msg::cannotOpenMap(path, EISDIR) : msg::notARegularFile(path));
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

} // namespace

void readMapStream(std::FILE *stream, const std::string &path, WorkingState &state)
{
    state.reset();
    int lineIndex = 0;
    int stagingIndex = 0;
    LineBuffer buffer;
    errno = 0;
    for (;;) {
        const ssize_t length = ::getline(&buffer.data, &buffer.capacity, stream);
        if (length < 0)
            break;
        if (lineIndex >= MAP_LINE_COUNT)
            throw Failure(msg::tooManyLines(path, MAP_LINE_COUNT));
        std::string line(buffer.data, static_cast<std::size_t>(length));
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        state.mapLines[lineIndex] = line;
        if (!line.empty() && line.front() == 'r') {
            if (stagingIndex >= STAGING_SLOT_COUNT)
                throw Failure(msg::tooManyRectangles(path, lineIndex + 1, STAGING_SLOT_COUNT));
            state.stagingSlots[stagingIndex] = std::move(line);
            state.slotLineNumbers[stagingIndex] = static_cast<std::int16_t>(lineIndex);
            state.ALL = static_cast<std::int16_t>(stagingIndex);
            ++stagingIndex;
        }
        ++lineIndex;
    }
    // getline also gives up when it cannot grow its buffer for a long line;
    // only the end of the file ends the map, so a page never lacks its last lines.
    if (std::ferror(stream) || !std::feof(stream))
        throw Failure(msg::cannotReadMap(path, errno != 0 ? errno : EIO));
}

void readMapFile(const std::string &path, WorkingState &state)
{
    auto stream = openRegularFile(path);
    readMapStream(stream.get(), path, state);
}

} // namespace quenby
