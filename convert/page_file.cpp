#include "convert/page_file.h"

#include "convert/failure.h"
#include "convert/replace.h"
#include "convert/system.h"

namespace quenby {
namespace {

struct Target {
    std::string path;
    bool throughLink = false;
};

// A page written through a link lands where the link points, as an in-place
// write would, also where nothing stands there yet, and the link stays a link.
// A link the system itself would not follow for this user is not followed here either.
Target resolvedTarget(const std::string &outPath)
{
    constexpr int hopLimit = 40; // as many as a system itself follows
    Target target{outPath};
    for (int hops = 0;; ++hops) {
        const auto link = sys::linkAt(target.path);
        if (link.failed())
            throw Failure(FailureKind::cannotWritePage, {.path = outPath, .error = link.error});
        if (!link.value.present)
            return target;
        if (!link.value.followable)
            throw Failure(FailureKind::pageLinkOfAnotherUser, {.path = outPath, .otherPath = target.path});
        if (hops == hopLimit)
            throw Failure(FailureKind::pageLinkLoops, {.path = outPath});
        const std::string &to = link.value.target;
        target.path = sys::isAbsolute(to) ? to : sys::folderOf(target.path) + to;
        target.throughLink = true;
    }
}

} // namespace

void writePageFile(const std::string &outPath, std::span<const std::string_view> pieces,
                   const std::string &mapPath)
{
    const Target target = resolvedTarget(outPath);
    const sys::FileStatus existing = sys::statusOf(target.path).value;
    if (existing.kind == sys::Kind::folder)
        throw Failure(FailureKind::pageIsAFolder, {.path = outPath});
    // Writing into a FIFO or a device could block or feed it; replacing it
    // with a file would take it away from whoever uses it.
    if (existing.kind == sys::Kind::other)
        throw Failure(FailureKind::pageNotARegularFile, {.path = outPath});
    const sys::FileStatus map = sys::statusOf(mapPath).value;
    if (existing.kind == sys::Kind::regular && map.kind == sys::Kind::regular &&
        map.device == existing.device && map.file == existing.file)
        throw Failure(FailureKind::pageIsTheMapFile, {.path = outPath, .otherPath = mapPath});

    const auto replaced = sys::replaceFile(target.path, pieces);
    if (!replaced.failed())
        return;
    // The message says that an earlier page stays only where there was one.
    const bool earlier = existing.kind == sys::Kind::regular;
    if (replaced.value == sys::ReplaceStep::temporary && target.throughLink)
        throw Failure(
            earlier ? FailureKind::cannotWriteLinkedPage : FailureKind::cannotWriteLinkedNewPage,
            {.path = outPath, .otherPath = sys::folderPathOf(target.path), .error = replaced.error});
    throw Failure(earlier ? FailureKind::cannotWritePage : FailureKind::cannotWriteNewPage,
                  {.path = outPath, .error = replaced.error});
}

void writePageFile(const std::string &outPath, std::string_view bytes, const std::string &mapPath)
{
    writePageFile(outPath, std::span(&bytes, 1), mapPath);
}

} // namespace quenby
