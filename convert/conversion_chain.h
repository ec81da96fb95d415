// The conversion chain: the working state of one window, with the input path,
// and its three steps (read, split, write), each of which runs the next as its
// last action. Pressing a step's button runs that step and the ones after it
// on the state as it stands; a whole conversion is the read step.
#pragma once

#include "convert/page_builder.h"
#include "convert/working_state.h"

#include <cstdint>
#include <string>

namespace quenby {

// What the window does inside the chain. Every default does nothing but what
// a chain without a window needs, so a caller overrides only what it shows.
class ChainHost {
  public:
    virtual ~ChainHost() = default;
    // After the read step has filled the state, before the split step.
    virtual void stateRead() {}
    // Whether the host shows preview lines: they are made only for one that does.
    virtual bool showsPreview() const { return false; }
    // One preview line of the write step, for each staged area before the header test.
    virtual void previewLine(std::string line) { (void)line; }
    // Writes the finished page; the default replaces the file safely.
    virtual void writePage(const std::string &pagePath, const Page &page, const std::string &mapPath);
};

class ConversionChain {
  public:
    // The input path's text before anything was converted or typed.
    static constexpr const char *INPUT_PATH_INITIAL = "Text1";

    explicit ConversionChain(ChainHost &host) : host(host) {}

    // Reads the map file at the input path into the state, then runs splitStep().
    void readStep();
    // Splits the staged rectangle lines into the area tables, then runs writeStep().
    void splitStep();
    // Previews the areas, tests the header, writes the page and sets sw to 1.
    // A map file whose first line does not begin with "#" fails after its
    // preview, without a page.
    void writeStep();

    WorkingState state;
    // Bytes, used as they stand.
    std::string inputPath = INPUT_PATH_INITIAL;
    // 1 once a page has been written; it stays 1 for the life of the chain.
    std::int16_t sw = 0;

  private:
    ChainHost &host;
};

} // namespace quenby
