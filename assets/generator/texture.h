// Deterministic value noise and the wood-grain texture the grinder's box is filled with.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

// Smooth noise in [0, 1], the same for the same arguments on every run.
double valueNoise(double x, double y, std::uint32_t seed);

// A plank texture whose grain runs along x, blending from `light` to `dark`.
QImage woodTexture(QSize size, QColor light, QColor dark, std::uint32_t seed);
