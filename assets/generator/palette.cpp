// Median cut followed by a few rounds of k-means, on a weighted RGB distance.
#include "palette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

// Turns a picture into an indexed one. Opaque pixels are counted per distinct colour; if those
// colours fit the palette they are kept as they are, otherwise medianCut splits them into boxes
// whose averages refine then adjusts. The palette is sorted and freed of duplicates before each
// distinct colour is matched to its nearest entry, so pixels need only a lookup. The steps share
// the list of counted colours, which has to be in a fixed order for the result to be repeatable.
struct Colour {
    std::array<int, 3> c;
    std::int64_t count;
};

// Roughly the eye's sensitivity: greens are told apart before blues.
constexpr std::array<std::int64_t, 3> kWeight = {3, 4, 2};

// Squared and never rooted, since callers only compare distances. A difference of 10 costs 400 in
// green but 200 in blue.
std::int64_t distance(const std::array<int, 3> &a, const std::array<int, 3> &b)
{
    std::int64_t sum = 0;
    for (int k = 0; k < 3; ++k) {
        const std::int64_t d = a[k] - b[k];
        sum += kWeight[k] * d * d;
    }
    return sum;
}

// A half-open range of the colour list, with the weighted squared error of each channel around the
// range's mean.
struct Box {
    std::size_t begin, end;
    double error[3];
};

// Uses sum(x²) - sum(x)²/n for the squared deviation, so one pass is enough. Red values 10 and 20,
// one pixel each, give 500 - 900/2 = 50, weighted to 150. The range must not be empty, because n
// is a divisor.
Box measure(const std::vector<Colour> &colours, std::size_t begin, std::size_t end)
{
    Box box{begin, end, {0, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        double n = 0, sum = 0, sumSq = 0;
        for (std::size_t i = begin; i < end; ++i) {
            n += colours[i].count;
            sum += double(colours[i].c[k]) * colours[i].count;
            sumSq += double(colours[i].c[k]) * colours[i].c[k] * colours[i].count;
        }
        box.error[k] = kWeight[k] * (sumSq - sum * sum / n);
    }
    return box;
}

// A box of one colour cannot be split, so it reports -1 and loses to any box that can.
double totalError(const Box &box)
{
    return box.end - box.begin < 2 ? -1 : box.error[0] + box.error[1] + box.error[2];
}

std::vector<std::array<int, 3>> medianCut(std::vector<Colour> &colours, int wanted)
{
    std::vector<Box> boxes{measure(colours, 0, colours.size())};
    while (int(boxes.size()) < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return totalError(a) < totalError(b);
        });
        // No remaining box can be usefully split, so the palette may end up smaller than wanted.
        if (totalError(*worst) <= 0)
            break;
        const int axis = int(std::max_element(worst->error, worst->error + 3) - worst->error);
        const auto first = colours.begin() + std::ptrdiff_t(worst->begin);
        const auto last = colours.begin() + std::ptrdiff_t(worst->end);
        // Only this box's range is reordered, so the ranges of the other boxes stay valid.
        std::stable_sort(first, last,
                         [axis](const Colour &a, const Colour &b) { return a.c[axis] < b.c[axis]; });
        std::int64_t half = 0;
        for (auto it = first; it != last; ++it)
            half += it->count;
        half /= 2;
        std::size_t cut = worst->begin;
        // Advances while the lower part holds at most half the pixels, always leaving one colour
        // for the upper part. Counts 1, 1, 6 have half 4 and cut after the second colour.
        for (std::int64_t seen = 0; cut + 1 < worst->end && seen + colours[cut].count <= half; ++cut)
            seen += colours[cut].count;
        // If the first colour alone exceeds half, as with counts 6, 1, 1, the cut has not moved;
        // this keeps the lower box from being empty.
        cut = std::max(cut, worst->begin + 1);
        const Box low = measure(colours, worst->begin, cut);
        const Box high = measure(colours, cut, worst->end);
        *worst = low;
        // Must come after the write through worst, since growing the vector can invalidate that
        // iterator.
        boxes.push_back(high);
    }
    std::vector<std::array<int, 3>> palette;
    for (const Box &box : boxes) {
        double sum[3] = {0, 0, 0}, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int k = 0; k < 3; ++k)
                sum[k] += double(colours[i].c[k]) * colours[i].count;
            n += colours[i].count;
        }
        palette.push_back({int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5)});
    }
    return palette;
}

std::size_t nearest(const std::vector<std::array<int, 3>> &palette, const std::array<int, 3> &c)
{
    std::size_t best = 0;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::int64_t d = distance(palette[i], c);
        // The strict comparison gives ties to the lowest index, which keeps the choice repeatable.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Median cut alone leaves the big flat areas slightly off their true colour;
// a few rounds of k-means pull each entry back onto the pixels it stands for.
void refine(std::vector<std::array<int, 3>> &palette, const std::vector<Colour> &colours)
{
    for (int round = 0; round < 10; ++round) {
        // Each element holds three count-weighted channel sums, then the pixel count.
        std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const Colour &colour : colours) {
            auto &s = sums[nearest(palette, colour.c)];
            for (int k = 0; k < 3; ++k)
                s[k] += double(colour.c[k]) * colour.count;
            s[3] += colour.count;
        }
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // An entry that attracted no colour stays where it was, which also avoids dividing by
            // zero.
            if (sums[i][3] > 0)
                for (int k = 0; k < 3; ++k)
                    palette[i][k] = int(sums[i][k] / sums[i][3] + 0.5);
        }
    }
}

bool isTransparent(QRgb pixel)
{
    // Alpha 127 counts as transparent, 128 as opaque.
    return qAlpha(pixel) < 128;
}

} // namespace

QImage toIndexed(const QImage &image, int maxColours)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    std::unordered_map<QRgb, std::int64_t> histogram;
    bool anyTransparent = false;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (isTransparent(line[x]))
                anyTransparent = true;
            else
                ++histogram[line[x] | 0xff000000u];
        }
    }
    // The hash's order differs between runs; sorting makes the cut repeatable.
    std::vector<Colour> colours;
    for (const auto &[rgb, count] : histogram)
        colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    std::sort(colours.begin(), colours.end(), [](const Colour &a, const Colour &b) { return a.c < b.c; });

    // The transparent entry uses up one slot: a limit of 25 leaves 24 opaque colours. Indices are
    // stored in one byte, so the limit must not exceed 256.
    const int opaqueSlots = maxColours - (anyTransparent ? 1 : 0);
    std::vector<std::array<int, 3>> palette;
    if (int(colours.size()) <= opaqueSlots) {
        for (const Colour &colour : colours)
            palette.push_back(colour.c);
    } else {
        // medianCut sorts its argument in place, so it gets a copy.
        std::vector<Colour> working = colours;
        palette = medianCut(working, opaqueSlots);
        refine(palette, colours);
    }
    std::sort(palette.begin(), palette.end());
    // Rounding in refine can bring two entries to the same colour; unique only finds them because
    // the palette was just sorted.
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());

    QList<QRgb> table;
    // Must be first in the table, because the pixel loop writes index 0 for transparent pixels.
    if (anyTransparent)
        table.push_back(qRgba(0, 0, 0, 0));
    const int offset = int(table.size());
    for (const auto &c : palette)
        table.push_back(qRgb(c[0], c[1], c[2]));

    // Keys carry full alpha, as qRgb sets it, so the pixel loop forces alpha the same way before
    // calling at().
    std::unordered_map<QRgb, int> indexOf;
    for (const Colour &colour : colours)
        indexOf[qRgb(colour.c[0], colour.c[1], colour.c[2])] = offset + int(nearest(palette, colour.c));

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            out[x] = uchar(isTransparent(in[x]) ? 0 : indexOf.at(in[x] | 0xff000000u));
    }
    return result;
}
