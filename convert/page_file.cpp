#include "convert/page_file.h"

#include "convert/failure.h"
#include "convert/messages.h"
#include "convert/system.h"

namespace quenby {
namespace {

[[noreturn]] void fail(const std::string &outPath, sys::ErrorCode error)
{
    throw Failure(msg::cannotWritePage(outPath, error));
}

// The folder as a message names it: without its last separator, "." for a bare name.
std::string shownFolder(const std::string &folder)
{
    if (folder.empty())
        return ".";
    return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

struct Target {
    std::string path;
    bool throughLink = false;
};

// A page written through a link lands where the link points, as an in-place
// write would, also where nothing stands there yet, and the link stays a link.
Target resolvedTarget(const std::string &outPath)
{
    constexpr int hopLimit = 40; // as many as a system itself follows
    Target target{outPath};
    std::string link;
    for (int hops = 0;; ++hops) {
        sys::ErrorCode error = 0;
        if (!sys::readLink(target.path, link, error))
            return target;
        if (error != 0)
            fail(outPath, error);
        if (hops == hopLimit)
            throw Failure(msg::pageLinkLoops(outPath));
        target.path = sys::isAbsolute(link) ? link : sys::folderOf(target.path) + link;
        target.throughLink = true;
    }
}

} // namespace

void writePageFile(const std::string &outPath, const std::string &bytes, const std::string &mapPath)
{
    const Target target = resolvedTarget(outPath);
    const sys::FileStatus existing = sys::statusOf(target.path);
    if (existing.kind == sys::Kind::folder)
        throw Failure(msg::pageIsAFolder(outPath));
    // Writing into a FIFO or a device could block or feed it; replacing it
    // with a file would take it away from whoever uses it.
    if (existing.kind == sys::Kind::other)
        throw Failure(msg::pageNotARegularFile(outPath));
    const sys::FileStatus map = sys::statusOf(mapPath);
    if (existing.kind == sys::Kind::regular && map.kind == sys::Kind::regular &&
        map.device == existing.device && map.file == existing.file)
        throw Failure(msg::pageIsTheMapFile(outPath, mapPath));

    const sys::WriteFailure failure = sys::replaceFile(target.path, bytes);
    if (failure.error == 0)
        return;
    if (failure.inFolder && target.throughLink)
        throw Failure(
            msg::cannotWriteLinkedPage(outPath, shownFolder(sys::folderOf(target.path)), failure.error));
    fail(outPath, failure.error);
}

} // namespace quenby
