#include "convert/conversion_chain.h"

#include "convert/area_splitter.h"
#include "convert/failure.h"
#include "convert/map_reader.h"
#include "convert/page_builder.h"
#include "convert/page_file.h"

namespace quenby {

void ChainHost::writePage(const std::string &pagePath, const Page &page, const std::string &mapPath)
{
    writePageFile(pagePath, page.pieces, mapPath);
}

void ConversionChain::readStep()
{
    readMapFile(inputPath, state);
    host.stateRead();
    splitStep();
}

void ConversionChain::splitStep()
{
    splitAreas(state, inputPath);
    writeStep();
}

void ConversionChain::writeStep()
{
    // The preview comes before the header test, so a refused file still
    // leaves its preview behind.
    for (int k = 0; host.showsPreview() && k <= state.ALL; ++k)
        host.previewLine(areaLine(state, k));
    if (!hasMapHeader(state))
        throw Failure(FailureKind::headerRefused, {.path = inputPath});
    host.writePage(pagePathFor(inputPath), buildPage(state, inputPath), inputPath);
    sw = 1;
}

} // namespace quenby
