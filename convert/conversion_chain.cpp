#include "convert/conversion_chain.h"

#include "convert/area_splitter.h"
#include "convert/failure.h"
#include "convert/map_reader.h"
#include "convert/mapped_file.h"
#include "convert/page_builder.h"
#include "convert/page_file.h"

namespace quenby {

void ChainHost::writePage(const std::string &pagePath, const Page &page, const std::string &mapPath)
{
    writePageFile(pagePath, page.pieces, mapPath);
}

namespace {

// A map file another program cut short while it was converted reads as zeros
// from there on; whatever then failed on them, the loss is the reason.
template <class Step> void onTheMapsBytes(const WorkingState &state, const std::string &path, Step step)
{
    try {
        step();
    } catch (const Failure &) {
        for (const SharedBytes &line : state.mapLines)
            if (const int loss = sys::lossIn(line); loss != 0)
                throw Failure(FailureKind::cannotReadMap, {.path = path, .error = loss});
        throw;
    }
}

} // namespace

void ConversionChain::readStep()
{
    readMapFile(inputPath, state);
    host.stateRead();
    splitStep();
}

void ConversionChain::splitStep()
{
    onTheMapsBytes(state, inputPath, [&] { splitAreas(state, inputPath); });
    writeStep();
}

void ConversionChain::writeStep()
{
    // The preview comes before the header test, so a refused file still
    // leaves its preview behind.
    onTheMapsBytes(state, inputPath, [&] {
        for (int k = 0; host.showsPreview() && k <= state.ALL; ++k)
            host.previewLine(areaLine(state, k));
        if (!hasMapHeader(state))
            throw Failure(FailureKind::headerRefused, {.path = inputPath});
        host.writePage(pagePathFor(inputPath), buildPage(state, inputPath), inputPath);
    });
    sw = 1;
}

} // namespace quenby
