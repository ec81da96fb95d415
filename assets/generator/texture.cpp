// Hashed lattice noise, smoothly interpolated, and grain lines bent by it.
#include "texture.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds a wood picture from repeatable noise. Cell corners are hashed with a seed to values in
// [0, 1], valueNoise blends the four corners around a point, and woodTexture uses that noise to
// bend sine-shaped grain lines and to add fibres and broad patches.
double lattice(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xffffff) / double(0xffffff);
}

double smooth(double t)
{
    // The slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
    return t * t * (3 - 2 * t);
}

} // namespace

double valueNoise(double x, double y, std::uint32_t seed)
{
    // Floor, not truncation, keeps the fraction in [0, 1) for negative input: -0.25 lies in cell
    // -1 at 0.75.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = smooth(x - ix), fy = smooth(y - iy);
    const double top = lattice(ix, iy, seed) * (1 - fx) + lattice(ix + 1, iy, seed) * fx;
    const double bottom = lattice(ix, iy + 1, seed) * (1 - fx) + lattice(ix + 1, iy + 1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

QImage woodTexture(QSize size, QColor light, QColor dark, std::uint32_t seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Grain lines wander slowly along the plank; fibres add fine streaks.
            const double bend = valueNoise(x / 23.0, y / 9.0, seed) * 5.5;
            const double ring = 0.5 + 0.5 * std::sin((y + bend) * 1.15);
            const double fibre = valueNoise(x / 9.0, y * 1.3, seed + 7);
            // The weights add up to 1. Cubing narrows the dark lines: a ring of 0.5 becomes 0.125.
            double t =
                0.35 * std::pow(ring, 3) + 0.35 * fibre + 0.3 * valueNoise(x / 40.0, y / 14.0, seed + 3);
            t = std::clamp(t, 0.0, 1.0);
            line[x] = qRgb(int(light.red() + (dark.red() - light.red()) * t),
                           int(light.green() + (dark.green() - light.green()) * t),
                           int(light.blue() + (dark.blue() - light.blue()) * t));
        }
    }
    return image;
}
