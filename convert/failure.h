// A failure that ends the program: raised where it happens with what failed,
// as data; made into the user's text and shown in one place.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace quenby {

// What failed. Beside each kind, the facts its text names besides the path.
enum class FailureKind {
    // The map file, at `path`.
    cannotOpenMap, // error
    mapIsAFolder,
    mapNotARegularFile,
    cannotReadMap, // error
    outOfMemory,   // while it is converted
    mapIsUtf16,
    tooManyLines,      // limit
    tooManyRectangles, // line, limit
    tooFewSpaces,      // line (0 where not known), text: the line
    noPictureName,
    noPictureExtension, // text: the picture's name
    headerRefused,      // its first line does not begin with "#"
    // The page, at `path`. "Page" kinds say that an earlier page stays, "new
    // page" kinds are for where nothing stood that could stay.
    cannotWritePage,          // error
    cannotWriteNewPage,       // error
    cannotWriteLinkedPage,    // otherPath: the folder the link leads into, error
    cannotWriteLinkedNewPage, // otherPath: the folder the link leads into, error
    pageIsAFolder,
    pageNotARegularFile,
    pageIsTheMapFile, // otherPath: the map file
    pageLinkLoops,
    pageLinkOfAnotherUser, // otherPath: the link, the page's own name or one on the way
    // A drop.
    tooManyDroppedFiles, // count: the files dropped, limit
    droppedNameTooLong,  // path: the name, count: its bytes, limit
    droppedNameHoldsNul, // path: the name
    // The program's own count.
    counterOverflow, // text: the counter's name, limit
};

// The facts a failure names; each kind fills those its text uses, the others
// stay empty. Paths and texts are bytes as the system or the file gave them.
struct FailureFacts {
    std::string path = {};
    std::string otherPath = {};
    std::string text = {};
    // A line of the map file, counted from 1.
    int line = 0;
    long long count = 0;
    long long limit = 0;
    // The system's own error code (errno, or GetLastError's value).
    int error = 0;

    bool operator==(const FailureFacts &) const = default;
};

class Failure : public std::exception {
  public:
    explicit Failure(FailureKind kind, FailureFacts facts = {}) : failed(kind), named(std::move(facts)) {}

    FailureKind kind() const { return failed; }
    const FailureFacts &facts() const { return named; }
    // No text for the user: that is made where the failure is shown.
    const char *what() const noexcept override { return "quenby::Failure"; }

  private:
    FailureKind failed;
    FailureFacts named;
};

} // namespace quenby
