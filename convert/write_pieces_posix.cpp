#include "convert/write_pieces_posix.h"

#include "convert/mapped_file_posix.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/uio.h>
#include <vector>

namespace quenby::sys {

// The pieces go out as they stand, in as few calls as the system takes them;
// the page is never gathered into one buffer of its own.
bool writePieces(int fd, Pieces bytes)
{
    std::vector<iovec> left;
    for (const std::string_view piece : bytes)
        if (!piece.empty())
            left.push_back({const_cast<char *>(piece.data()), piece.size()});
    for (std::size_t first = 0; first < left.size();) {
        const int count = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
        const ssize_t n = ::writev(fd, left.data() + first, count);
        if (n < 0 && errno == EINTR)
            continue;
        // A piece the system could not read is one its map file lost.
        if (n < 0 && errno == EFAULT)
            errno = EIO;
        if (n <= 0)
            return false;
        // A write may end inside a piece; the rest of it goes next.
        for (auto done = static_cast<std::size_t>(n); done > 0;) {
            iovec &piece = left[first];
            const std::size_t taken = std::min(done, piece.iov_len);
            piece.iov_base = static_cast<char *>(piece.iov_base) + taken;
            piece.iov_len -= taken;
            done -= taken;
            if (piece.iov_len == 0)
                ++first;
        }
    }
    // Bytes a map file lost while they were viewed read as zeros: a page is
    // never made of them. Checked after the write, which may have read them
    // last; a write that met lost bytes itself has failed above.
    for (const std::string_view piece : bytes)
        if (const int loss = zeroedIn(piece); loss != 0) {
            errno = loss;
            return false;
        }
    return true;
}

} // namespace quenby::sys
