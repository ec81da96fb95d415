// Runs the window's conversion chain on arbitrary bytes as the map file: read,
// split, the preview lines, the header test and the page, which is checked
// instead of written. Every input must end in a page, the header refusal or a
// Failure; a crash, a sanitizer report or any other exception is a finding.
#include "convert/conversion_chain.h"
#include "convert/failure.h"
#include "convert/messages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The map file lives in memory but is opened by its path, so the read goes
// through the same open, stat and stream as a file on disk.
class MemoryMapFile {
  public:
    MemoryMapFile() : fd(::memfd_create("map", MFD_CLOEXEC))
    {
        if (fd < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        path = "/proc/self/fd/" + std::to_string(fd);
    }

    const std::string &fill(const std::uint8_t *data, std::size_t size)
    {
        if (::ftruncate(fd, 0) != 0 ||
            (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))) {
            std::perror("memfd write");
            std::abort();
        }
        return path;
    }

  private:
    int fd;
    std::string path;
};

[[noreturn]] void finding(const char *what)
{
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

// Whether the bytes are well-formed UTF-8 (no overlong forms or surrogates).
bool isUtf8(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

class CheckingHost : public quenby::ChainHost {
  public:
    const quenby::ConversionChain *chain = nullptr;

  private:
    void stateRead() override
    {
        if (chain->state.ALL < 0 || chain->state.ALL >= quenby::STAGING_SLOT_COUNT)
            finding("ALL lies outside the staging slots");
    }
    void writePage(const std::string &, const quenby::Page &pieces, const std::string &) override
    {
        const std::string page = pieces.text();
        if (page.rfind("<html>\r\n<img src=", 0) != 0)
            finding("the page does not open with its html and img lines");
        if (!page.ends_with("\r\n</map>\r\n"))
            finding("the page does not end with an area line and </map>");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static MemoryMapFile mapFile;
    CheckingHost host;
    quenby::ConversionChain chain(host);
    host.chain = &chain;
    chain.inputPath = mapFile.fill(data, size);
    try {
        chain.readStep();
    } catch (const quenby::Failure &failure) {
        const std::string message = quenby::msg::failureText(failure);
        if (message.empty())
            finding("a failure without a message");
        // A message shows parts of the file, and nothing in them may act on a terminal.
        for (const char byte : message)
            if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F)
                finding("a failure's message holds a raw control byte");
        if (message.find("\xC2\x80") != std::string::npos || message.find("\xC2\x9B") != std::string::npos)
            finding("a failure's message holds a raw C1 control");
        // From a file in UTF-8 it must stay readable.
        if (isUtf8(std::string(reinterpret_cast<const char *>(data), size)) && !isUtf8(message))
            finding("a failure's message is not UTF-8 although the map file is");
    }
    return 0;
}
